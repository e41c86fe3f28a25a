// The AGMA rating of cylindrical worm gears from its published equations,
// as Budynas and Nisbett (Shigley's Mechanical Engineering Design, the
// chapter on worm gearing, "AGMA equation") and Childs (Mechanical Design
// Engineering Handbook, section 11.3) give them in US customary units:
//   W_t_all = C_s D_m^0.8 F_e C_m C_v                      [lbf, in]
//   C_s = 270 + 10.37 C^3                      C <= 3 in
//       sand cast:        1000 (D_m <= 2.5 in), 1190 - 477 log D_m
//       chill cast:       1000 (D_m <= 8 in),   1412 - 456 log D_m
//       centrifugal cast: 1000 (D_m <= 25 in),  1251 - 180 log D_m
//   C_m = 0.02 sqrt(-m_G^2 + 40 m_G - 76) + 0.46           m_G <= 20
//       = 0.0107 sqrt(-m_G^2 + 56 m_G + 5145)     20 < m_G <= 76
//       = 1.1483 - 0.00658 m_G                         m_G > 76
//   C_v = 0.659 exp(-0.0011 V_s)                   V_s < 700 ft/min
//       = 13.31 V_s^-0.571                   700 <= V_s <= 3000
//       = 65.52 V_s^-0.774                           V_s > 3000
//   f   = 0.15                                           V_s = 0
//       = 0.124 exp(-0.074 V_s^0.645)                    V_s <= 10
//       = 0.103 exp(-0.110 V_s^0.450) + 0.012            V_s > 10
//   eta = (cos phi_n - f tan lambda) / (cos phi_n + f cot lambda)
//   recommended worm mean diameter C^0.875 / 3 <= d_m <= C^0.875 / 1.6
// F_e is the wheel's face width, at most 0.67 d_m.  The quantities enter in
// SI and leave in SI, converted by the exact factors 25.4 mm/in,
// 4.4482216152605 N/lbf and 0.3048 m/ft inside each expression.

#include <algorithm>
#include <cmath>

#include "model/arith.h"
#include "rating/rating.h"

