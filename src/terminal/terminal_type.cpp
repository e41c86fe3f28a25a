#include "terminal/terminal_type.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "console/texts.h"
#include "terminal/terminal.h"

#define NCURSES_NOMACROS 1
#include <curses.h>
#include <term.h>

namespace teklor::term {

void check_terminal_type() {
    const char* t = std::getenv("TERM");
    const std::string name = t != nullptr && *t != '\0' ? t : "";
    if (name.empty()) throw TerminalRefused(std::string(tx_utf8(Text::terminal_no_term)));
    int status = 0;
    // Only reads the description: the terminal's modes and screen stay as
    // they are.
    if (setupterm(name.c_str(), STDOUT_FILENO, &status) != OK) {
        throw TerminalRefused(fill(tx_utf8(Text::terminal_unknown_type), {name}));
    }
    const char* cup = tigetstr("cup");
    const bool addressable = cup != nullptr && cup != reinterpret_cast<const char*>(-1) && *cup;
    del_curterm(cur_term);
    if (!addressable) {
        throw TerminalRefused(fill(tx_utf8(Text::terminal_no_cursor), {name}));
    }
}

}  // namespace teklor::term
