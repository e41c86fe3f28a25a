// A drive as a check takes it: the input check and the ratio test first,
// then every rating in the order of the safety factors.

#include <cmath>

#include "model/arith.h"
#include "rating/rating.h"

namespace teklor {

using namespace rating_arith;

namespace {

// The largest ratio deviation a check accepts.
constexpr float kRatioLimit = 0.05f;

}  // namespace

float ratio_deviation(float z1, float z2, float i_nom) {
    return store(ext(z2) / (ext(z1) * ext(i_nom)) - 1);
}

void calc_ratio_deviation(Design& d) {
    d.ratio_dev = ratio_deviation(d.z1, d.z2, d.i_nom);
    // Exact in double, as the check's stop line has always shown it.
    d.ratio_dev_pct = 100.0 * static_cast<double>(d.ratio_dev);
}

CheckStop check_stop(Design& d) {
    switch (find_input_fault(d)) {
        case InputFault::OperatingData:
            return CheckStop::OperatingData;
        case InputFault::Materials:
            return CheckStop::Materials;
        case InputFault::GearData:
            return CheckStop::GearData;
        case InputFault::None:
            break;
    }
    calc_ratio_deviation(d);
    calc_geometry(d);
    return std::fabs(d.ratio_dev) > kRatioLimit ? CheckStop::Ratio : CheckStop::None;
}

void rate_drive(Design& d) {
    calc_ratio_deviation(d);
    calc_geometry(d);
    calc_chord(d);
    calc_friction(d);
    for (const SafetyFactor& f : kSafetyFactors) f.rate(d);
    rate_bearing_loads(d);
    rate_critical_speed(d);
    // The second opinion: it reads the strength ratings' load and changes
    // nothing of theirs.
    rate_agma(d);
    // It reads the friction alone, which the ratings leave as it is.
    rate_self_locking(d);
    advise_lubrication(d);
    calc_shown_values(d);
}

}  // namespace teklor
