// The screens of the check task before the results: the ratio test, which
// refuses gear data far from the nominal ratio (and data no rating can be
// computed for), and the check summary of the safety factors.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "frame/frame.h"
#include "model/design.h"
#include "rating/rating.h"

namespace teklor {

// The line of a check that stops before its summary, in UTF-8: the ratio
// deviation above 5 %, or the form whose data no rating is defined for.
std::string check_stop_text(const Design& d, CheckStop stop);

// Why the data of a stop cannot be computed, in UTF-8: the condition that
// failed, with the values it compared; empty when there is nothing to add.
std::string check_stop_reason(const Design& d, CheckStop stop);

// Why a heat balance gives nothing to rate, in UTF-8: the check summary's
// line for a drive whose balance did not settle.
std::string_view balance_text(BalanceEnd end);

// The message of a check that stops before its summary, at row 5: the
// ratio deviation above 5 %, or the form whose data no rating is defined
// for, with the failed condition at row 6 when there is one.  Last row 6,
// or 7 with the condition.
Page show_check_stop(const Design& d, Console& con, CheckStop stop);

// The summary lines of a rated drive at rows 5, 7, 9 and 11 (last row 13),
// or, when the heat balance gave no valid oil temperature, one line saying
// so (last row 7).
Page show_check_summary(const Design& d, Console& con);

}  // namespace teklor
