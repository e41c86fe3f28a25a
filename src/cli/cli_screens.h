// The screens of the program drawn off-screen, as the rows that P copies to
// the report file: the one place where the command line meets the screens.
#pragma once

#include <string>
#include <vector>

#include "model/design.h"
#include "rating/rating.h"

namespace teklor::cli {

// Rows 5 to a page's last row, columns 2 to 79 of each, as UTF-8.
using Rows = std::vector<std::string>;

// The message of a check that stops before its summary.
Rows check_stop_rows(const Design& d, CheckStop stop);

// The check summary of a rated drive.
Rows check_summary_rows(const Design& d);

// The five result screens of a rated drive in the order the program shows
// them, the geometry as its two pages.
std::vector<Rows> result_screens(const Design& d);

// The page head of the solution list (rows 5 to 8).
Rows solution_head_rows(const Design& d);

// The row of solution k of the table as the solution list prints it, up to
// the last column before the frame's edge (a row too wide for the list runs
// on); z1, z2, m and q are taken from the table.
std::string solution_row(const Design& d, int k);

}  // namespace teklor::cli
