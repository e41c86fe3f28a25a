/*
 * Drives the operating data form with scripted keys on a fake console and checks what it draws,
 * stores, refuses and returns. The fixture holds one Design and one console, both handed to the
 * form by reference to a run, so a test can preset fields before the run and read them afterwards.
 * Fields are numbered 0 to 7 in screen order, and a script has to pass the earlier ones to reach a
 * later one. Screen layout, hints and the link between oil and ambient temperature have tests of
 * their own, while a table of limits covers the accepted ranges.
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

class OperatingDataForm : public ::testing::Test {
  protected:
    // gtest builds a new fixture for each test, so a changed field such as theta_amb = 40 does not
    // reach the next test.
    OperatingDataForm() { assign_defaults(d); }
    FormRun run(const Keys& keys) { return run_form(operating_data_form, d, con, keys); }
    Design d;
    ScriptedConsole con;
};

// The defaults of the first pass, confirmed field by field, up to the key bar.
TEST_F(OperatingDataForm, FirstPassScreen) {
    // Eight Enters confirm fields 0 to 7 and leave none for the key bar, so the screen is caught
    // while the bar waits.
    const FormRun r = run(enters(8));
    EXPECT_EQ(work_rows(con, 5, 16),
              R"( Bemenő teljesítmény         [kW] = 2.2065
 Bemenő fordulatszám         [/s] = 16
 Névleges áttétel                 = 20
 Névleges élettartam          [h] = 15000
 Olajfürdő max. hőmérséklete [°C] = 90
 Környezet hőmérséklete      [°C] = 20

 Elrendezés:       alsócsigás /1/
                  felsőcsigás /2/ : 1

 Hütés:           természetes /1/
             szellőzőszárnyas /2/ : 2)");
    // Seven blank rows joined by newlines give six newlines and nothing else.
    EXPECT_EQ(work_rows(con, 17, 23), std::string(6, '\n'));
    expect_head(con.line(25), "│ Enter:tovább │");
    EXPECT_EQ(r.page.last_row, 16);
    EXPECT_EQ(d.k_cool, 0.8f);
}

// The ninth Enter is the one the key bar takes: it makes the form return, with Nav::Enter as its
// answer.
TEST_F(OperatingDataForm, EndsWithTheKeyBar) {
    const FormRun r = run(enters(9));
    EXPECT_TRUE(r.returned);
    EXPECT_EQ(r.beeps, 0);
    EXPECT_EQ(r.nav, Nav::Enter);
}

// While a field is edited its value stands from column 37 with the cursor
// mark behind it, and the hint of the numbers fills row 25.
struct FieldState {
    const char* name;
    int confirmed;  // fields confirmed before
    int row;
    int mark;  // column of the cursor mark
    const char* hint;
};

// gtest finds this overload through the namespace of FieldState, so it must stay beside the
// struct; without it a failing case would be printed as raw bytes.
void PrintTo(const FieldState& c, std::ostream* os) {
    *os << c.name;
}

class OperatingDataField : public OperatingDataForm,
                           public ::testing::WithParamInterface<FieldState> {};

TEST_P(OperatingDataField, ShowsMarkAndHint) {
    const FieldState& c = GetParam();
    run(enters(c.confirmed));
    // The sign stands in column 36 and a blank in 37, so the mark is at 38 plus the length of the
    // value: 2.2065 fills 38 to 43 and puts it at 44.
    EXPECT_EQ(con.cell(c.row, c.mark).ch, '_');
    EXPECT_EQ(con.cell(c.row, 36).ch, c.row < 12 ? '=' : ':');
    std::string hint = inner(con, 25);
    // With an empty hint row 25 must be blank and row 24 must close the frame; otherwise row 24
    // branches into the hint row below it.
    if (*c.hint == '\0') {
        EXPECT_EQ(con.line(25), std::string(80, ' '));
        expect_head(con.line(24), "└──");
    } else {
        EXPECT_EQ(hint.substr(hint.find_first_not_of(' ')), c.hint);
        expect_head(con.line(24), "├──");
    }
}

// The second number is both the field's index and the count of Enters needed to reach it. The
// marks depend on the default values, so a default of another length moves its mark.
const FieldState kFields[] = {
    {"power", 0, 5, 44, "0.1 kW  ≤ bemenő teljesítmény ≤ 500 kW"},
    {"speed", 1, 6, 40, "0.1 /s  ≤ bemenő fordulatszám ≤ 200 /s"},
    {"ratio", 2, 7, 40, "7  ≤ névleges áttétel ≤ 100"},
    {"life", 3, 8, 43, "100 h ≤ névleges élettartam ≤ 500000 h"},
    {"oil_temperature", 4, 9, 40, "20 °C ≤ olajfürdő maximális hőmérséklete ≤ 95 °C"},
    {"ambient", 5, 10, 40, "-20 °C ≤ környezet hőmérséklete ≤ 90 °C"},
    {"layout", 6, 13, 39, ""},
    {"cooling", 7, 16, 39, ""},
};

INSTANTIATE_TEST_SUITE_P(Fields, OperatingDataField, ::testing::ValuesIn(kFields), CaseName());

// The ambient hint is built from the maximum oil temperature just entered
// and centred by its own length.
struct AmbientHint {
    const char* name;
    const char* theta_max;
    const char* tail;
    int column;
};

void PrintTo(const AmbientHint& c, std::ostream* os) {
    *os << c.name;
}

class AmbientHintText : public OperatingDataForm,
                        public ::testing::WithParamInterface<AmbientHint> {};

TEST_P(AmbientHintText, EndsWithTheMaximum) {
    const AmbientHint& c = GetParam();
    // Confirming field 4 opens the ambient field, whose hint then fills row 25.
    run(at(4, c.theta_max));
    const std::string text = std::string("-20 °C ≤ környezet hőmérséklete ≤") + c.tail;
    // The inner text starts at screen column 2, hence the subtraction: column 22 means 20 leading
    // blanks, and the longer 37.5 hint at column 20 has 18.
    EXPECT_EQ(inner(con, 25), std::string(c.column - 2, ' ') + text);
}

const AmbientHint kAmbientHints[] = {
    {"lowest_maximum", "20", " 20 °C", 22},
    {"highest_maximum", "95", " 95 °C", 22},
    {"fraction_lengthens_the_hint", "37.5", " 37.5 °C", 20},
};

INSTANTIATE_TEST_SUITE_P(Maxima, AmbientHintText, ::testing::ValuesIn(kAmbientHints), CaseName());

TEST_F(OperatingDataForm, StoredAmbientAboveNewMaximumIsRefused) {
    d.theta_amb = 40;
    // After 25 is entered as the maximum, Enter offers the stored 40, which is refused with the
    // one beep. Retyping 25 passes, since the limit itself is allowed, and the last three Enters
    // take layout, cooling and the key bar.
    const FormRun r = run(seq(at(4, "25"), keys::kEnter, retype("25"), enters(3)));
    EXPECT_TRUE(r.returned);
    EXPECT_EQ(r.beeps, 1);
    EXPECT_EQ(d.theta_amb, 25.0f);
}

TEST_F(OperatingDataForm, NaturalCoolingSetsTheFactorBeforeTheKeyBar) {
    // The script ends at the key bar, so the form never returns; the factor must already have gone
    // from the default 0.8 to 0.14.
    const FormRun r = run(at(7, "1"));
    EXPECT_FALSE(r.returned);
    EXPECT_EQ(d.cooling, 1);
    EXPECT_EQ(d.k_cool, 0.14f);
}

class OperatingDataLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(OperatingDataLimits, AcceptsOnlyTheRange) {
    check_limit(operating_data_form, GetParam());
}

// The flag after the keys is true where the entry must be refused. Refused number rows repeat the
// typed value, but refused choice rows name the default, 1 for layout and 2 for cooling. The life
// row above the limit uses 500100 because 500001 would be cut to the allowed 500000.
const LimitCase kLimits[] = {
    number_case("power_min", at(0, "0.1"), false, &Design::P1, 0.1f),
    number_case("power_max", at(0, "500"), false, &Design::P1, 500),
    number_case("power_below", at(0, "0.09"), true, &Design::P1, 0.09f),
    number_case("power_above", at(0, "500.1"), true, &Design::P1, 500.1f),
    number_case("speed_min", at(1, ".1"), false, &Design::n1, 0.1f),
    number_case("speed_max", at(1, "200"), false, &Design::n1, 200),
    number_case("speed_above", at(1, "200.1"), true, &Design::n1, 200.1f),
    number_case("ratio_min", at(2, "7"), false, &Design::i_nom, 7),
    number_case("ratio_max", at(2, "100"), false, &Design::i_nom, 100),
    number_case("ratio_below", at(2, "6.9"), true, &Design::i_nom, 6.9f),
    number_case("ratio_above", at(2, "100.1"), true, &Design::i_nom, 100.1f),
    number_case("life_min", at(3, "100"), false, &Design::life_h, 100),
    number_case("life_max", at(3, "500000"), false, &Design::life_h, 500000),
    number_case("life_below", at(3, "99.9"), true, &Design::life_h, 99.9f),
    number_case("life_above", at(3, "500100"), true, &Design::life_h, 500100),
    // Six mantissa characters beside the exponent: 500001 is kept as 500000.
    number_case("life_cut_to_max", at(3, "500001"), false, &Design::life_h, 500000),
    number_case("oil_min", at(4, "20"), false, &Design::theta_max, 20),
    number_case("oil_max", at(4, "95"), false, &Design::theta_max, 95),
    number_case("oil_below", at(4, "19.9"), true, &Design::theta_max, 19.9f),
    number_case("oil_above", at(4, "95.1"), true, &Design::theta_max, 95.1f),
    number_case("ambient_min", at(5, "-20"), false, &Design::theta_amb, -20),
    number_case("ambient_below", at(5, "-20.1"), true, &Design::theta_amb, -20.1f),
    number_case("ambient_up_to_default_maximum", at(5, "90"), false, &Design::theta_amb, 90),
    number_case("ambient_above_default_maximum", at(5, "90.1"), true, &Design::theta_amb, 90.1f),
    number_case("ambient_up_to_new_maximum", seq(at(4, "30"), retype("30")), false,
                &Design::theta_amb, 30),
    number_case("ambient_above_new_maximum", seq(at(4, "30"), retype("30.1")), true,
                &Design::theta_amb, 30.1f),
    choice_case("layout_1", at(6, "1"), false, &Design::layout, 1),
    choice_case("layout_2", at(6, "2"), false, &Design::layout, 2),
    choice_case("layout_0", at(6, "0"), true, &Design::layout, 1),
    choice_case("layout_3", at(6, "3"), true, &Design::layout, 1),
    choice_case("cooling_1", at(7, "1"), false, &Design::cooling, 1),
    choice_case("cooling_3", at(7, "3"), true, &Design::cooling, 2),
};

INSTANTIATE_TEST_SUITE_P(Fields, OperatingDataLimits, ::testing::ValuesIn(kLimits), CaseName());

}  // namespace
}  // namespace teklor
