// The key decoder: what the terminal library delivers, in, the program's key
// code pair, out.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/terminal_input.h"

namespace teklor::term {
namespace {

using Burst = std::vector<Input>;

// Characters as the library delivers them, one input each.
Burst chars(std::u32string_view text) {
    Burst b;
    for (char32_t c : text) b.push_back(chr(c));
    return b;
}

Burst one(Named k) {
    return Burst{named(k)};
}

constexpr Key sp(int code) {
    return Key{static_cast<int16_t>(code), -1};
}
constexpr Key ch(int code) {
    return Key{static_cast<int16_t>(code), 0};
}

struct Case {
    const char* what;
    Burst in;
    std::optional<Key> want;
};

std::string show(const std::optional<Key>& k) {
    if (!k) return "nothing";
    return "{" + std::to_string(k->code) + ", " + std::to_string(k->ext) + "}";
}

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        // Keys the library recognised.
        {"Up", one(Named::Up), sp(8)},
        {"Down", one(Named::Down), sp(2)},
        {"Left", one(Named::Left), sp(4)},
        {"Right", one(Named::Right), sp(6)},
        {"Home", one(Named::Home), sp(7)},
        {"End", one(Named::End), sp(1)},
        {"PgUp", one(Named::PgUp), sp(9)},
        {"PgDn", one(Named::PgDn), sp(3)},
        {"Ins", one(Named::Ins), sp(11)},
        {"Del", one(Named::Del), sp(10)},
        {"F1 keeps its scan code", Burst{function_key(1)}, sp(59)},
        {"F10", Burst{function_key(10)}, sp(68)},
        {"F11", Burst{function_key(11)}, sp(133)},
        {"F12", Burst{function_key(12)}, sp(134)},
        {"Shift+Tab", one(Named::BackTab), sp(15)},
        {"keypad Enter", one(Named::Enter), sp(13)},
        {"Backspace key", one(Named::Backspace), sp(-10)},

        // Enter, Backspace and Esc as characters.
        {"Enter as CR", chars(U"\r"), sp(13)},
        {"Enter as LF", chars(U"\n"), sp(13)},
        {"Backspace as DEL", chars(U"\x7f"), sp(-10)},
        {"Backspace as ^H", chars(U"\b"), sp(-10)},
        {"Esc alone", chars(U"\033"), sp(5)},
        {"Esc twice", chars(U"\033\033"), sp(5)},

        // Control characters other than those stay ordinary characters.
        {"Ctrl+E is no Esc", chars(U"\x05"), ch(5)},
        {"Ctrl+G is no Home", chars(U"\x07"), ch(7)},
        {"Tab", chars(U"\t"), ch(9)},
        {"NUL is no key", chars(std::u32string_view(U"\0", 1)), std::nullopt},

        // Printable characters: their code-page byte.
        {"letter", chars(U"a"), ch('a')},
        {"capital P", chars(U"P"), ch('P')},
        {"space", chars(U" "), ch(32)},
        {"digit", chars(U"7"), ch('7')},
        {"tilde", chars(U"~"), ch('~')},
        {"o double acute", chars(U"ő"), ch(0x93)},
        {"u double acute", chars(U"ű"), ch(0x96)},
        {"capital A acute", chars(U"Á"), ch(0x8F)},
        {"e acute", chars(U"é"), ch(0x82)},
        {"capital O diaeresis", chars(U"Ö"), ch(0x99)},
        {"degree sign", chars(U"°"), ch(0xF8)},
        {"capital O double acute: not in the code page", chars(U"Ő"), std::nullopt},
        {"euro sign: not in the code page", chars(U"€"), std::nullopt},
        {"C1 control", chars(U"\x85"), std::nullopt},

