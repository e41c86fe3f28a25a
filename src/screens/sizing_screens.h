// The screens of the sizing task: the progress of the search (page head,
// mark and tone) and the list of solutions with the choice of one.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "model/design.h"
#include "search/search.h"

namespace teklor {

// A new screen with the page head of the search and of the solution list:
// centre distance, nominal ratio, the column head and its rule.  Returns
// the row of the first table row, 9.
int16_t solution_list_header(const Design& d, Console& con);

// The search's progress on the screen: a page head for every centre
// distance, a mark in the bottom right corner while a wheel tooth count is
// judged (the left half block) and after it (the right one), and a short
// tone after each centre distance.
class SearchProgress : public SearchListener {
  public:
    explicit SearchProgress(Console& con) : con_(con) {}
    void centre_distance_started(const Design& d) override;
    void candidate_started(const Design& d) override;
    void candidate_judged(const Design& d) override;
    void centre_distance_done(const Design& d) override;

  private:
    Console& con_;
};

// The short tone after each centre distance searched.
void sizing_tone(Console& con);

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
