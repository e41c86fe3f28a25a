// The screens of the sizing task: the progress of the search (page head,
// mark and tone) and the list of solutions with the choice of one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "console/console.h"
#include "frame/frame.h"
#include "model/design.h"
#include "search/search.h"
#include "search/solutions.h"

namespace teklor {

// A new screen with the page head of the search and of the solution list:
// centre distance, nominal ratio, the column head and its rule.  Returns
// the row of the first table row, 9.
int16_t solution_list_header(const Design& d, Console& con);

// The search's progress on the screen: a page head for every centre
// distance, a mark in the bottom right corner while a wheel tooth count is
// judged (the left half block) and after it (the right one), and a short
// tone after each centre distance.
//
// The mark changes twice per wheel tooth count, hundreds of thousands of
// times a second, while a screen refresh shows it a few dozen times a second
// at most.  So the mark is only written into its cell, and the console is
// told of the change once every kMarksPerNotice marks and before each tone.
// The count is odd, so the notices fall alternately on either mark and the
// screen flickers between the two as it did with every mark shown.  A run
// of tooth counts the profile shift test rejected is marked at once: the
// cell shows, at each notice within the run, the mark it would have shown.
class SearchProgress : public SearchListener {
  public:
    static constexpr int kMarksPerNotice = 101;

    explicit SearchProgress(Console& con);
    void centre_distance_started(const Design& d) override;
    void candidate_started(const Design& d) override;
    void candidate_judged(const Design& d) override;
    void shift_rejected(const Design& d, int count) override;
    void centre_distance_done(const Design& d) override;

  private:
    void mark(uint8_t byte);

    Console& con_;
    const uint8_t judging_;  // the left half block
    const uint8_t judged_;   // the right half block
    int until_notice_ = kMarksPerNotice;
};

// The short tone after each centre distance searched.
void sizing_tone(Console& con);

// Rows of the solution table that may be listed: sol_count, kept within
// the table (0 to 100).
int16_t listed_rows(const Design& d);

// The solution list of a table with rows, twelve to a page, and the choice
// of a solution by its number (0 lists again).  Returns the number chosen.
int16_t choose_solution(const Design& d, Console& con);

// The line with which an empty solution list says that the search found
// nothing within the limits, in UTF-8.
const char* no_solution_text();

// An empty table: the page head and a line saying that the search found
// nothing within the limits, below it the lines of no_solution_lines (and
// an empty row) when a search ran, and what the key bar's keys lead to.
// Last row 14, or 19 after a search.
Page show_no_solution(const Design& d, Console& con);

// The symbol of the safety factor that ends a verdict (St, Sf, Sb, S; empty
// for the others), and what the verdict rejects for, in UTF-8.
const char* verdict_symbol(Verdict v);
const char* verdict_rating(Verdict v);

// Why a search found nothing, in UTF-8: the nearest miss (its gear data,
// then the factor it failed with its value and the rating's name) or that
// no candidate reached a safety factor, and the totals of its verdicts in
// two rows.  None when no centre distance was searched.
std::vector<std::string> no_solution_lines(const SearchTally& tally);

// The text of solution k's row from column 2 on, in code-page bytes: its
// last character, a bar, stands in column 80 on the frame's edge; a value
// too wide for its column narrows the row's blanks (WorkLine), so the row
// always ends there.  z1, z2, m and q come from the design record, the
// other columns from the table.  The row is numbered shown, or k when shown
// is 0.
std::string solution_row_text(const Design& d, int16_t k, int16_t shown = 0);

// The row of solution k at the given row; returns the row under it.  z1,
// z2, m and q come from the design record (loaded by the caller), the other
// columns from the table.
int16_t solution_row(const Design& d, Console& con, int16_t row, int16_t k);

}  // namespace teklor
