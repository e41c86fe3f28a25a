#include "console/number_form.h"

#include <gtest/gtest.h>

#include <limits>

namespace teklor {
namespace {

TEST(GeneralForm, SinglePrecision) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.0f, " 0"},
        {2.2065f, " 2.2065"},
        {0.5f, " .5"},
        {0.0125f, " .0125"},
        {0.1f, " .1"},
        {0.0001234f, " .0001234"},
        {90.0f, " 90"},
        {-20.0f, "-20"},
        {-3.5f, "-3.5"},
        {1000000.0f, " 1000000"},
        {10000000.0f, " 1E+07"},
        {12345678.0f, " 1.234568E+07"},
        {12340000000.0f, " 1.234E+10"},
        {1e-8f, " 1E-08"},
        {-1e-8f, "-1E-08"},
        {123.456f, " 123.456"},
        {1234567.0f, " 1234567"},
        {0.99999999f, " 1"},  // rounding to 7 digits adds one
        {12.5f, " 12.5"},
    };
    for (const Case& c : cases) EXPECT_EQ(general_form(c.value), c.text) << c.value;
}

// How a range is written in a hint or a message: no sign blank, a 0 before
// a leading point, the exponent form kept.
TEST(PlainNumber, GeneralFormWithoutTheSignBlank) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.1f, "0.1"},         {-0.5f, "-0.5"},        {90.0f, "90"}, {-20.0f, "-20"},
        {500000.0f, "500000"}, {10000000.0f, "1E+07"}, {0.0f, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(plain_number(c.value), c.text) << c.value;
}

TEST(GeneralForm, DoublePrecision) {
    EXPECT_EQ(general_form(0.1), " .1");
    EXPECT_EQ(general_form(1.0 / 3.0), " .3333333333333333");
    EXPECT_EQ(general_form(1e20), " 1D+20");
    EXPECT_EQ(general_form(-2.5), "-2.5");
    EXPECT_EQ(general_form(static_cast<double>(0.1f)), " .1000000014901161");
}

TEST(FormattedNumber, RoundsAlignsAndOverflows) {
    struct Case {
        double value;
        const char* format;
        const char* text;
    };
    const Case cases[] = {
        {2.2065f, "###.###", "  2.207"},
        {100.0, "###.###", "100.000"},
        {-0.5, "###.###", " -0.500"},
        {0.0, "##.###", " 0.000"},
        {-0.0004, "###.###", "  0.000"},  // rounds to zero: no minus sign
        {1.36727, "##.###", " 1.367"},
        {9.9996, "##.###", "10.000"},     // rounding adds a digit that still fits
        {99.9996, "##.###", "%100.000"},  // ... and one that does not
        {999.96, "###.#", "%1000.0"},
        {12345.6, "###.#", "%12345.6"},  // four extra positions: still fixed
        {123456.7, "###.#", "%123456.7"},
        {12345678.9, "###.#", "%1.234568E+07"},  // five: exponent form
        {-12345.6, "###.#", "%-12345.6"},
        {1.0, "###", "  1"},
        {20.0, "###", " 20"},
        {0.2f, "###.#", "  0.2"},
        {10.0, "###.#", " 10.0"},
        {-10.0, "###.#", "-10.0"},
        {340.759, "#####.#", "  340.8"},
        {15000.0, "#######", "  15000"},
        {75.0, "##.##", "75.00"},
        {0.125, "#.##", "0.13"},  // halves go away from zero
        {2.5, "####", "   3"},
        {112.0, "#####", "  112"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(format_number(c.value, c.format), c.text) << c.value << " " << c.format;
    }
}

// A value with no digits gets a defined text in every form, whatever the
// format: infinity as the code page's "∞" (0xEC), NaN as "?".
TEST(NumberForms, NonFiniteValuesHaveADefinedText) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double value;
        const char* general;
        const char* formatted;
    };
    const Case cases[] = {
        {inf, " \xEC", "%\xEC"},
        {-inf, "-\xEC", "%-\xEC"},
        {nan, " ?", "%?"},
        {-nan, " ?", "%?"},  // a NaN's sign bit shows no sign
    };
    for (const Case& c : cases) {
        EXPECT_EQ(general_form(static_cast<float>(c.value)), c.general) << c.value;
        EXPECT_EQ(general_form(c.value), c.general) << c.value;
        for (const char* format : {"###.#", "##.###", "####", "#", "."}) {
            EXPECT_EQ(format_number(c.value, format), c.formatted) << c.value << " " << format;
        }
        EXPECT_EQ(overflow_form(c.value, 3), c.formatted);
    }
}

TEST(NumberForms, OverflowFormWithFewerDigits) {
    EXPECT_EQ(overflow_form(3.344234e36, 7), "%3.344234E+36");
    EXPECT_EQ(overflow_form(3.344234e36, 3), "%3.34E+36");
    EXPECT_EQ(overflow_form(-9.96e9, 2), "%-1E+10");  // rounding carries into the exponent
    EXPECT_EQ(overflow_form(5e-3, 1), "%5E-03");
}

}  // namespace
}  // namespace teklor
