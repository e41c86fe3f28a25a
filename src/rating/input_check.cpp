// Refusal of data the ratings are undefined for, before any of them runs.
//
// Conditions, from the formulas of the ratings (and of the ratio test that
// precedes them):
//   operating data: P1, n1, i_nom, life_h > 0 (divisors; n1 is also the base
//     of fractional powers), theta_max and theta_amb finite, k_cool >= 0
//     (keeps the cooling factor of the housing at 1 or more);
//   materials: worm_mat, wheel_mat, flank_form 1..3 (table indexes);
//   gear data: a, z1, z2, q, m > 0 (divisors, root of a);
//     q > 2.4: a root diameter df1 > 0, else no second moment of the shaft;
//     a - d1/2 > 0: the lever of the wheel force and 2a - d1 of the surface
//       pressure, and z2/2 + x >= 0 under the root of the bearing span;
//     dw1 >= 0, i.e. d2 <= 2a: a negative rolling diameter gives a negative
//       sliding velocity under the fractional powers of the friction and
//       velocity laws;
//     tan(gamma) * mu < 1: a self-locking mesh has no tooth efficiency (the
//       classical relation asks tan(gamma) tan(rho_z) < 1, gamma + rho_z
//       below 90°, and tan(rho_z) = mu / cos alpha_norm is at most
//       mu / cos 20°);
//   the ratio deviation z2 / (z1 i_nom) - 1 finite in single precision.
// Every value must be finite.  Values within the ranges of the forms meet
// all of these except for gear data with d2 > 2a (a = 40, q = 25, m = 25,
// for instance).  Inputs of extreme magnitude that meet them but overflow
// single precision are caught by the ratings themselves.

#include <algorithm>
#include <cmath>

#include "model/arith.h"
#include "model/reference.h"
#include "rating/rating.h"
#include "rating/terms.h"

namespace teklor {

using namespace rating_arith;

namespace {

bool positive(float v) {
    return std::isfinite(v) && v > 0;
}
bool valid_choice(int16_t v) {
    return v >= 1 && v <= 3;
}

bool operating_data_ok(const Design& d) {
    return positive(d.P1) && positive(d.n1) && positive(d.i_nom) && positive(d.life_h) &&
           std::isfinite(d.theta_max) && std::isfinite(d.theta_amb) && std::isfinite(d.k_cool) &&
           d.k_cool >= 0;
}

bool materials_ok(const Design& d) {
    return valid_choice(d.worm_mat) && valid_choice(d.wheel_mat) && valid_choice(d.flank_form);
}

// The first condition of the gear data that fails, with the values it
// compared: the same rounded values that calc_geometry stores.
GearDataFault first_gear_fault(const Design& d, long double largest_friction) {
    if (!positive(d.a) || !positive(d.z1) || !positive(d.z2) || !positive(d.q) || !positive(d.m)) {
        return {GearCondition::NotPositive, 0, 0};
    }
    const float d1 = reference_diameter(d.q, d.m);
    const float x = shift_coefficient(d.a, elementary_centre_distance(d.q, d.z2, d.m), d.m);
    const float dw1 = rolling_diameter(x, d.q, d.m);
    const float df1 = rating_terms::root_diameter(d.q, d.m);
    const long double tan_gamma = ext(d.z1) / ext(d.q);
    const float twice_a = store(2 * ext(d.a));
    if (!(df1 > 0)) return {GearCondition::RootDiameter, df1, 0};
    if (!(ext(d.a) - ext(d1) / 2 > 0 && ext(d.z2) / 2 + ext(x) >= 0)) {
        return {GearCondition::WormDiameter, d1, twice_a};
    }
    // dw1 = 2a - d2: a negative rolling diameter is a wheel wider than 2a.
    if (!(dw1 >= 0)) return {GearCondition::WheelDiameter, store(ext(d.z2) * ext(d.m)), twice_a};
    const long double friction = d.efficiency == Efficiency::Classical
                                     ? largest_friction / std::cos(ext(0.34906584f))
                                     : largest_friction;
    if (!(tan_gamma * friction < 1)) {
        return {GearCondition::SelfLocking, store(tan_gamma * friction), 1};
    }
    return {};
}

bool gear_data_ok(const Design& d, long double largest_friction) {
    return first_gear_fault(d, largest_friction).condition == GearCondition::None;
}

// The ratio test's deviation z2 / (z1 i_nom) - 1 must fit single
// precision (1E-45 as ratio or thread count overflows it).  Of the two
// forms, the one named is the one whose factor carries the quotient further
// from 1: the gear data with z2 / z1, or the operating data with i_nom.
InputFault ratio_fault(const Design& d) {
    const float deviation = store(ext(d.z2) / (ext(d.z1) * ext(d.i_nom)) - 1);
    if (std::isfinite(deviation)) return InputFault::None;
    const long double gear = std::fabs(std::log(ext(d.z2) / ext(d.z1)));
    const long double nominal = std::fabs(std::log(ext(d.i_nom)));
    return nominal > gear ? InputFault::OperatingData : InputFault::GearData;
}

}  // namespace

namespace rating_terms {

InputFault operating_data_fault(const Design& d) {
    if (!operating_data_ok(d)) return InputFault::OperatingData;
    if (!materials_ok(d)) return InputFault::Materials;
    return InputFault::None;
}

// Largest friction coefficient the friction law can give: it runs from 0.1
// at standstill towards mu_inf, whose lead-angle factor stays below 0.31616.
long double largest_friction(float mat_a, float a) {
    return std::max(ext(0.1f), ext(mat_a) / std::sqrt(ext(a)) * ext(0.31616f));
}

InputFault find_input_fault(const Design& d, InputFault inputs, long double largest_friction) {
    if (inputs != InputFault::None) return inputs;
    if (!gear_data_ok(d, largest_friction)) return InputFault::GearData;
    return ratio_fault(d);
}

}  // namespace rating_terms

InputFault find_input_fault(const Design& d) {
    const InputFault inputs = rating_terms::operating_data_fault(d);
    if (inputs != InputFault::None) return inputs;
    // The gear data need a positive centre distance before its root is taken.
    const long double friction =
        positive(d.a) ? rating_terms::largest_friction(rating_terms::friction_factor(d), d.a) : 0;
    return rating_terms::find_input_fault(d, inputs, friction);
}

GearDataFault find_gear_data_fault(const Design& d) {
    if (rating_terms::operating_data_fault(d) != InputFault::None) return {};
    const long double friction =
        positive(d.a) ? rating_terms::largest_friction(rating_terms::friction_factor(d), d.a) : 0;
    const GearDataFault f = first_gear_fault(d, friction);
    if (f.condition != GearCondition::None) return f;
    if (ratio_fault(d) == InputFault::GearData) return {GearCondition::Ratio, 0, 0};
    return {};
}

}  // namespace teklor
