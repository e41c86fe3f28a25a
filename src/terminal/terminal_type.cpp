#include "terminal/terminal_type.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "terminal/terminal.h"

#define NCURSES_NOMACROS 1
#include <curses.h>
#include <term.h>

namespace teklor::term {

void check_terminal_type() {
    const char* t = std::getenv("TERM");
    const std::string name = t != nullptr && *t != '\0' ? t : "";
    if (name.empty()) throw TerminalRefused("ismeretlen termináltípus: (a TERM nincs megadva)");
    int status = 0;
    // Only reads the description: the terminal's modes and screen stay as
    // they are.
    if (setupterm(name.c_str(), STDOUT_FILENO, &status) != OK) {
        throw TerminalRefused("ismeretlen termináltípus: " + name);
    }
    const char* cup = tigetstr("cup");
    const bool addressable = cup != nullptr && cup != reinterpret_cast<const char*>(-1) && *cup;
    del_curterm(cur_term);
    if (!addressable) {
        throw TerminalRefused("ez a terminál (TERM=" + name +
                              ") nem tudja a kurzort a képernyő tetszőleges helyére vinni; "
                              "teljes képernyős terminál kell");
    }
}

}  // namespace teklor::term
