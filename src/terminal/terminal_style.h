// How the screen's cells look on a terminal: the PC text palette mapped to
// the terminal's colour numbers, and the screen written out as plain or
// coloured text for the terminal after the program has ended.  Nothing here
// touches the terminal, so all of it can be tested on its own.
#pragma once

#include <cstdint>
#include <string>

#include "console/console.h"

namespace teklor::term {

// The terminal's (ANSI) numbering of the eight basic colours differs from
// the PC's: its 1 is red and 4 blue.  PC colour 0-7 to terminal colour 0-7.
int ansi_colour(int pc);

// How one cell is drawn.  fg and bg are terminal colour numbers (-1 when the
// terminal shows no colours); bright foregrounds are colours 8-15 on a
// terminal with at least 16 colours and bold basic colours otherwise.  A
// terminal without colours gets bold for a bright foreground and reverse
// video for a light grey background (the answer letters of the exit question).
struct CellStyle {
    int fg = -1;
    int bg = -1;
    bool bold = false;
    bool reverse = false;
    friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// fg 0-15 and bg 0-7 in the PC palette; colours: how many the terminal has
// (0 when none).
CellStyle cell_style(int fg, int bg, int colours);

// How the terminal beyond the screen's cells is drawn: blank in the border
// colour (0-15).  Unlike a cell's background it keeps its bright half where
// the terminal has 16 colours or more; a terminal without colours leaves it
// plain.
CellStyle border_style(int border, int colours);

// The glyph a terminal shows for a code-page byte (byte 0 shows as a blank).
char32_t shown_glyph(uint8_t byte);

// The 25 rows of the screen as UTF-8, each ended by a line feed.
// screen_plain drops trailing blanks; screen_coloured keeps all 80 columns
// and sets each cell's colours with SGR sequences, resetting them before
// every line feed so that no colour runs on past the row.
std::string screen_plain(const Console& con);
std::string screen_coloured(const Console& con, int colours);

}  // namespace teklor::term
