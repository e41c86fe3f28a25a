// The frame every screen shares: the title box (rows 1-4), the work-area
// frame (rows 5-23 inside, columns 2-79), the key bar (rows 24-25), the exit
// question with the farewell screen, and the report file.
#pragma once

#include <cstdint>
#include <string>

#include "console/console.h"

namespace teklor {

// Thrown by farewell: the user confirmed the exit.  The program's entry point
// catches it, leaves the farewell screen standing and ends with status 0.
struct ProgramExit {};

// Normal colours (bright white on blue, bright white border), cleared screen,
// title box in rows 1-4.
void draw_title(Console& con);

// Frame of the work area in rows 4-24, over the title box's last row.
void draw_work_frame(Console& con);

// What ended a key bar: a navigation key, or None after a copy to the
// report file (P), which leaves the previous navigation key standing.
enum class Nav { None, Home, Space, Enter };

// What a screen leaves for its key bar: the last row of the work area that
// the report file copies (from row 5), and whether the screen ends a report,
// so that a page break follows its rows in the file.
struct Page {
    int16_t last_row = 5;
    bool ends_report = false;
};

// Report-file state kept for the whole run, outside the file itself.
struct ReportState {
    bool started = false;  // teklor.txt has been created in this run
    int16_t lines = 0;     // lines on the current printer page
    std::string path = "teklor.txt";
};

// Draws the key bar and waits for Home, Space or Enter.  P copies the page's
// rows to the report file and ends the key bar with Nav::None; Esc asks
// whether to leave (and throws ProgramExit after the farewell).  Ending
// clears the work area and redraws the frame's bottom.  Every key's meaning
// and every label of the bar come from one table of bindings.
Nav key_bar(Console& con, ReportState& report, Page page);

// The exit question in rows 10-13; answer 1 leave, 0 stay (screen restored).
void confirm_exit(Console& con, int16_t& answer);

// Farewell screen; throws ProgramExit.
[[noreturn]] void farewell(Console& con);

// What a copy to the report file did.
struct ReportCopy {
    bool written = false;  // the screen is in the file
    // The name the file of an earlier run was kept under when this copy
    // created the run's file (teklor.txt.~1~, ~2~, ...); empty otherwise.
    std::string kept_as;
};

// Appends rows 5 to page.last_row of the screen to the report file, then a
// page break when the page ends a report (the mark is used up: a second copy
// of the same screen gets none).  The first copy of a run creates the file
// with the printer set-up and the title box, after keeping a file that
// stands there under the next free numbered name; every later copy appends,
// even after one that failed.  A copy that fails (the file cannot be
// created, opened or written) leaves the file, the page count and the page
// as they were.
ReportCopy print_screen(ReportState& report, Console& con, Page& page);

// The middle and the two side cells of the title box, as code-page bytes,
// shared by the screen and the report file.
struct TitleLines {
    std::string top, line1, line2, bottom;
};
const TitleLines& title_lines();

}  // namespace teklor
