// The terminal's keys: curses' key codes and characters read, each taken
// as the program's key or as a field's input.
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "console/texts.h"
#include "terminal/curses_wide.h"
#include "terminal/terminal.h"
#include "terminal/terminal_input.h"
#include "terminal/terminal_restore.h"
#include "terminal/terminal_style.h"
#include "terminal/terminal_type.h"

namespace teklor {

namespace {

using term::Input;
using term::Named;

// Inside a paste the rest is waited for this long; a paste whose end marker
// does not come within it is taken as ended.
constexpr int kPasteGapMs = 500;
// Reads that fail one after another this often mean the input is gone.
constexpr int kFailedReadsMax = 100;
// Ctrl+L, the key that draws the screen again.
constexpr wint_t kCtrlL = 0x0C;

// ---- Keys ----------------------------------------------------------------

// A key the curses library decoded from an escape sequence, by name; false
// for keys the program has no use for.
bool named_key(wint_t k, Named& out) {
    if (k >= static_cast<wint_t>(KEY_F(1)) && k <= static_cast<wint_t>(KEY_F(12))) {
        out = term::function_key(static_cast<int>(k - KEY_F0)).key;
        return true;
    }
    switch (k) {
        case KEY_UP:
            out = Named::Up;
            return true;
        case KEY_DOWN:
            out = Named::Down;
            return true;
        case KEY_LEFT:
            out = Named::Left;
            return true;
        case KEY_RIGHT:
            out = Named::Right;
            return true;
        case KEY_HOME:
        case KEY_A1:    // keypad 7
        case KEY_FIND:  // what some terminal types call the Home key
            out = Named::Home;
            return true;
        case KEY_END:
        case KEY_C1:      // keypad 1
        case KEY_SELECT:  // ... and the End key
            out = Named::End;
            return true;
        case KEY_PPAGE:
        case KEY_A3:  // keypad 9
            out = Named::PgUp;
            return true;
        case KEY_NPAGE:
        case KEY_C3:  // keypad 3
            out = Named::PgDn;
            return true;
        case KEY_IC:
            out = Named::Ins;
            return true;
        case KEY_DC:
            out = Named::Del;
            return true;
        case KEY_ENTER:
            out = Named::Enter;
            return true;
        case KEY_BACKSPACE:
            out = Named::Backspace;
            return true;
        case KEY_BTAB:
            out = Named::BackTab;
            return true;
        default:
            return false;
    }
}

// One input from the library: false when there is none (or none of use).
// result is get_wch's return value.
bool to_input(int result, wint_t wc, Input& in) {
    if (result == OK) {
        in = term::chr(static_cast<char32_t>(wc));
        return true;
    }
    Named k = Named::None;
    if (result == KEY_CODE_YES && named_key(wc, k)) {
        in = term::named(k);
        return true;
    }
    return false;
}

// Breaks text into lines of at most width characters at its blanks.
// UTF-8 text of the catalogue as wide characters, whatever the locale.

}  // namespace

void TerminalConsole::wait_input(Input& in) {
    wint_t wc = 0;
    int failed = 0;
    wtimeout(stdscr, -1);
    for (;;) {
        resume_if_continued();
        const int r = wget_wch(stdscr, &wc);
        if (r == ERR) {
            // An interrupted read gives one failure; a lost terminal gives
            // nothing else.
            if (++failed >= kFailedReadsMax) {
                throw std::runtime_error(std::string(tx_utf8(Text::terminal_input_lost)));
            }
            continue;
        }
        failed = 0;
        if (r == KEY_CODE_YES && wc == KEY_RESIZE) {
            show();
            continue;
        }
        if (r == OK && wc == kCtrlL) {
            redraw();
            continue;
        }
        if (too_small()) continue;  // nothing to act on while the screen is not in view
        if (to_input(r, wc, in)) return;
    }
}

// Input that is already waiting (timeout 0) or arrives within timeout_ms;
// false when none does.
bool TerminalConsole::follow_input(Input& in, int timeout_ms) {
    wint_t wc = 0;
    wtimeout(stdscr, timeout_ms);
    bool got = false;
    for (;;) {
        const int r = wget_wch(stdscr, &wc);
        if (r == ERR) break;
        if (r == KEY_CODE_YES && wc == KEY_RESIZE) {
            show();
            continue;
        }
        if (to_input(r, wc, in)) {
            got = true;
            break;
        }
    }
    wtimeout(stdscr, -1);
    return got;
}

// The first input is waited for; what arrives together with an Esc (the
// rest of an Alt key or an escape sequence, or a key typed right after it)
// is taken at once, and a paste is read to its end, so that no part of it is
// left to be taken for typed keys.
void TerminalConsole::read_input() {
    Input in;
    wait_input(in);
    decoder_.feed(in);
    while (decoder_.waiting()) {
        // A lone Esc has had the library's Esc delay already; the rest of a
        // sequence begun (a paste's start marker split by the line, say) or
        // of a paste may still be on its way.
        const int wait = decoder_.pasting()       ? kPasteGapMs
                         : decoder_.in_sequence() ? kEscDelayMs
                                                  : 0;
        if (follow_input(in, wait)) {
            decoder_.feed(in);
        } else {
            decoder_.pause();
        }
    }
}

term::Event TerminalConsole::next_event(bool field) {
    show();
    // Keys typed ahead are lost.  Those the decoder still holds arrived
    // together with the last key read (Esc and the letter typed right after
    // it) or are a paste: they are kept.
    flushinp();
    for (;;) {
        term::Event e;
        while (decoder_.next(e)) {
            if (!e.pasted || field) return e;  // outside a field a paste is ignored
        }
        read_input();
    }
}

Key TerminalConsole::read_key() {
    return next_event(false).key;
}

FieldInput TerminalConsole::read_field_input() {
    term::Event e = next_event(true);
    return FieldInput{e.key, e.pasted, std::move(e.text)};
}

}  // namespace teklor
