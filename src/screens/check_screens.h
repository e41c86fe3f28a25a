// The screens of the check task before the results: the ratio test, which
// refuses gear data far from the nominal ratio (and data no rating can be
// computed for), and the check summary of the four safety factors.
#pragma once

#include "console/console.h"
#include "model/design.h"

namespace teklor {

// Why the check stops before the summary.
enum class CheckStop {
    None,           // go on to the check summary
    Ratio,          // ratio deviation above 5 %
    OperatingData,  // a value of the operating data form makes a rating undefined
    Materials,      // a choice of the materials form is outside its tables
    GearData,       // the gear data make a rating undefined
};

// Ratio test: prints the message (row 5) when the ratio deviation is above
// 5 % or the data cannot be rated, computes the geometry of data that can.
CheckStop ratio_test(Design& d, Console& con);

// Rates the drive and prints the summary lines at rows 5, 7, 9 and 11.
// Returns false when the heat balance gave no valid oil temperature; the
// summary then holds one line saying so and nothing further is rated.
bool check_summary(Design& d, Console& con);

}  // namespace teklor
