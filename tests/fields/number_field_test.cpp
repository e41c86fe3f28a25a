#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "fields/fields.h"
#include "support/script.h"
#include "support/scripted_console.h"

namespace teklor {
namespace {

using namespace keys;
using test::clear;
using test::expect_head;
using test::Keys;
using test::seq;

// A range that refuses no single-precision value.
constexpr float kHigh = std::numeric_limits<float>::max(), kLow = -kHigh;

// One call of edit_number at row 8, column 3, width 10.  When the script runs
// out inside the field (after a refusal) the outcome says so.
struct Outcome {
    float value;
    int beeps;
    int16_t key;
    bool returned;
    std::string row;  // the field's row afterwards
};

Outcome run_number(float start, const test::Keys& keys, float min = kLow, float max = kHigh,
                   std::string_view prompt = "Érték =") {
    ScriptedConsole con;
    test::feed(con, keys);
    Outcome o{start, 0, -99, true, {}};
    int16_t column = 3;
    try {
        o.key = edit_number(con, 8, column, prompt, o.value, min, max, 10).code;
    } catch (const ScriptEnd&) {
        o.returned = false;
    }
    o.beeps = con.beeps();
    o.row = con.line(8);
    return o;
}

struct NumberCase {
    const char* name;
    float start;
    test::Keys keys;
    float value;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.name;
}

class NumberField : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberField, TypedTextGivesValue) {
    const NumberCase& c = GetParam();
    const Outcome o = run_number(c.start, c.keys);
    EXPECT_TRUE(o.returned);
    EXPECT_EQ(o.beeps, 0);
    EXPECT_EQ(o.value, c.value);
}

Keys typed(const char* text) {
    return seq(clear(), text, kEnter);
}

const NumberCase kNumberCases[] = {
    {"default_power_unchanged", 2.2065f, seq(kEnter), 2.2065f},
    {"mantissa_one_longer_than_room_stays_whole", 0, typed("123.46"), 123.46f},
    {"cut_with_dropped_5_not_rounded", 0, typed("123.456"), 123.4f},
    {"cut_rounded_up", 0, typed("123.467"), 123.5f},
    {"rounding_carries", 0, typed("12.3997"), 12.4f},
    {"rounding_carries_over_the_first_digit", 0, typed("99.9999"), 100.0f},
    {"negative_rounding_carries", 0, typed("-12.3997"), -12.4f},
    {"small_value", 0, typed(".0001234"), 0.0001234f},
    {"leading_point", 0, typed(".05"), 0.05f},
    {"exponent", 0, typed("1E7"), 1e7f},
    {"mantissa_normalised_for_large_exponent", 0, typed("1234E7"), 1.234e10f},
    {"negative_exponent", 0, typed("1E-5"), 1e-5f},
    {"mantissa_and_exponent", 0, typed("1.5E3"), 1500.0f},
    {"trailing_e", 0, typed("12E"), 12.0f},
    {"exponent_read_as_whole_number", 0, typed("1E2.5"), 100.0f},
    {"trailing_exponent_minus", 0, typed("12E-"), 12.0f},
    {"exponent_without_mantissa", 0, typed("E5"), 0.0f},
    {"empty_text", 7, typed(""), 0.0f},
    {"lone_minus", 7, typed("-"), 0.0f},
    {"exponent_limit_itself", 0, typed("9E36"), 9e36f},
    {"cut_to_six_characters", 0, typed("1234.567"), 1234.0f},
    {"long_start_value_shortened", 1234.567f, seq(kEnter), 1234.0f},
    {"whole_number_kept", 0, typed("500000"), 500000.0f},
    {"cut_can_round_down_a_limit_breach", 0, typed("500001"), 500000.0f},
    // A mantissa typed before "E" is brought into normal form whatever the
    // exponent, so neither its length nor its size loses the magnitude.
    {"long_mantissa_before_small_exponent", 0, typed("1234567E1"), 1.234e7f},
    {"mantissa_too_large_for_fixed_point", 0, typed("12345678E"), 1.234e7f},
    {"same_digits_without_e", 0, typed("12345678"), 1.234e7f},
    {"small_mantissa_longer_than_room", 0, typed(".000001E1"), 1e-5f},
};

INSTANTIATE_TEST_SUITE_P(Cases, NumberField, ::testing::ValuesIn(kNumberCases), test::CaseName());

TEST(NumberFieldStart, SameTextGivesSameValueFromAnyStart) {
    for (float start : {0.0f, 2.2065f, 1e7f, -5.0f, 0.0001234f}) {
        EXPECT_EQ(run_number(start, typed("123.456")).value, 123.4f) << start;
    }
}

struct RefusalCase {
    const char* name;
    test::Keys keys;
    float min, max;
    float value;  // what value holds once refused
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class NumberRefusal : public ::testing::TestWithParam<RefusalCase> {};

// A refusal beeps and opens the field again from the value it left.
TEST_P(NumberRefusal, BeepsAndEditsAgain) {
    const RefusalCase& c = GetParam();
    const Outcome o = run_number(3.0f, c.keys, c.min, c.max);
    EXPECT_FALSE(o.returned);
    EXPECT_EQ(o.beeps, 1);
    EXPECT_EQ(o.value, c.value);
}

const RefusalCase kRefusals[] = {
    {"exponent_above_36", typed("5E40"), kLow, kHigh, 3.0f},
    {"normal_form_lifts_exponent_above_36", typed("99E36"), kLow, kHigh, 3.0f},
    {"below_min_keeps_refused_value", typed(".09"), 0.1f, 500.0f, 0.09f},
    {"above_max_keeps_refused_value", typed("500.1"), 0.1f, 500.0f, 500.1f},
    {"empty_below_min", typed(""), 0.1f, 500.0f, 0.0f},
    // Beyond the single-precision range even Esc cannot store the value.
    {"esc_beyond_single_range", seq(clear(), "5E40", kEsc), kLow, kHigh, 3.0f},
    {"esc_just_beyond_single_range", seq(clear(), "4E38", kEsc), kLow, kHigh, 3.0f},
};

INSTANTIATE_TEST_SUITE_P(Cases, NumberRefusal, ::testing::ValuesIn(kRefusals), test::CaseName());

TEST(NumberFieldRange, LimitsThemselvesAccepted) {
    for (const char* text : {".1", "0.1", "500"}) {
        const Outcome o = run_number(3.0f, typed(text), 0.1f, 500.0f);
        EXPECT_TRUE(o.returned) << text;
        EXPECT_EQ(o.beeps, 0) << text;
    }
    EXPECT_EQ(run_number(3.0f, typed("6.3"), 6.3f, 25.0f).value, 6.3f);
}

TEST(NumberFieldEsc, SkipsRangeTestAndExponentLimit) {
    Outcome o = run_number(3.0f, seq(clear(), "600", kEsc), 0.1f, 500.0f);
    EXPECT_TRUE(o.returned);
    EXPECT_EQ(o.beeps, 0);
    EXPECT_EQ(o.key, 5);
    EXPECT_EQ(o.value, 600.0f);

    o = run_number(3.0f, seq(clear(), "9E37", kEsc));
    EXPECT_TRUE(o.returned);
    EXPECT_EQ(o.value, 9e37f);
}

TEST(NumberFieldKey, ReportsTheEndingKey) {
    EXPECT_EQ(run_number(3.0f, seq(kEnter)).key, 13);
    EXPECT_EQ(run_number(3.0f, seq(kUp)).key, 8);
}

// The prompt is printed once; the value follows it, with the cursor mark
// while editing and the accepted value's general form at the end.
TEST(NumberFieldScreen, RefusedValueIsTheNextStartText) {
    const Outcome o = run_number(3.0f, typed("500.1"), 0.1f, 500.0f, "Ár [Ft] =");
    expect_head(o.row, "  Ár [Ft] = 500.1_  ");
}

TEST(NumberFieldScreen, RefusedValueIsCorrectedWithBackspace) {
    const Outcome o =
        run_number(3.0f, seq(typed("500.1"), kBackspace, kBackspace, kEnter), 0.1f, 500.0f);
    EXPECT_TRUE(o.returned);
    EXPECT_EQ(o.beeps, 1);
    EXPECT_EQ(o.value, 500.0f);
}

// The refused text is erased before the field opens again, so no digits of
// it are left behind the shorter start text.
TEST(NumberFieldScreen, ExponentRefusalRestartsFromOldValue) {
    const Outcome o = run_number(3.0f, typed("5E40"));
    expect_head(o.row, "  Érték = 3_       ");
}

TEST(NumberFieldScreen, AcceptedValueErasesTheLongerText) {
    const Outcome o = run_number(3.0f, typed("123.456"));
    expect_head(o.row, "  Érték = 123.4       ");
}

TEST(NumberFieldScreen, ColumnMovesPastThePromptInCodePageBytes) {
    ScriptedConsole con;
    con.press(kEnter);
    float value = 1;
    int16_t column = 3;
    edit_number(con, 8, column, "Átmérő =", value, 0, 10, 10);
    EXPECT_EQ(column, 11);
    expect_head(con.line(8), "  Átmérő = 1 ");
}

}  // namespace
}  // namespace teklor
