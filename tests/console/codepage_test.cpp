/*
 * Checks the conversion between UTF-8 and the screen's single-byte code page in both directions.
 * Bytes go to UTF-8 and back unchanged, no two share a character, and a table pins the bytes of
 * letters and frame lines. Text that has no byte must throw UnmappableText rather than come out
 * altered.
 */
#include "console/codepage.h"

#include <gtest/gtest.h>

namespace teklor {
namespace {

TEST(CodePage, EveryByteSurvivesTheRoundTripThroughUtf8) {
    // Control bytes are left out, since cp refuses a tab. The counter is an int because a uint8_t
    // could never reach 256.
    for (int b = 0x20; b < 256; ++b) {
        if (b == 0x7F) continue;  // shown as a glyph, never typed in text
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(cp(cp_to_utf8(byte)), byte) << "byte " << b;
    }
}

TEST(CodePage, EveryByteHasItsOwnGlyph) {
    // Compares each pair once, control bytes included; a shared character would make the way back
    // ambiguous.
    for (int a = 0; a < 256; ++a) {
        for (int b = a + 1; b < 256; ++b) {
            ASSERT_NE(cp_to_unicode(static_cast<uint8_t>(a)),
                      cp_to_unicode(static_cast<uint8_t>(b)))
                << a << " and " << b;
        }
    }
}

TEST(CodePage, HungarianLettersAndSymbolsHaveTheirBytes) {
    struct Case {
        const char* text;
        uint8_t byte;
    };
    const Case cases[] = {
        {"Á", 0x8F}, {"ő", 0x93}, {"ű", 0x96}, {"é", 0x82}, {"á", 0xA0}, {"í", 0xA1}, {"ó", 0xA2},
        {"ö", 0x94}, {"ü", 0x81}, {"ú", 0xA3}, {"Ö", 0x99}, {"Ü", 0x9A}, {"É", 0x90}, {"≤", 0xF3},
        {"≥", 0xF2}, {"°", 0xF8}, {"²", 0xFD}, {"δ", 0xEB}, {"º", 0xA7}, {"│", 0xB3}, {"─", 0xC4},
        {"┌", 0xDA}, {"┐", 0xBF}, {"└", 0xC0}, {"┘", 0xD9}, {"├", 0xC3}, {"┤", 0xB4}, {"┬", 0xC2},
        {"┴", 0xC1}, {"╔", 0xC9}, {"═", 0xCD}, {"╗", 0xBB}, {"║", 0xBA}, {"╚", 0xC8}, {"╝", 0xBC},
        {"╪", 0xD8}, {"╡", 0xB5}, {"▌", 0xDD}, {"▐", 0xDE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp(c.text), std::string(1, static_cast<char>(c.byte))) << c.text;
    }
}

TEST(CodePage, TextWithoutAByteIsRefusedNotReplaced) {
    // "\xC3" is a UTF-8 lead byte with nothing after it, so broken input is refused too.
    for (const char* text : {"Ő", "Ű", "Í", "Ó", "€", "tab\there", "\xC3"}) {
        EXPECT_THROW(cp(text), UnmappableText) << text;
    }
    // The letters that the code page replaced are gone.
    EXPECT_THROW(cp("Å"), UnmappableText);
    EXPECT_THROW(cp("ô"), UnmappableText);
    EXPECT_THROW(cp("û"), UnmappableText);
}

TEST(CodePage, ConversionKeepsOneBytePerCharacter) {
    // The text has 34 characters but 37 UTF-8 bytes, as ő, í and é take two each.
    EXPECT_EQ(cp("Bemenő teljesítmény         [kW] =").size(), 34u);
    EXPECT_EQ(cp("Olajfürdő max. hőmérséklete [°C] =").size(), 34u);
}

}  // namespace
}  // namespace teklor
