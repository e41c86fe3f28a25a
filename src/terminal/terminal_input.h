// Turning what a terminal delivers into the program's key code pairs.  The
// terminal library hands over either a character (already decoded from the
// locale's multibyte form) or a key it recognised from the terminal's escape
// sequences; this file decides which code pair each of them means.  It knows
// nothing of the terminal library, so the whole mapping can be tested from a
// table of inputs.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "console/console.h"

namespace teklor::term {

// Keys the terminal library recognises by name.  F1 to F12 are consecutive.
enum class Named : uint8_t {
    None,
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    PgUp,
    PgDn,
    Ins,
    Del,
    Enter,      // keypad Enter
    Backspace,  // the terminal's backspace key, whatever byte it sends
    BackTab,    // Shift+Tab
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

// One input: a named key, or (key == None) a Unicode character.
struct Input {
    char32_t ch = 0;
    Named key = Named::None;
    friend bool operator==(const Input&, const Input&) = default;
};

constexpr Input chr(char32_t c) {
    return Input{c, Named::None};
}
constexpr Input named(Named k) {
    return Input{0, k};
}
constexpr Input function_key(int n) {
    return Input{0, static_cast<Named>(static_cast<int>(Named::F1) + n - 1)};
}

// The character a terminal sends first in every escape sequence and for Esc.
inline constexpr char32_t kEscChar = 0x1B;

// Decodes one key press from a burst: the first input, and, when that is Esc,
// whatever input followed it at once (an Alt combination or an escape
// sequence the terminal library did not know).  Inputs after the first key
// of the burst are not looked at.  No result means the input is no key of
// the program (an unknown sequence, a character the code page lacks): it is
// ignored and the key reader keeps waiting.
std::optional<Key> decode_key(std::span<const Input> burst);

}  // namespace teklor::term
