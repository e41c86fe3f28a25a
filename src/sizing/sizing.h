// The sizing task: the search limits, the search over the standard series and
// the list of solutions.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "driver/design.h"

namespace teklor {

// ---- limits form ---------------------------------------------------------

// The search limits z2_max, z2_min, z1_max, z1_min, q_min and a_min, edited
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

// ---- candidate search ----------------------------------------------------

// The limits form, shown again for as long as its key bar answers Space,
// then the search.  Returns with nav = 1 after Home at the form (no search);
// otherwise after the search, or at once when the form allowed none, with
// sol_count solutions in the table, all at the centre distance a.
void sizing_search(Design& d, Console& con);

// The search proper, with the limits and start positions the form left:
// each standard centre distance from a_first upwards gets a new page head,
// every candidate within the limits, and a tone.  Solutions are stored on
// from entry sol_count + 1; the search ends after the first centre distance
// with a solution, after the largest one, or as soon as entry 100 is stored.
void search_standard_series(Design& d, Console& con);

// First worm thread count tried at the centre distance a: from a / i_nom by
// the thresholds 0.95, 1.3 and 1.9, lowered while it exceeds 105.1 / i_nom,
// then kept within 1 .. z1_max.
float z1_start_for(const Design& d);

// Wheel tooth window of one worm thread count, n = z1 i_nom, before z2_min
// and z2_max apply: floor(0.95 n + 0.95) .. floor(1.0501 n).
struct ToothWindow {
    float lo, hi;
};
ToothWindow tooth_window(float n);

// t = 2a / m - q of one module: the wheel tooth count that needs no profile
// shift.
float shift_free_teeth(float two_a, float m, float q);

// The profile shift test of a wheel tooth count: |t - z2| < 1.01, i.e. a
// shift coefficient below 0.505 in magnitude.
bool shift_admissible(float t, float z2);

// Rates the candidate held in a, z1, z2, m and q and appends it to the
// solution table when all four safety factors reach 1.  Stops at the first
// factor below 1; data no rating is defined for and a heat balance that did
// not settle reject the candidate as well.  Never writes beyond entry 100.
void evaluate_candidate(Design& d);

// The short tone after each centre distance searched.
void sizing_tone(Console& con);

// A new screen with the page head of the search and of the solution list:
// centre distance, nominal ratio, the column head and its rule; d.row := 9.
void solution_list_header(Design& d, Console& con);

// ---- solution list -------------------------------------------------------

// The solution list, twelve rows to a page, and the choice of a solution by
// its number (0 lists again).  Returns with the chosen solution in the design
// record, rated afresh, and sol_chosen its number.  When the table is empty
// it says so and ends at a key bar instead, with sol_chosen = 0 and nothing
// rated.
void choose_solution(Design& d, Console& con);

// The row of solution k at d.row, then d.row one down.  z1, z2, m and q come
// from the design record (loaded by the caller), the other columns from the
// table.
void solution_row(Design& d, Console& con, int16_t k);

}  // namespace teklor
