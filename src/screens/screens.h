// The result screens of a rated drive, shown in this order after the check
// summary or the choice of a sizing solution: geometry (two pages),
// energetics and temperatures, lubrication, load capacity, forces and
// torques.  Each draws its own title box and work-area frame, prints from
// the design record and leaves `row` at the last row that the report file
// copies; the caller shows the key bar that follows.
#pragma once

#include "console/console.h"
#include "model/design.h"

namespace teklor {

// Page 1: operating data, materials and pair data; then a key bar whose
// navigation result is not acted on; page 2: worm and wheel dimensions, with
// the chordal dimensions computed for it.  row = 23 after each page.
void show_geometry(Design& d, Console& con);

// Powers, losses, efficiencies and temperatures.  row = 23.
void show_energetics(Design& d, Console& con);

// Oil viscosities and grades, forced lubrication or the dip-lubrication oil
// quantity, and the grease hint at low sliding velocity.  row = 15, or 16
// with the grease hint.
void show_lubrication(Design& d, Console& con);

// Surface load capacity, tooth root stress and worm shaft deflection with
// their safety factors.  row = 23; col_label = col_value = 3.
void show_load_capacity(Design& d, Console& con);

// Mesh forces on worm and wheel and the shaft torques; the last screen of a
// report: row = 120 (last row 19 + 101).  col_label = 3, col_value = 27.
void show_loads(Design& d, Console& con);

}  // namespace teklor
