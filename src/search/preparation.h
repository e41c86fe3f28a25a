// What a search starts from: the smallest quotient and centre distance of
// the limits raised to standard values, and an empty solution table.
#pragma once

#include "model/design.h"

namespace teklor {

// q_first := position of the first standard quotient not below q (the
// largest, 25, when none reaches q); q := that standard value.
void snap_std_q(Design& d);

// a_first := position of the first standard centre distance not below a;
// a := that value.  a must not lie above the largest one.
void snap_std_a(Design& d);

// Prepares a search from the sizing limits in d: q from q_min and a from
// a_min, each raised to its standard series; the solution table, the
// chosen solution and the tally cleared.  False, with a left at a_min and
// nothing raised, when a_min lies above the largest standard centre
// distance: then no search is possible.
bool prepare_search(Design& d);

}  // namespace teklor
