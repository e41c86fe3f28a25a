// The ratings of a drive as the tests take them: the input check, then
// rate_drive.
#pragma once

#include "model/design.h"
#include "rating/rating.h"

namespace teklor::test {

// rate_drive after the input check.  False when the inputs are faulty (then
// nothing is computed) or the heat balance is invalid.
inline bool rate_all(Design& d) {
    if (find_input_fault(d) != InputFault::None) return false;
    rate_drive(d);
    return d.thermal_valid;
}

}  // namespace teklor::test
