#include "console/number_form.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace teklor
