// Bearing loads of the two shafts and the worm's deflection at its real
// bearing span, from the mesh forces of the strength ratings.  Each shaft is
// a beam on two bearings A and B with the mesh at mid-span; one of them, the
// located bearing, takes the axial force.  The axial force acts at the
// pitch radius, so in the plane of the radial and axial forces its moment
// F_ax d / 2 is balanced by a couple of the two reactions:
//   F_A,r = F_r / 2 + F_ax (d / 2) / l,   F_B,r = F_r / 2 - F_ax (d / 2) / l,
// while in the tangential plane each bearing takes half the tangential
// force.  The radial load of a bearing is the resultant of its reactions in
// the two planes.  On the worm the axial force is the wheel's tangential
// force F_t2, on the wheel the worm's tangential force F_t1.

#include <cmath>
#include <span>

#include "model/arith.h"
#include "rating/rating.h"
#include "rating/results.h"

namespace teklor {

using namespace rating_arith;
using namespace rating_results;

namespace {

struct ShaftLoads {
    float Design::*axial;
    float Design::*a_radial;
    float Design::*b_radial;
    float Design::*tangential;
    float Design::*a_load;
    float Design::*b_load;
};

// One shaft: the axial force F_ax at the pitch diameter dia, the radial
// force F_r and the tangential force F_t at mid-span of the span l.
void shaft_loads(Design& d, const ShaftLoads& s, float F_ax, float F_t, float dia, float l) {
    d.*s.axial = F_ax;
    d.*s.a_radial = store(ext(d.F_r) / 2 + ext(F_ax) * (ext(dia) / 2) / ext(l));
    d.*s.b_radial = store(ext(d.F_r) / 2 - ext(F_ax) * (ext(dia) / 2) / ext(l));
    d.*s.tangential = store(ext(F_t) / 2);
    const long double t = ext(d.*s.tangential);
    d.*s.a_load = store(std::sqrt(ext(d.*s.a_radial) * ext(d.*s.a_radial) + t * t));
    d.*s.b_load = store(std::sqrt(ext(d.*s.b_radial) * ext(d.*s.b_radial) + t * t));
}

void worm_shaft(Design& d) {
    shaft_loads(d,
                {&Design::F_ax1, &Design::F_A1r, &Design::F_B1r, &Design::F_1t, &Design::F_A1,
                 &Design::F_B1},
                d.F_t2, d.F_t1, d.d1, d.l1);
    const SpanDeflection at = worm_deflection_at(d, d.l1);
    d.f_d_l1 = at.f_d;
    d.S_d_l1 = at.S_d;
}

void wheel_shaft(Design& d) {
    shaft_loads(d,
                {&Design::F_ax2, &Design::F_A2r, &Design::F_B2r, &Design::F_2t, &Design::F_A2,
                 &Design::F_B2},
                d.F_t1, d.F_t2, d.d2, d.l2);
}

// Like the strength ratings: without a valid heat balance there is no load,
// and a result beyond single precision is no rating; both leave 0.
void rate_shaft(Design& d, void (*rate)(Design&), Guard guard) {
    const std::span<const Field> results = guarded_fields(guard);
    if (d.thermal_valid) rate(d);
    if (!d.thermal_valid || !all_finite(d, results)) clear_all(d, results);
}

bool usable(float span) {
    return std::isfinite(span) && span > 0;
}

}  // namespace

SpanDeflection worm_deflection_at(const Design& d, float l) {
    // The deflection rating's beam at the span l: the force at mid-span
    // deflects it by defl_coef l^3, the end moments take back 3/8 of that.
    SpanDeflection at{};
    at.f_d = store(0.625L * ext(d.defl_coef) * std::pow(ext(l), 3.0L));
    at.S_d = store(ext(d.f_perm) / ext(at.f_d));
    return at;
}

namespace {

// The spans given, in the order l1, l2, each with the least its shaft's
// geometry allows, and the first that fails: not positive always, below
// its least where asked.
SpanFault first_span_fault(const Design& d, bool below_least) {
    const struct {
        bool given;
        float Design::*span;
        float least;
    } spans[] = {{d.l1_given, &Design::l1, d.l_span}, {d.l2_given, &Design::l2, d.b2}};
    for (const auto& s : spans) {
        if (!s.given) continue;
        if (!usable(d.*s.span)) return {SpanFault::Kind::NotPositive, s.span, s.least};
        if (below_least && d.*s.span < s.least)
            return {SpanFault::Kind::BelowLeast, s.span, s.least};
    }
    return {};
}

}  // namespace

SpanFault find_span_fault(const Design& d) {
    return first_span_fault(d, true);
}

SpanFault find_unusable_span(const Design& d) {
    return first_span_fault(d, false);
}

void rate_bearing_loads(Design& d) {
    if (d.l1_given) rate_shaft(d, worm_shaft, Guard::WormShaft);
    if (d.l2_given) rate_shaft(d, wheel_shaft, Guard::WheelShaft);
}

}  // namespace teklor
