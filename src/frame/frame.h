// The frame every screen shares: the title box (rows 1-4), the work-area
// frame (rows 5-23 inside, columns 2-79), the key bar (rows 24-25), the exit
// question with the farewell screen, and the report file.
#pragma once

#include <cstdint>
#include <string>

#include "console/console.h"
#include "model/design.h"

namespace teklor {

// Thrown by farewell: the user confirmed the exit.  The program's entry point
// catches it, leaves the farewell screen standing and ends with status 0.
struct ProgramExit {};

// Normal colours (bright white on blue, bright white border), cleared screen,
// title box in rows 1-4.
void draw_title(Console& con);

// Frame of the work area in rows 4-24, over the title box's last row.
void draw_work_frame(Console& con);

// Draws the key bar and waits for Home (nav 1), Space (nav 2) or Enter
// (nav 3).  P copies rows 5 to d.row to the report file and ends the key bar
// with nav unchanged; Esc asks whether to leave (and throws ProgramExit after
// the farewell).  Ending clears the work area and redraws the frame's bottom.
void key_bar(Design& d, Console& con);

// The exit question in rows 10-13; answer 1 leave, 0 stay (screen restored).
void confirm_exit(Console& con, int16_t& answer);

// Farewell screen; throws ProgramExit.
[[noreturn]] void farewell(Console& con);

// Appends rows 5 to row of the screen to the report file (row above 101:
// rows 5 to row - 101, then a page break; row is lowered by 101).  Returns
// false, after a beep and a one-line notice on row 25, when the file could
// not be created or written.
bool print_screen(Design& d, Console& con, int16_t& row);

// The middle and the two side cells of the title box, as code-page bytes,
// shared by the screen and the report file.
struct TitleLines {
    std::string top, line1, line2, bottom;
};
const TitleLines& title_lines();

}  // namespace teklor
