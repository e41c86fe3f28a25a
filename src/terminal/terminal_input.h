// Turning what a terminal delivers into the program's key code pairs.  The
// terminal library hands over either a character (already decoded from the
// locale's multibyte form) or a key it recognised from the terminal's escape
// sequences; this file decides which code pair each of them means.  It knows
// nothing of the terminal library, so the whole mapping can be tested from a
// table of inputs.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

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

// What the key reader passes on: a key pressed, or the whole text of one
// paste (pasted set, key unused): its characters in the code page, a
// character the code page lacks or a key decoded inside it as a 0 byte.
struct Event {
    Key key;
    bool pasted = false;
    std::string text{};
    friend bool operator==(const Event&, const Event&) = default;
};

// Turns the inputs the terminal library delivers, one at a time, into the
// program's keys.  Most inputs are a key by themselves.  An Esc is held
// until the input that follows it shows what it began: Esc and M, R or S is
// one of the Alt keys the program knows; Esc [ and Esc O begin an escape
// sequence the library did not decode, which becomes its key (or nothing
// when it is none of the program's keys); Esc followed by anything else, or
// by nothing (pause), is the Esc key, and what followed is decoded on its own.
//
// Text pasted while the terminal is in bracketed-paste mode arrives between
// the markers Esc [ 200 ~ and Esc [ 201 ~.  It never becomes keys: it comes
// out as one pasted event when it ends, control characters and all, so that
// whoever takes it sees everything that was pasted.  Of one paste at most
// kPasteMax characters are kept, far more than any field holds, so that a
// huge paste takes no memory; a longer one ends with a 0 byte instead.
class KeyDecoder {
  public:
    static constexpr int kPasteMax = 256;

    void feed(const Input& in);
    // No more input is waiting: a held Esc is the Esc key, a held "Esc [" or
    // "Esc O" the Esc key and that character, a sequence cut short is dropped.
    // Inside a paste (the reader waited in vain for the rest) the paste ends.
    void pause();
    // Input is held that the next inputs complete: an Esc, a sequence begun,
    // or a paste.  The key reader then reads on without waiting for a key.
    bool waiting() const { return !held_.empty() || pasting_; }
    bool pasting() const { return pasting_; }
    // More than the Esc is held: an escape sequence has begun.
    bool in_sequence() const { return held_.size() > 1; }
    // Takes the oldest decoded event; false when there is none.
    bool next(Event& e);

  private:
    void key(std::optional<Key> k);
    void settle();
    void paste_input(const Input& in);
    void paste_char(const Input& in);
    void end_paste();

    std::vector<Input> held_;  // an Esc and what followed it, not yet decoded
    bool pasting_ = false;
    int end_matched_ = 0;  // inputs of the paste's end marker seen so far
    std::string paste_;    // the current paste's text
    std::deque<Event> out_;
};

}  // namespace teklor::term
