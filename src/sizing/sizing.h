// The sizing task: the search limits, the search over the standard series and
// the list of solutions.
#pragma once

#include "console/console.h"
#include "driver/design.h"

namespace teklor {

// The limits form and the search; nav as its key bar left it (1: Home).
void sizing_search(Design& d, Console& con);

// The solution list; returns with the chosen gear data rated.
void choose_solution(Design& d, Console& con);

}  // namespace teklor
