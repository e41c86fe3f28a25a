// What the result screens show besides the ratings' own results: the
// lubrication advice and the shown values (angles in degrees, efficiencies
// in per cent, the clearance-free tooth height, the reference profile).

#include "model/arith.h"
#include "rating/rating.h"

namespace teklor {

using namespace rating_arith;

namespace {

// Sliding velocities [m/s] above which the drive needs forced lubrication
// and below which grease will do, by worm position.  Both are strict.
struct LubricationLimits {
    float forced_above;
    float grease_below;
};

LubricationLimits lubrication_limits(int16_t layout) {
    if (layout == 1) return {10.0f, 3.0f};  // worm below the wheel
    return {4.0f, 1.0f};                    // worm above the wheel
}

}  // namespace

void advise_lubrication(Design& d) {
    // The oil is either of 68 or of 150 mm²/s at 40 °C.
    d.oil_grades = d.nu40 < 100.0f ? 1 : 2;
    const LubricationLimits limits = lubrication_limits(d.layout);
    d.forced_lube = d.v_s > limits.forced_above;
    d.grease_ok = d.v_s < limits.grease_below;
    // Dip lubrication: 1.8 to 6 dm³ of oil per kW of total loss; the
    // products of two singles are exact in double.
    d.oil_min = static_cast<double>(ext(1.8f) * ext(d.P_loss));
    d.oil_max = static_cast<double>(6 * ext(d.P_loss));
}

void calc_shown_values(Design& d) {
    // Angles are divided in double by the double degree factor.
    d.gamma_deg = static_cast<double>(d.gamma) / kRadPerDegree;
    d.alpha_n_deg = static_cast<double>(d.alpha_n) / kRadPerDegree;
    d.h_tooth = static_cast<double>(ext(2.2f) * ext(d.m));
    // The reference profile: addendum factor, bottom clearance factor and
    // profile angle.
    d.ha_factor = 1;
    d.c_factor = 0.2f;
    d.alpha_0 = 20;
    d.eta_pct = store(100 * ext(d.eta));
    d.eta_z_pct = store(100 * ext(d.eta_z));
}

}  // namespace teklor
