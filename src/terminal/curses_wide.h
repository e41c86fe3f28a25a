// The curses library as the terminal layer uses it: the wide-character
// interface, without the macros that would shadow member names such as
// clear() and erase().  Only the terminal layer's own files include it.
#pragma once

#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <curses.h>
