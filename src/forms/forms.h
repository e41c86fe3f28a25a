// The three input forms of the design record: operating data, materials and
// task, gear data.  Each draws its screen, edits its fields top to bottom,
// each opening with the value the record holds, and ends with the key bar,
// which leaves the navigation result in d.nav.
#pragma once

#include "console/console.h"
#include "model/design.h"

namespace teklor {

// Power, speed, nominal ratio, life, the two temperatures, worm position and
// cooling; sets k_cool from the cooling choice.  d.row is 16 at the key bar.
void operating_data_form(Design& d, Console& con);

// Worm material, wheel material, flank form and task.  d.row is 18 at the
// key bar.
void materials_form(Design& d, Console& con);

// Centre distance, worm thread count, wheel tooth count, diameter quotient
// and module, with the standard-value panels.  d.row is 13 at the key bar.
void gear_data_form(Design& d, Console& con);

// The sizing limits z2_max, z2_min, z1_max, z1_min, q_min and a_min, edited
// in that order; raises the quotient and the centre distance to standard
// values (q, q_first, a, a_first) and clears sol_count and sol_chosen.
// Returns false, before the key bar and without showing a standard centre
// distance, when a_min lies above the largest standard centre distance: no
// search is possible.  Otherwise it ends at the key bar, which sets nav.
// d.row is 16 at the key bar.
bool sizing_limits_form(Design& d, Console& con);

// q_first := position of the first standard quotient not below q (the
// largest, 25, when none reaches q); q := that standard value.
void snap_std_q(Design& d);

// a_first := position of the first standard centre distance not below a;
// a := that value.  a must not lie above the largest one.
void snap_std_a(Design& d);

}  // namespace teklor
