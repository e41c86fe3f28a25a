/*
 * Drives the five-field gear data form with scripted key presses and checks the screen, the help
 * texts, the accepted ranges and the key that ends the form. The fixture fills the design record
 * with defaults and runs the form on a scripted console. A script that runs out stops the form
 * where it is, so the number of Enter presses decides which field or bar a test sees.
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

// The record and the console outlive the run, so a test can still read both after the script has
// run out in the middle of the form.
class GearDataForm : public ::testing::Test {
  protected:
    // The fields open with these defaults, so confirming them unchanged gives the 100, 2, 40, 11
    // and 4 expected on the screen.
    GearDataForm() { assign_defaults(d); }
    FormRun run(const Keys& keys) { return run_form(gear_data_form, d, con, keys); }
    Design d;
    ScriptedConsole con;
};

TEST_F(GearDataForm, FirstPassScreen) {
    // Five presses confirm the five fields and leave none for the key bar, so the screen is seen
    // with the bar still waiting.
    const FormRun r = run(enters(5));
    EXPECT_EQ(work_rows(con, 5, 13),
              R"( Tengelytáv    [mm] = 100

 Csiga fogszám      = 2

 Csigakerék fogszám = 40

 Átmérőhányados     = 11

 Modul         [mm] = 4)");
    // The last panel is gone again: the frame below the fields is whole.
    EXPECT_EQ(work_rows(con, 14, 23), std::string(9, '\n'));
    expect_head(con.line(25), "│ Enter:tovább │");
    EXPECT_EQ(r.page.last_row, 13);
}

TEST_F(GearDataForm, EndsWithTheKeyBar) {
    // The sixth press answers the key bar, which lets the run return.
    const FormRun r = run(enters(6));
    EXPECT_TRUE(r.returned);
    EXPECT_EQ(r.nav, Nav::Enter);
}

// While a field is edited, its value stands from column 23 with the cursor
// mark behind it, and its panel or hint is shown below the work area.
class GearDataField : public GearDataForm, public ::testing::WithParamInterface<FieldHelp> {};

TEST_P(GearDataField, ShowsMarkAndHelp) {
    run(enters(GetParam().confirmed));
    expect_field_help(con, GetParam(), 22);
}

// After the name come the number of fields confirmed first, the field's row, the mark's column and
// the help text's row. For 100, column 23 is blank, the digits take 24 to 26 and the mark stands
// at 27.
const FieldHelp kFields[] = {
    {"centre_distance", 0, 5, 27, 22, "Szabványos tengelytáv:"},
    {"threads", 1, 7, 25, 25, "1 ≤ csiga fogszám ≤ 10"},
    {"teeth", 2, 9, 26, 25, "29 ≤ csigakerék fogszám ≤ 200"},
    {"diameter_quotient", 3, 11, 26, 23, "Szabványos átmérőhányadosok:"},
    {"module", 4, 13, 25, 22, "Szabványos modulok:"},
};

INSTANTIATE_TEST_SUITE_P(Fields, GearDataField, ::testing::ValuesIn(kFields), CaseName());

// The centre-distance panel is gone when the quotient panel, one row lower,
// is shown.
TEST_F(GearDataForm, EachPanelCoversOnlyItsOwnRows) {
    run(enters(3));
    // Row 21 lies above the quotient panel, so it must be an empty frame row again.
    expect_head(con.line(21), "│ ");
    EXPECT_EQ(inner(con, 21), "");
    expect_head(con.line(24), "│      6.3     7.1");
}

class GearDataLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(GearDataLimits, AcceptsOnlyTheRange) {
    check_limit(gear_data_form, GetParam());
}

// The flag says whether the entry is refused, and the last value is what the record then holds. A
// refused number stays in the record: 39.9 is expected there although 40 is the lowest accepted.
const LimitCase kLimits[] = {
    number_case("centre_distance_min", at(0, "40"), false, &Design::a, 40),
    number_case("centre_distance_max", at(0, "500"), false, &Design::a, 500),
    number_case("centre_distance_not_standard", at(0, "117"), false, &Design::a, 117),
    number_case("centre_distance_below", at(0, "39.9"), true, &Design::a, 39.9f),
    number_case("centre_distance_above", at(0, "500.1"), true, &Design::a, 500.1f),
    number_case("threads_min", at(1, "1"), false, &Design::z1, 1),
    number_case("threads_max", at(1, "10"), false, &Design::z1, 10),
    number_case("threads_above", at(1, "11"), true, &Design::z1, 11),
    number_case("threads_need_not_be_whole", at(1, "2.5"), false, &Design::z1, 2.5f),
    number_case("teeth_below", at(2, "28"), true, &Design::z2, 28),
    number_case("teeth_min", at(2, "29"), false, &Design::z2, 29),
    number_case("teeth_max", at(2, "200"), false, &Design::z2, 200),
    number_case("teeth_above", at(2, "201"), true, &Design::z2, 201),
    number_case("quotient_min", at(3, "6.3"), false, &Design::q, 6.3f),
    number_case("quotient_below", at(3, "6.2"), true, &Design::q, 6.2f),
    number_case("quotient_max", at(3, "25"), false, &Design::q, 25),
    number_case("module_min", at(4, "1"), false, &Design::m, 1),
    number_case("module_below", at(4, ".9"), true, &Design::m, 0.9f),
    number_case("module_max", at(4, "25"), false, &Design::m, 25),
    number_case("module_above", at(4, "26"), true, &Design::m, 26),
};

INSTANTIATE_TEST_SUITE_P(Fields, GearDataLimits, ::testing::ValuesIn(kLimits), CaseName());

}  // namespace
}  // namespace teklor
