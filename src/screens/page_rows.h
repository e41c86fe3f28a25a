// The screens of the program drawn off-screen, as the rows that P copies to
// the report file: how a front end without a terminal shows a page as text.
#pragma once

#include <string>
#include <vector>

#include "model/design.h"
#include "rating/rating.h"

namespace teklor {

// Rows 5 to a page's last row, columns 2 to 79 of each, as UTF-8.
using Rows = std::vector<std::string>;

// The message of a check that stops before its summary.
Rows check_stop_rows(const Design& d, CheckStop stop);

// The check summary of a rated drive.
Rows check_summary_rows(const Design& d);

// The result screens of a rated drive in the order the program shows them
// (kResultScreens), the geometry as its two pages.
std::vector<Rows> result_pages(const Design& d);

// The page head of the solution list (rows 5 to 8).
Rows solution_head_rows(const Design& d);

// The row of solution k of the table as the solution list prints it, up to
// the last column before the frame's edge (a row too wide for the list runs
// on); z1, z2, m and q are taken from the table.  Numbered shown (a list
// in another order), or k when shown is 0.
std::string solution_row_utf8(const Design& d, int k, int shown = 0);

}  // namespace teklor