        // Alt with a letter or digit: Esc, then the character.
        {"Alt+M", chars(U"\033m"), sp(20)},
        {"Alt+Shift+M", chars(U"\033M"), sp(20)},
        {"Alt+R", chars(U"\033r"), sp(21)},
        {"Alt+S", chars(U"\033s"), sp(22)},
        {"Alt+X keeps its scan code", chars(U"\033x"), sp(45)},
        {"Alt+T: scan code 20, the same pair as Alt+M", chars(U"\033t"), sp(20)},
        {"Alt+Q", chars(U"\033q"), sp(16)},
        {"Alt+O alone is no sequence", chars(U"\033O"), sp(24)},
        {"Alt+1", chars(U"\0331"), sp(120)},
        {"Alt+0", chars(U"\0330"), sp(129)},
        {"Alt+[ alone", chars(U"\033["), std::nullopt},
        {"Alt+punctuation", chars(U"\033,"), std::nullopt},
        {"Alt+accented letter", chars(U"\033ő"), std::nullopt},
        {"Alt with a named key", Burst{chr(kEscChar), named(Named::Up)}, std::nullopt},

        // Escape sequences that reached the program undecoded.
        {"CSI A", chars(U"\033[A"), sp(8)},
        {"CSI B", chars(U"\033[B"), sp(2)},
        {"CSI C", chars(U"\033[C"), sp(6)},
        {"CSI D", chars(U"\033[D"), sp(4)},
        {"SS3 A", chars(U"\033OA"), sp(8)},
        {"CSI 1 A", chars(U"\033[1A"), sp(8)},
        {"CSI H", chars(U"\033[H"), sp(7)},
        {"SS3 F", chars(U"\033OF"), sp(1)},
        {"CSI 1 ~ Home", chars(U"\033[1~"), sp(7)},
        {"CSI 7 ~ Home", chars(U"\033[7~"), sp(7)},
        {"CSI 2 ~ Ins", chars(U"\033[2~"), sp(11)},
        {"CSI 3 ~ Del", chars(U"\033[3~"), sp(10)},
        {"CSI 4 ~ End", chars(U"\033[4~"), sp(1)},
        {"CSI 8 ~ End", chars(U"\033[8~"), sp(1)},
        {"CSI 5 ~ PgUp", chars(U"\033[5~"), sp(9)},
        {"CSI 6 ~ PgDn", chars(U"\033[6~"), sp(3)},
        {"SS3 P F1", chars(U"\033OP"), sp(59)},
        {"SS3 S F4", chars(U"\033OS"), sp(62)},
        {"CSI 11 ~ F1", chars(U"\033[11~"), sp(59)},
        {"CSI 15 ~ F5", chars(U"\033[15~"), sp(63)},
        {"CSI 17 ~ F6", chars(U"\033[17~"), sp(64)},
        {"CSI 21 ~ F10", chars(U"\033[21~"), sp(68)},
        {"CSI 23 ~ F11", chars(U"\033[23~"), sp(133)},
        {"CSI 24 ~ F12", chars(U"\033[24~"), sp(134)},
        {"CSI [ A: the Linux console's F1", chars(U"\033[[A"), sp(59)},
        {"CSI [ E: F5", chars(U"\033[[E"), sp(63)},
        {"CSI Z Shift+Tab", chars(U"\033[Z"), sp(15)},
        {"SS3 M keypad Enter", chars(U"\033OM"), sp(13)},
        {"a sequence, then a typed key", chars(U"\033[Ax"), sp(8)},
        {"Ctrl+Up: modified keys are none", chars(U"\033[1;5A"), std::nullopt},
        {"Shift+Del", chars(U"\033[3;2~"), std::nullopt},
        {"unknown number", chars(U"\033[99~"), std::nullopt},
        {"CSI 2 A", chars(U"\033[2A"), std::nullopt},
        {"mouse report intro", chars(U"\033[M"), std::nullopt},
        {"cut short", chars(U"\033[1"), std::nullopt},
        {"unknown final", chars(U"\033[q"), std::nullopt},

        {"nothing", Burst{}, std::nullopt},
    };
    return all;
}

TEST(KeyDecoder, MapsEachInputToItsCodePair) {
    for (const Case& c : cases()) {
        EXPECT_EQ(show(decode_key(c.in)), show(c.want)) << c.what;
    }
}

}  // namespace
}  // namespace teklor::term
