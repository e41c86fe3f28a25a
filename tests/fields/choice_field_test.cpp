/*
 * Runs edit_choice on scripted keys and checks when a typed number is taken, when it is refused
 * with a beep, and what the row then shows. A refusal does not return: the field opens again and
 * reads on, so a script that ends there raises ScriptEnd, which the tests catch and take as "still
 * editing". The table cases check value, beeps and return; the screen cases read row 9 of the
 * console.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "fields/fields.h"
#include "support/script.h"
#include "support/scripted_console.h"

namespace teklor {
namespace {

using namespace keys;
using test::clear;
using test::seq;

struct ChoiceCase {
    const char* name;
    test::Keys keys;
    int16_t min, max;
    int16_t value;  // value afterwards (the start value is 2)
    int beeps;
    bool returned;  // false: the script ran out in the re-opened field
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class ChoiceField : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoiceField, AcceptsOnlyNumbersInRange) {
    const ChoiceCase& c = GetParam();
    ScriptedConsole con;
    test::feed(con, c.keys);
    int16_t value = 2, column = 3;
    bool returned = true;
    // The value goes in and out by reference, so after the exception it still tells what a refused
    // entry left behind: the start value 2.
    try {
        edit_choice(con, 9, column, "Choice :", value, c.min, c.max, 10);
    } catch (const ScriptEnd&) {
        returned = false;
    }
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(con.beeps(), c.beeps);
    EXPECT_EQ(returned, c.returned);
}

test::Keys typed(const char* text) {
    return seq(clear(), text, kEnter);
}
test::Keys escaped(const char* text) {
    return seq(clear(), text, kEsc);
}

// An empty text and a lone minus both read as 0, so the range decides: refused in 1 to 3, taken in
// 0 to 100. In refusal_then_correction the 7 costs one beep, the field opens again with 2,
// Backspace removes that 2, and the 3 is accepted.
const ChoiceCase kChoiceCases[] = {
    {"unchanged", seq(kEnter), 1, 3, 2, 0, true},
    {"min_accepted", typed("1"), 1, 3, 1, 0, true},
    {"max_accepted", typed("3"), 1, 3, 3, 0, true},
    {"above_max_refused", typed("7"), 1, 3, 2, 1, false},
    {"below_min_refused", typed("-1"), 1, 3, 2, 1, false},
    {"empty_refused_in_1_to_3", typed(""), 1, 3, 2, 1, false},
    {"empty_reads_0", typed(""), 0, 100, 0, 0, true},
    {"lone_minus_reads_0", typed("-"), 0, 100, 0, 0, true},
    {"zero_then_two", typed("02"), 1, 3, 2, 0, true},
    {"point_and_e_ignored", typed("1.E"), 1, 3, 1, 0, true},
    {"refusal_then_correction", seq(typed("7"), kBackspace, "3", kEnter), 1, 3, 3, 1, true},
    {"esc_skips_range", escaped("7"), 1, 3, 7, 0, true},
    {"esc_largest_16_bit", escaped("32767"), 1, 3, 32767, 0, true},
    {"esc_smallest_16_bit", escaped("-32768"), 1, 3, -32768, 0, true},
    // A number that does not fit 16 bits is refused like one out of range,
    // with Esc as well.
    {"beyond_16_bits_refused", typed("99999"), 1, 3, 2, 1, false},
    {"esc_beyond_16_bits_refused", escaped("32768"), 1, 3, 2, 1, false},
    {"esc_below_16_bits_refused", escaped("-32769"), 1, 3, 2, 1, false},
    {"nine_digits_refused", typed("999999999"), 1, 3, 2, 1, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, ChoiceField, ::testing::ValuesIn(kChoiceCases), test::CaseName());

class ChoiceFieldScreen : public ::testing::Test {
  protected:
    std::string row_after(const test::Keys& keys) {
        test::feed(con, keys);
        // An open field is a valid end here: the exception is swallowed so that the row can be
        // read with the cursor mark still on it.
        try {
            key = edit_choice(con, 9, column, "Anyag /3/ :", value, 1, 3, 10).code;
        } catch (const ScriptEnd&) {
        }
        return con.line(9);
    }
    ScriptedConsole con;
    int16_t value = 2, column = 3, key = 0;
};

// After a refusal the field opens with the old value, not the refused one,
// and nothing of the refused text stays on the row.
TEST_F(ChoiceFieldScreen, RefusalShowsTheOldValue) {
    const std::string row = row_after(typed("12345"));
    test::expect_head(row, "  Anyag /3/ : 2_        ");
}

TEST_F(ChoiceFieldScreen, AcceptedValueFollowsThePrompt) {
    const std::string row = row_after(typed("3"));
    test::expect_head(row, "  Anyag /3/ : 3     ");
    // The column moves from 3 past the 11 characters of the prompt to 14, the sign position of the
    // number.
    EXPECT_EQ(column, 14);
    EXPECT_EQ(key, 13);
}

}  // namespace
}  // namespace teklor
