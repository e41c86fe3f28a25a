/*
 * Runs the materials form, three material and toothing choices followed by the task, from scripted
 * key presses. The tests compare the drawn menus, the place where each choice is edited, the
 * accepted numbers and the values stored in the design record. As the record starts from defaults,
 * a script of plain Enter presses walks through the form without changing it.
 */
#include <gtest/gtest.h>

#include <string>

#include "forms/forms.h"
#include "model/design.h"
#include "support/form_run.h"
#include "support/scripted_console.h"

namespace teklor {
namespace {

using namespace test;

class MaterialsForm : public ::testing::Test {
  protected:
    // The defaults are the choices 1, 1, 3 and 2, which the screen test expects behind the
    // prompts.
    MaterialsForm() { assign_defaults(d); }
    FormRun run(const Keys& keys) { return run_form(materials_form, d, con, keys); }
    Design d;
    ScriptedConsole con;
};

TEST_F(MaterialsForm, FirstPassScreen) {
    // Four presses confirm the four choices; the key bar is drawn but gets no key.
    const FormRun r = run(enters(4));
    EXPECT_EQ(work_rows(con, 5, 18),
              R"( Csiga anyaga:         Edzett, köszörült ACÉL      /1/
                       Nemesített, köszörült ACÉL  /2/
                       Szürke ÖNTÖTTVAS /Öv 20 /   /3/ : 1

 Csigakerék anyaga:    BRONZ  /Cu - Sn /           /1/
                       ALUMINIUM ötvözet           /2/
                       ÖNTÖTTVAS                   /3/ : 1

 Fogazat típusa:       ARCHIMEDESZI       /ZA/     /1/
                       KONVOLUT           /ZN/     /2/
                       EVOLVENS           /ZI/     /3/ : 3

 Az elvégzendő feladat:  Ellenőrzés  /1/
                         Méretezés   /2/ : 2)");
    // Five blank rows are joined by four line breaks.
    EXPECT_EQ(work_rows(con, 19, 23), std::string(4, '\n'));
    expect_head(con.line(25), "│ Enter:tovább │");
    EXPECT_EQ(r.page.last_row, 18);
}

TEST_F(MaterialsForm, EndsWithTheKeyBar) {
    // The fifth press is the one that answers the key bar.
    const FormRun r = run(enters(5));
    EXPECT_TRUE(r.returned);
    EXPECT_EQ(r.nav, Nav::Enter);
}

// Each choice is edited right after its third line's " :", the task after
// its second line's.
TEST_F(MaterialsForm, ValuesAreEditedAfterThePrompts) {
    const struct {
        int confirmed, row, mark;
    } fields[] = {{0, 7, 60}, {1, 11, 60}, {2, 15, 60}, {3, 18, 46}};
    for (const auto& f : fields) {
        // A new console and record for each pass keep a mark or value left by the previous pass
        // from being taken for this one's.
        ScriptedConsole c;
        Design fresh;
        assign_defaults(fresh);
        run_form(materials_form, fresh, c, enters(f.confirmed));
        EXPECT_EQ(c.cell(f.row, f.mark).ch, '_') << f.row;
        // The colon, a blank, the one-digit value and the mark stand side by side: with the mark
        // at 60, the colon is at 57.
        EXPECT_EQ(c.cell(f.row, f.mark - 3).ch, ':') << f.row;
    }
}

TEST_F(MaterialsForm, ChoosingCheckAndMaterials) {
    // Each typed choice differs from its default, so a field that failed to store its value would
    // show up. The last Enter is for the key bar.
    const FormRun r = run(seq(retype("2"), retype("3"), retype("1"), retype("1"), keys::kEnter));
    EXPECT_TRUE(r.returned);
    EXPECT_EQ(d.worm_mat, 2);
    EXPECT_EQ(d.wheel_mat, 3);
    EXPECT_EQ(d.flank_form, 1);
    EXPECT_EQ(d.task, 1);
}

class MaterialsLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(MaterialsLimits, AcceptsOnlyTheRange) {
    check_limit(materials_form, GetParam());
}

// A refused choice leaves the record as it was, unlike a refused number in the gear data form.
// Typing 4 for the flank form therefore still expects the default 3, and a refused task expects 2.
const LimitCase kLimits[] = {
    choice_case("worm_3", at(0, "3"), false, &Design::worm_mat, 3),
    choice_case("worm_0", at(0, "0"), true, &Design::worm_mat, 1),
    choice_case("worm_4", at(0, "4"), true, &Design::worm_mat, 1),
    choice_case("wheel_2", at(1, "2"), false, &Design::wheel_mat, 2),
    choice_case("wheel_4", at(1, "4"), true, &Design::wheel_mat, 1),
    choice_case("flank_1", at(2, "1"), false, &Design::flank_form, 1),
    choice_case("flank_4", at(2, "4"), true, &Design::flank_form, 3),
    choice_case("task_1", at(3, "1"), false, &Design::task, 1),
    choice_case("task_3", at(3, "3"), true, &Design::task, 2),
    choice_case("task_0", at(3, "0"), true, &Design::task, 2),
};

INSTANTIATE_TEST_SUITE_P(Fields, MaterialsLimits, ::testing::ValuesIn(kLimits), CaseName());

}  // namespace
}  // namespace teklor
