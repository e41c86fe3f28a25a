// Refusal of data the ratings are undefined for, before any of them runs.
//
// Within the ranges of the forms every divisor and every root of the ratings
// is positive except for two gear-data combinations:
//   a - d1/2 <= 0   (z2/2 + x under the root of the bearing span, the lever
//                    of the wheel force, 2a - d1 of the surface pressure);
//   dw1 < 0         (d2 > 2a: a negative sliding velocity under the
//                    fractional powers of the friction and velocity laws).
// Outside the ranges, which only Esc lets values past, zero or negative
// speeds, powers, lives, tooth counts, quotients (q <= 2.4 leaves no root
// diameter) and modules become divisors or bases of fractional powers,
// z1/q of 10 and more makes the mesh self-locking (tooth efficiency <= 0),
// and very large values overflow single precision; such values are refused
// as a whole.

#include <cmath>

#include "rating/arith.h"
#include "rating/rating.h"
#include "rating/reference.h"

namespace teklor {

using namespace rating_arith;

namespace {

// Within [lo, hi]; false for NaN as well.
bool within(float v, float lo, float hi) {
    return v >= lo && v <= hi;
}
bool valid_choice(int16_t v) {
    return v >= 1 && v <= 3;
}

bool operating_data_ok(const Design& d) {
    return within(d.P1, 0.1f, 500) && within(d.n1, 0.1f, 200) && within(d.i_nom, 7, 100) &&
           within(d.life_h, 100, 500000) && within(d.theta_max, 20, 95) &&
           within(d.theta_amb, -20, d.theta_max) && std::isfinite(d.k_cool) && d.k_cool >= 0;
}

bool materials_ok(const Design& d) {
    return valid_choice(d.worm_mat) && valid_choice(d.wheel_mat) && valid_choice(d.flank_form);
}

bool gear_data_ok(const Design& d) {
    const ReferenceData& ref = reference_data();
    const float a_max = ref.std_a[static_cast<int>(ref.std_a_n)];
    if (!within(d.a, ref.std_a[1], a_max) || !within(d.z1, 1, 10) || !within(d.z2, 29, 200) ||
        !within(d.q, 6.3f, 25) || !within(d.m, 1, 25)) {
        return false;
    }
    // The same rounded values that calc_geometry stores.
    const float d1 = reference_diameter(d.q, d.m);
    const float x = shift_coefficient(d.a, elementary_centre_distance(d.q, d.z2, d.m), d.m);
    const float dw1 = rolling_diameter(x, d.q, d.m);
    return ext(d.a) - ext(d1) / 2 > 0 && ext(d.z2) / 2 + ext(x) >= 0 && dw1 >= 0;
}

}  // namespace

InputFault find_input_fault(const Design& d) {
    if (!operating_data_ok(d)) return InputFault::OperatingData;
    if (!materials_ok(d)) return InputFault::Materials;
    if (!gear_data_ok(d)) return InputFault::GearData;
    return InputFault::None;
}

bool rate_all(Design& d) {
    if (find_input_fault(d) != InputFault::None) return false;
    calc_geometry(d);
    calc_friction(d);
    rate_thermal(d);
    rate_surface(d);
    rate_root(d);
    rate_deflection(d);
    return d.thermal_valid;
}

}  // namespace teklor
