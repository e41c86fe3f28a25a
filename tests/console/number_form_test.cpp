#include "console/number_form.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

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

// The whole digits as the long double's fixed form writes them: at the
// ends of the integers below 2^64, beyond them, and over random wholes of
// every binade up to 2^100.
TEST(FormattedNumber, WholeDigitsAsTheFixedForm) {
    const auto fixed = [](long double v) {
        char buf[64];
        return std::string(
            buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 0).ptr);
    };
    std::vector<long double> wholes = {0,       1,           9,       10,
                                       0x1p53L, 0x1p53L + 1, 0x1p63L, 0x1p64L - 1,
                                       0x1p64L, 0x1p64L + 2, 1e19L,   1e30L};
    std::mt19937_64 random(11);
    for (int binade = 0; binade <= 100; ++binade) {
        for (int k = 0; k < 200; ++k) {
            const long double v =
                std::ldexp(1.0L + static_cast<long double>(random() >> 11) * 0x1p-53L, binade);
            wholes.push_back(std::round(v));
        }
    }
    for (long double v : wholes) EXPECT_EQ(whole_digits(v), fixed(v)) << static_cast<double>(v);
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

// The reading takes what strtof takes in the C locale, to the bit: the
// fields' texts, words of the command line, and the edges of the float's
// range (beyond it infinity, below its least subnormal zero, each signed),
// including texts whose digits and exponent pull in opposite directions.
TEST(ReadFloat, ReadsAsStrtofInTheCLocale) {
    const std::string long_one = "1" + std::string(50, '0');
    const char* const texts[] = {
        "2.2065",
        " 3.5",
        "-12.5",
        "+7",
        ".5",
        "5.",
        "-.0125",
        "1E5",
        "1e-3",
        " 3.5E-2",
        "2.5 kW",
        "1E",
        "1E+",
        "7E1.5",
        "0",
        "-0",
        "",
        " ",
        "-",
        "+",
        "abc",
        "--1",
        "+-1",
        "1E39",
        "-1E39",
        "3.4028235E38",
        "3.4028236E38",
        "1E-46",
        "-1E-46",
        "1E-45",
        "7E-46",
        "1.17549435E-38",
        "1E99999999999999999999",
        "1E-99999999999999999999",
        "0.00000000001E-40",
        "000000000001E-50",
        "0.0000000000000000000000000000000000000000001",
        "1E000000000000000000000000000001",
        "1.000000059604644775390625",  // a float halfway
        "16",
        "15000",
        "11",
        "35",
    };
    for (const char* t : texts) {
        EXPECT_EQ(std::bit_cast<uint32_t>(read_float(t)),
                  std::bit_cast<uint32_t>(std::strtof(t, nullptr)))
            << "[" << t << "]";
    }
    for (const std::string& t : {long_one + "E-5", long_one + "E-12", "0." + long_one + "E-40"}) {
        EXPECT_EQ(read_float(t), std::strtof(t.c_str(), nullptr)) << t;
    }
    // Random decimal texts of every magnitude the fields can hold and some
    // beyond: digits, a point somewhere, an exponent.
    std::mt19937 gen(24);
    for (int i = 0; i < 200'000; ++i) {
        std::string t = gen() % 2 ? "-" : "";
        const int digits = 1 + static_cast<int>(gen() % 12);
        const int point = static_cast<int>(gen() % (digits + 1));
        for (int k = 0; k < digits; ++k) {
            if (k == point) t += '.';
            t += static_cast<char>('0' + gen() % 10);
        }
        if (gen() % 2) t += "E" + std::to_string(static_cast<int>(gen() % 100) - 50);
        ASSERT_EQ(std::bit_cast<uint32_t>(read_float(t)),
                  std::bit_cast<uint32_t>(std::strtof(t.c_str(), nullptr)))
            << t;
    }
}

TEST(ReadFloat, LongDoubleWholeNumbers) {
    EXPECT_EQ(read_long_double("123456789012345678"), 123456789012345678.0L);
    EXPECT_EQ(read_long_double("-999999999999999999"), -999999999999999999.0L);
    EXPECT_EQ(read_long_double("+12"), 12.0L);
    EXPECT_EQ(read_long_double(""), 0.0L);
    EXPECT_EQ(read_long_double("1E5000"), std::numeric_limits<long double>::infinity());
}

// A locale with a decimal comma, made by localedef in a folder of the test's
// own and named through LOCPATH, changes no conversion of the number forms.
// Skipped where localedef or the locale sources are missing.
TEST(NumberForms, TheSameUnderADecimalCommaLocale) {
    char folder[] = "/tmp/teklor-locale.XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string command =
        std::string("localedef -i hu_HU -f UTF-8 ") + folder + "/hu_HU.UTF-8 >/dev/null 2>&1";
    (void)std::system(command.c_str());  // exits 1 after mere warnings
    setenv("LOCPATH", folder, 1);
    const bool loaded = std::setlocale(LC_ALL, "hu_HU.UTF-8") != nullptr;
    const bool comma = loaded && std::strtof("2.5", nullptr) == 2.0f;
    const std::string written = general_form(2.2065f) + "|" + general_form(0.5) + "|" +
                                format_number(12.5, "###.###") + "|" +
                                format_number(99.9996, "##.###") + "|" +
                                overflow_form(3.344234e36, 3) + "|" + general_form(1e-8f);
    const float read = read_float("2.2065");
    const float read_exponent = read_float("3.5E1");
    const long double read_whole = read_long_double("15000.5");
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
    std::filesystem::remove_all(folder);
    if (!comma) GTEST_SKIP() << "no hu_HU.UTF-8 locale with a decimal comma could be made here";

    EXPECT_EQ(written, " 2.2065| .5| 12.500|%100.000|%3.34E+36| 1E-08");
    EXPECT_EQ(read, 2.2065f);
    EXPECT_EQ(read_exponent, 35.0f);
    EXPECT_EQ(read_whole, 15000.5L);
}

}  // namespace
}  // namespace teklor
