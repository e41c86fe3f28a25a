// The result screens of a rated drive, shown in this order after the check
// summary or the choice of a sizing solution: geometry (two pages),
// energetics and temperatures, lubrication, load capacity, forces and
// torques.  Each draws its own title box and work-area frame, prints from
// the design record and returns the page the report file copies; the caller
// shows the key bar that follows.
#pragma once

#include <string>
#include <vector>

#include "console/console.h"
#include "frame/frame.h"
#include "model/design.h"

namespace teklor {

// Geometry, page 1: operating data, materials and pair data.  Last row 23.
Page show_geometry_summary(const Design& d, Console& con);

// Geometry, page 2: worm and wheel dimensions with the chordal dimensions.
// Last row 23.
Page show_geometry_dimensions(const Design& d, Console& con);

// Powers, losses, efficiencies and temperatures.  Last row 23.
Page show_energetics(const Design& d, Console& con);

// Oil viscosities and grades, forced lubrication or the dip-lubrication oil
// quantity, and the grease hint at low sliding velocity.  Last row 15, or 16
// with the grease hint.
Page show_lubrication(const Design& d, Console& con);

// Surface load capacity, tooth root stress and worm shaft deflection with
// their safety factors.  Last row 23.
Page show_load_capacity(const Design& d, Console& con);

// Mesh forces on worm and wheel and the shaft torques.  Last row 19.
Page show_loads(const Design& d, Console& con);

// The rows the text output adds after a result screen's own, of what the
// program computes and no screen shows (text_rows.cpp): whether the wheel
// can drive the worm, after the energetics; the bearing loads of each shaft
// whose span is given, and the worm's deflection there, after the loads.
std::vector<std::string> self_locking_rows(const Design& d);
std::vector<std::string> bearing_rows(const Design& d);
// After the loads the worm shaft's critical speed (and a note where the worm
// runs near it), then the bearing loads.
std::vector<std::string> loads_text_rows(const Design& d);
// After the load capacity the AGMA rating from its published equations: its
// factors and the load it allows, or why it does not apply; its range
// checks as notes.
std::vector<std::string> agma_rows(const Design& d);

// A result screen as the flow and the command line show it.
struct ResultScreen {
    Page (*show)(const Design& d, Console& con);
    // False when the screen's key bar decides nothing: whichever key ends
    // it, the next screen follows (the geometry's first page).
    bool key_bar_decides;
    // The screen ends a report: a page break follows its rows in the file.
    bool ends_report;
    // The rows the text output adds after the screen's own; null for none.
    std::vector<std::string> (*text_rows)(const Design& d) = nullptr;
};

// The result screens in the order they are shown; a new one is its file and
// its line here.
inline constexpr ResultScreen kResultScreens[] = {
    {show_geometry_summary, false, false},
    {show_geometry_dimensions, true, false},
    {show_energetics, true, false, self_locking_rows},
    {show_lubrication, true, false},
    {show_load_capacity, true, false, agma_rows},
    {show_loads, true, true, loads_text_rows},
};

// Shows a result screen; the page it leaves ends a report when its entry
// says so.
Page show_result(const ResultScreen& screen, const Design& d, Console& con);

}  // namespace teklor
