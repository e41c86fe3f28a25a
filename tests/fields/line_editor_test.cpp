/*
 * Drives edit_line with scripted keys and pastes and checks the text it leaves, the key it reports
 * and what the row shows. The text is edited in place, and its first character is the sign
 * position, a blank or a minus, which counts towards the width. Keys that do not edit end the
 * field and are returned, while unsuitable characters are dropped without ending it. A script
 * without an ending key raises ScriptEnd, which the screen tests use to look at a field still
 * open.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "fields/fields.h"
#include "support/script.h"
#include "support/scripted_console.h"

namespace teklor {
namespace {

using test::seq;

// The start text carries its sign position too: " 200" fills a field of width 4, so a further
// digit is ignored until Backspace makes room.
struct LineCase {
    const char* name;
    EditMode mode;
    const char* start;
    int16_t width;
    test::Keys keys;
    const char* text;  // the edited text returned
    int16_t key;       // the key that ended the edit
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class LineEditor : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineEditor, EditsTextAndReportsTheEndingKey) {
    const LineCase& c = GetParam();
    ScriptedConsole con;
    test::feed(con, c.keys);
    std::string text = c.start;
    int16_t key = -99;
    key = edit_line(con, 10, 20, c.mode, text, c.width).code;
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(key, c.key);
    // No key may be left over: an edit that stopped too early could otherwise still return the
    // expected text.
    EXPECT_EQ(con.keys_left(), 0u);
}

using namespace keys;
constexpr EditMode R = EditMode::Real, I = EditMode::Integer;

// A minus directly after E belongs to the exponent; anywhere else it switches the sign position.
// So 1E-5 followed by a minus gives "-1E-5", and one more gives " 1E-5". A zero standing alone
// gives way to the next character typed, even a point or E, so 0.5 is kept as " .5". Backspace can
// remove the sign position as well, and the next digit brings it back.
const LineCase kLineCases[] = {
    {"unchanged_field", R, " 2.2065", 10, seq(kEnter), " 2.2065", 13},
    {"full_field_ignores_digits_point_e_minus", R, " 200", 4, seq("5.E-", kEnter), " 200", 13},
    {"full_field_still_shortens", R, " 200", 4, seq(kBackspace, "5", kEnter), " 205", 13},
    {"width_counts_the_sign_position", R, "", 3, seq("123", kEnter), " 12", 13},
    {"full_field_ignores_exponent_minus", R, " 1E", 3, seq("-", kEnter), " 1E", 13},
    {"backspace_empties_the_text", R, " 5", 10, seq(kBackspace, kBackspace, kEnter), "", 13},
    {"backspace_on_empty_text", R, "", 10, seq(kBackspace, kEnter), "", 13},
    {"del_removes_like_backspace", R, " 123", 10, seq(kDel, kEnter), " 12", 13},
    {"typing_after_emptying_restores_sign_position", R, " 5", 10,
     seq(kBackspace, kBackspace, "7", kEnter), " 7", 13},
    {"exponent_minus", R, "", 10, seq("1E-5", kEnter), " 1E-5", 13},
    {"minus_after_exponent_digits_toggles_sign", R, "", 10, seq("1E-5-", kEnter), "-1E-5", 13},
    {"minus_toggles_sign_back", R, "", 10, seq("1E-5--", kEnter), " 1E-5", 13},
    {"minus_on_positive_number", R, " 12", 10, seq("-", kEnter), "-12", 13},
    {"minus_on_empty_field", R, "", 10, seq("-", kEnter), "-", 13},
    {"second_minus_on_empty_field", R, "", 10, seq("--", kEnter), " ", 13},
    {"exponent_minus_again_after_backspace", R, " 1E", 10, seq("-", kBackspace, "-", kEnter),
     " 1E-", 13},
    {"second_point_ignored", R, "", 10, seq("1.2.3", kEnter), " 1.23", 13},
    {"second_e_ignored", R, "", 10, seq("1E5E", kEnter), " 1E5", 13},
    {"lower_case_e", R, "", 10, seq("1e5", kEnter), " 1E5", 13},
    {"letters_ignored", R, "", 10, seq("1x,+2", kEnter), " 12", 13},
    {"integer_ignores_point_and_e", I, "", 10, seq("1.5E", kEnter), " 15", 13},
    {"integer_minus", I, " 3", 10, seq("-", kEnter), "-3", 13},
    {"leading_zero_replaced_by_digit", R, "", 10, seq("05", kEnter), " 5", 13},
    {"leading_zero_replaced_by_point", R, "", 10, seq("0.5", kEnter), " .5", 13},
    {"lone_zero_stays", R, "", 10, seq("0", kEnter), " 0", 13},
    {"second_zero_replaces_first", I, "", 10, seq("00", kEnter), " 0", 13},
    {"leading_zero_after_minus", I, "", 10, seq("-05", kEnter), "-5", 13},
    {"zero_then_e", R, "", 10, seq("0E", kEnter), " E", 13},
    {"inner_zeros_kept", R, "", 10, seq("100.05", kEnter), " 100.05", 13},
    {"esc_returns_the_typed_text", R, " 2", 10, seq("5", kEsc), " 25", 5},
    {"up_ends", R, " 2", 10, seq(kUp), " 2", 8},
    {"home_ends", R, " 2", 10, seq(kHome), " 2", 7},
    {"page_down_ends", R, " 2", 10, seq(kPgDn), " 2", 3},
    {"ins_ends", R, " 2", 10, seq(kIns), " 2", 11},
    {"alt_m_ends", R, " 2", 10, seq(kAltM), " 2", 20},
    {"unmapped_f1_ends", R, " 2", 10, seq(function_key(1)), " 2", 59},
};

INSTANTIATE_TEST_SUITE_P(Cases, LineEditor, ::testing::ValuesIn(kLineCases), test::CaseName());

// A paste is typed into the field whole, when the field takes all of it (a
// decimal comma as a point, blanks and line ends around it dropped), or it
// is refused with a beep and the text stays as it was: never filtered into
// another number.
TEST(LineEditorPaste, TypesAWholeNumberOrNothing) {
    struct Case {
        const char* what;
        EditMode mode;
        const char* start;
        int16_t width;
        // A view with its own length, since one case pastes a zero byte, at which a plain C string
        // would end.
        std::string_view pasted;
        const char* text;  // after the paste; the start text when refused
    };
    // The length is judged with the sign position and the text already there: 123.5 needs 6 places
    // and is refused at width 4, and 125 after " 2.2065" needs 10 and is refused at width 9. A
    // leading minus is taken in an empty field but refused after " 5", where typing it would turn
    // the 5 negative.
    const Case cases[] = {
        {"a number into the emptied field", R, "", 10, "123.5", " 123.5"},
        {"appended like typing", R, " 2", 10, "5", " 25"},
        {"a decimal comma", R, "", 10, "12,5", " 12.5"},
        {"blanks and a line end around it", R, "", 10, " 12.5\r\n", " 12.5"},
        {"a negative number, e as E", R, "", 10, "-1e-5", "-1E-5"},
        {"plus signs", R, "", 10, "+2E+3", " 2E3"},
        {"a leading zero replaced as typed", R, "", 10, "0.5", " .5"},
        {"a unit", R, "", 10, "12,5 kW", ""},
        {"letters inside", R, "", 10, "1 e-5 kW", ""},
        {"a blank inside", R, "", 10, "1 234", ""},
        {"thousands separators", R, "", 10, "1,234.5", ""},
        {"a second point", R, "", 10, "1.2.3", ""},
        {"two lines", R, "", 10, "12\n5", ""},
        {"longer than the field", R, "", 4, "123.5", ""},
        {"too long after the text already there", R, " 2.2065", 9, "125", " 2.2065"},
        {"a minus inside would flip the sign", R, " 5", 10, "-3", " 5"},
        {"a minus between digits", R, "", 10, "5-3", ""},
        {"a point into an integer field", I, "", 5, "2.5", ""},
        {"a whole number into an integer field", I, "", 5, "25", " 25"},
        {"a character the code page lacks", R, "", 10, std::string_view("5\0", 2), ""},
        {"only blanks", R, " 3", 10, "  ", " 3"},
    };
    for (const Case& c : cases) {
        // A new console for each case starts the beep count at zero.
        ScriptedConsole con;
        con.paste(c.pasted).press(keys::kEnter);
        std::string text = c.start;
        const Key key = edit_line(con, 10, 20, c.mode, text, c.width);
        EXPECT_EQ(text, c.text) << c.what;
        EXPECT_EQ(key, keys::kEnter) << c.what;
        // Acceptance is read from the text having changed, so a case whose accepted paste leaves
        // the text equal to the start cannot be listed here.
        const bool taken = std::string(c.text) != c.start;
        EXPECT_EQ(con.beeps(), taken ? 0 : 1) << c.what;
    }
}

// The field shows its text with the cursor mark while editing; the mark is
// erased at the end, and the text in front of the field is left alone.
class LineEditorScreen : public ::testing::Test {
  protected:
    // The label takes columns 3 to 9 and the field opens at 10: its sign position falls on column
    // 10 and the first digit on 11.
    LineEditorScreen() { con.print_at(7, 3, "Value ="); }
    ScriptedConsole con;
    std::string text = " 12";
    int16_t key = 0;
};

TEST_F(LineEditorScreen, ShowsTheCursorMarkWhileEditing) {
    test::feed(con, seq("3"));
    // The exception leaves edit_line before its closing step, so the row stays as it looked while
    // waiting for the next key.
    EXPECT_THROW(key = edit_line(con, 7, 10, EditMode::Real, text, 10).code, ScriptEnd);
    EXPECT_EQ(con.line(7).substr(0, 16), "  Value = 123_  ");
}

TEST_F(LineEditorScreen, RemovalErasesTheOldMark) {
    test::feed(con, seq(kBackspace));
    EXPECT_THROW(key = edit_line(con, 7, 10, EditMode::Real, text, 10).code, ScriptEnd);
    // With " 12" the mark stood in column 13. Now it follows the 1 in column 12, and column 13
    // must be blanked or two marks would show.
    EXPECT_EQ(con.line(7).substr(0, 16), "  Value = 1_    ");
}

TEST_F(LineEditorScreen, EndErasesTheMark) {
    test::feed(con, seq("3", kEnter));
    key = edit_line(con, 7, 10, EditMode::Real, text, 10).code;
    // Column 14, where the mark stood after the 3, is blank again once Enter has ended the edit.
    EXPECT_EQ(con.line(7).substr(0, 16), "  Value = 123   ");
}

}  // namespace
}  // namespace teklor
