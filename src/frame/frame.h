// The frame every screen shares: the title box (rows 1-4), the work-area
// frame (rows 5-23 inside, columns 2-79), the key bar (rows 24-25), the exit
// question with the farewell screen; the key bar's P copies to the report
// file (report_file.h).
#pragma once

#include "console/console.h"
#include "frame/report_file.h"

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

// Draws the key bar and waits for Home, Space or Enter.  P copies the page's
// rows to the report file and ends the key bar with Nav::None; Esc asks
// whether to leave (and throws ProgramExit after the farewell).  Ending
// clears the work area and redraws the frame's bottom.  Every key's meaning
// and every label of the bar come from one table of bindings.
Nav key_bar(Console& con, ReportState& report, Page page);

// The exit question in rows 10-13: true to leave (I), false to stay (N, the
// screen restored).
bool confirm_exit(Console& con);

// Farewell screen; throws ProgramExit.
[[noreturn]] void farewell(Console& con);

}  // namespace teklor
