// The three input forms of the design record: operating data, materials and
// task, gear data.  Each draws its screen, edits its fields top to bottom,
// each opening with the value the record holds, and ends with the key bar,
// which leaves the navigation result in d.nav.
#pragma once

#include "console/console.h"
#include "driver/design.h"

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

}  // namespace teklor
