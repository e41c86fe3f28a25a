// The input forms of the design record: operating data, materials and task,
// gear data, and the sizing limits.  Each draws its screen and edits its
// fields top to bottom, each opening with the value the record holds; it
// returns the page its key bar copies to the report file.
#pragma once

#include <optional>

#include "console/console.h"
#include "frame/frame.h"
#include "model/design.h"

namespace teklor {

// Power, speed, nominal ratio, life, the two temperatures, worm position and
// cooling; sets k_cool from the cooling choice.  Last row 16.
Page operating_data_form(Design& d, Console& con);

// Worm material, wheel material, flank form and task.  Last row 18.
Page materials_form(Design& d, Console& con);

// Centre distance, worm thread count, wheel tooth count, diameter quotient
// and module, with the standard-value panels.  Last row 13.
Page gear_data_form(Design& d, Console& con);

// The sizing limits z2_max, z2_min, z1_max, z1_min, q_min and a_min, edited
// in that order, then the search prepared from them (prepare_search: the
// quotient and the centre distance raised to standard values, the solution
// table cleared).
// Returns nothing, without showing a standard centre distance, when a_min
// lies above the largest standard centre distance: no search is possible
// and no key bar follows.  Otherwise last row 16.
std::optional<Page> sizing_limits_form(Design& d, Console& con);

}  // namespace teklor