namespace teklor {

using namespace rating_arith;

namespace {

constexpr long double kMmPerInch = 25.4L;
constexpr long double kNewtonPerLbf = 4.4482216152605L;
constexpr long double kMetrePerFoot = 0.3048L;

// A sliding velocity in m/s as ft/min.
long double feet_per_minute(float v_s) {
    return ext(v_s) / kMetrePerFoot * 60;
}

long double inches(float mm) {
    return ext(mm) / kMmPerInch;
}

// The centre distance up to which the small-drive relation of C_s holds [in].
constexpr float kSmallCentreDistance = 3;
// The highest sliding velocity the velocity factor's relations cover [ft/min].
constexpr float kHighestSlidingVelocity = 6000;
// The ratio factor's relations hold above this ratio.
constexpr float kLowestRatio = 3;

// The lead angle at the worm's mean diameter, as its tangent.
long double mean_lead_tangent(const AgmaDrive& in) {
    return ext(in.lead) / (kPi * ext(in.d_m));
}

}  // namespace

float agma_friction(float v_s) {
    const long double v = feet_per_minute(v_s);
    if (!(v > 0)) return 0.15f;
    if (v <= 10) return store(ext(0.124f) * std::exp(-ext(0.074f) * std::pow(v, ext(0.645f))));
    return store(ext(0.103f) * std::exp(-ext(0.110f) * std::pow(v, ext(0.450f))) + ext(0.012f));
}

float agma_velocity_factor(float v_s) {
    const long double v = feet_per_minute(v_s);
    if (v < 700) return store(ext(0.659f) * std::exp(-ext(0.0011f) * v));
    if (v <= 3000) return store(ext(13.31f) * std::pow(v, -ext(0.571f)));
    return store(ext(65.52f) * std::pow(v, -ext(0.774f)));
}

float agma_ratio_factor(float m_G) {
    const long double m = ext(m_G);
    if (m <= 20) return store(ext(0.02f) * std::sqrt(-m * m + 40 * m - 76) + ext(0.46f));
    if (m <= 76) return store(ext(0.0107f) * std::sqrt(-m * m + 56 * m + 5145));
    return store(ext(1.1483f) - ext(0.00658f) * m);
}

float agma_materials_factor(float C, float D_m, int16_t casting) {
    if (inches(C) <= kSmallCentreDistance) {
        const long double c = inches(C);
        return store(270 + ext(10.37f) * c * c * c);
    }
    const long double d = inches(D_m);
    switch (casting) {
        case 2:  // chill cast
            return d <= 8 ? 1000 : store(1412 - 456 * std::log10(d));
        case 3:  // centrifugally cast
            return d <= 25 ? 1000 : store(1251 - 180 * std::log10(d));
        default:  // sand cast
            break;
    }
    return d <= ext(2.5f) ? 1000 : store(1190 - 477 * std::log10(d));
}

float agma_efficiency(float phi_n, long double tan_lambda, float f) {
    const long double c = std::cos(ext(phi_n));
    return store((c - ext(f) * tan_lambda) / (c + ext(f) / tan_lambda));
}

AgmaRating agma_rating(const AgmaDrive& in, AgmaParts parts) {
    AgmaRating r{};
    const long double tan_lambda = mean_lead_tangent(in);
    // v_s = pi d_m n_W / cos(lambda), 1 / cos from the tangent.
    r.v_s = store(kPi * ext(in.d_m) / 1000 * ext(in.n_W) * std::sqrt(1 + tan_lambda * tan_lambda));
    if (parts == AgmaParts::All) {
        r.f = agma_friction(r.v_s);
        r.eta = agma_efficiency(in.phi_n, tan_lambda, r.f);
    }
    r.C_s = agma_materials_factor(in.C, in.D_m, in.casting);
    r.C_m = agma_ratio_factor(in.m_G);
    r.C_v = agma_velocity_factor(r.v_s);
    r.F_e = std::min(in.F, store(ext(0.67f) * ext(in.d_m)));
    r.W_t_all = store(ext(r.C_s) * std::pow(inches(in.D_m), ext(0.8f)) * inches(r.F_e) *
                      ext(r.C_m) * ext(r.C_v) * kNewtonPerLbf);
    r.W_t = store(2000 * ext(in.T2) / ext(in.D_m));
    r.S_agma = store(ext(r.W_t_all) / ext(r.W_t));
    if (parts == AgmaParts::Safety) {
        r.fits = r.C_s > 0 && r.C_m > 0 && r.C_v > 0 && std::isfinite(r.S_agma) && r.W_t > 0;
        return r;
    }
    // The wheel's pitch-line velocity pi D_m n_W / m_G, the mesh's input
    // power being the output over the efficiency.
    r.P1_rated = store(ext(r.W_t_all) * kPi * ext(in.D_m) / 1000 * ext(in.n_W) / ext(in.m_G) /
                       ext(r.eta) / 1000);
    const long double c875 = std::pow(inches(in.C), 0.875L);
    const long double d = inches(in.d_m);
    r.note_diameter = d < c875 / 3 || d > c875 / ext(1.6f);
    r.note_ratio = !(in.m_G > kLowestRatio);
    r.note_speed = feet_per_minute(r.v_s) > kHighestSlidingVelocity;
    r.fits = r.C_s > 0 && r.C_m > 0 && r.C_v > 0 && r.eta > 0 && std::isfinite(r.W_t_all) &&
             std::isfinite(r.S_agma) && std::isfinite(r.P1_rated) && r.W_t > 0;
    return r;
}

void rate_agma(Design& d, AgmaParts parts) {
    const auto clear = [&d](int16_t reason) {
        d.agma_applies = false;
        d.agma_reason = reason;
        d.agma_v_s = d.agma_f = d.agma_eta = 0;
        d.C_s = d.C_m = d.C_v = d.F_e = d.W_t_all = d.W_t = d.S_agma = d.P1_rated = 0;
        d.agma_note_diameter = d.agma_note_ratio = d.agma_note_speed = false;
    };
    if (d.worm_mat != 1 || d.wheel_mat != 1) return clear(1);
    if (!d.thermal_valid) return clear(2);
    AgmaDrive in;
    in.C = d.a;
    // The worm rolls on its shifted diameter dw1 and the wheel on d2: their
    // mean is the centre distance.
    in.d_m = d.dw1;
    in.D_m = d.d2;
    in.F = d.b2;
    in.lead = d.pz1;
    in.m_G = d.i_act;
    // The normal pressure angle as the geometry stores it.
    in.phi_n = d.alpha_norm;
    in.n_W = d.n1;
    in.T2 = d.T2;
    in.casting = d.casting;
    const AgmaRating r = agma_rating(in, parts);
    if (!r.fits) return clear(3);
    d.agma_applies = true;
    d.agma_reason = 0;
    d.agma_v_s = r.v_s;
    d.agma_f = r.f;
    d.agma_eta = r.eta;
    d.C_s = r.C_s;
    d.C_m = r.C_m;
    d.C_v = r.C_v;
    d.F_e = r.F_e;
    d.W_t_all = r.W_t_all;
    d.W_t = r.W_t;
    d.S_agma = r.S_agma;
    d.P1_rated = r.P1_rated;
    d.agma_note_diameter = r.note_diameter;
    d.agma_note_ratio = r.note_ratio;
    d.agma_note_speed = r.note_speed;
}

namespace {

// The least ratio of the critical speed to the worm speed that goes
// without a note.
constexpr float kCriticalSpeedMargin = 1.5f;

}  // namespace

float worm_density(int16_t worm_mat) {
    return worm_mat == 3 ? 7200.0f : 7850.0f;
}

void rate_critical_speed(Design& d) {
    const float l = d.l1_given ? d.l1 : d.l_span;
    // E in N/mm², I in mm^4, A in mm², rho in kg/m³ and l in mm: the root
    // is in m²/s once E I / (rho A) is, the factor 10^6 turns 1/l² to 1/m².
    const long double area = kPi * ext(d.df1) * ext(d.df1) / 4;
    d.n_crit =
        store(kPi / (2 * ext(l) * ext(l)) * 1.0e6L *
              std::sqrt(ext(d.E_shaft) * ext(d.I_root) / (ext(worm_density(d.worm_mat)) * area)));
    d.n_crit_ratio = store(ext(d.n_crit) / ext(d.n1));
    if (!std::isfinite(d.n_crit) || !std::isfinite(d.n_crit_ratio)) d.n_crit = d.n_crit_ratio = 0;
    d.n_crit_near = d.n_crit_ratio < kCriticalSpeedMargin;
}

}  // namespace teklor
