// Strength ratings of the mesh: surface load capacity and tooth root of the
// wheel, stiffness of the worm shaft.

#include <cmath>

#include "model/arith.h"
#include "model/reference.h"
#include "rating/exp2_log2.h"
#include "rating/rating.h"
#include "rating/results.h"
#include "rating/terms.h"

namespace teklor {

using namespace rating_arith;
using namespace rating_results;

namespace {

// Modulus of elasticity of the worm shaft, the same for every worm material.
constexpr float kShaftModulus = 206010;

// Without a valid heat balance there is no load to rate; a result that
// overflows single precision (inputs of extreme magnitude) is no rating
// either.  Both leave the results of the rating at 0, its safety included.
template <class Rate>
void rate_guarded(Design& d, const Rate& rate, Guard guard) {
    const std::span<const Field> results = guarded_fields(guard);
    if (d.thermal_valid) rate();
    if (!d.thermal_valid || !all_finite(d, results)) clear_all(d, results);
}

}  // namespace

namespace rating_terms {

float quotient_factor(float q) {
    return store(std::sqrt(10 / ext(q)));
}

float surface_lead_factor(long double tan_gamma, Powers powers) {
    return stored_power(15.0L, -tan_gamma, powers,
                        [](long double p) { return store(ext(0.2732f) * p + ext(0.2768f)); });
}

float life_factor(float life_h, Powers powers) {
    return stored_power(12000 / ext(life_h), ext(0.33333334f), powers,
                        [](long double p) { return store(p); });
}

float surface_pressure_limit(const Design& d) {
    return reference_data().mat_b[d.worm_mat][d.wheel_mat];
}

SurfaceTerms surface_terms(const Design& d) {
    return {quotient_factor(d.q), surface_lead_factor(std::tan(ext(d.gamma)), Powers::ByPow),
            life_factor(d.life_h, Powers::ByPow), surface_pressure_limit(d)};
}

void compute_surface(Design& d, const SurfaceTerms& t, Powers powers) {
    d.n2 = store(ext(d.n1) * ext(d.z1) / ext(d.z2));
    d.T2 = store((1000 * ext(d.P2) / 2) / (ext(d.n2) * kPi));
    // T2 in N m over a lever in mm.
    d.F_t2 = store(1000 / (ext(d.a) - ext(d.d1) / 2) * ext(d.T2));
    d.f_q = t.f_q;
    d.f_gamma = t.f_gamma;
    d.p_eq =
        store(ext(d.F_t2) / ((2 * ext(d.a) - ext(d.d1)) * ext(d.f_q) * ext(d.f_gamma) * ext(d.b2)));
    // The faster power is proven for every positive finite speed.
    const bool proven = powers == Powers::Proven && std::isfinite(d.v_s) && d.v_s > 0;
    d.f_v = proven ? speed_factor_by_exp2(d.v_s) : speed_factor_by_pow(d.v_s);
    d.f_life = t.f_life;
    d.p_perm = store(ext(t.p_limit) * ext(d.f_v) * ext(d.f_life));
    d.S_f = store(ext(d.p_perm) / ext(d.p_eq));
}

long double root_section(long double cos_gamma, float m, float b2) {
    return cos_gamma * ext(3.45f) * ext(m) * ext(b2);
}

float root_stress_limit(const Design& d) {
    // The rating takes the ZN/ZI row of the permitted stresses for every
    // flank form.
    return reference_data().mat_c[2][d.wheel_mat];
}

RootTerms root_terms(const Design& d) {
    return {root_section(std::cos(ext(d.gamma)), d.m, d.b2), root_stress_limit(d)};
}

void compute_root(Design& d, const RootTerms& t) {
    // Force per unit of face width and normal module.
    d.sigma_b = store(ext(d.F_t2) / t.section);
    d.S_b = store(ext(t.sigma_b_perm) / ext(d.sigma_b));
}

float worm_torque(float P1, float n1) {
    return store((1000 * ext(P1) / 2) / (ext(n1) * kPi));
}

float worm_force(float T1, float d1) {
    return store(2000 * ext(T1) / ext(d1));
}

float root_moment(float df1, Powers powers) {
    return stored_power(ext(df1), 4.0L, powers, [](long double p) { return store(p * kPi / 64); });
}

long double deflection_stiffness(float I_root) {
    return 48 * ext(I_root) * ext(kShaftModulus);
}

long double end_moment_stiffness(float I_root) {
    return 8 * ext(I_root) * ext(kShaftModulus);
}

float permitted_deflection(float d1) {
    return store(ext(d1) / 1000);
}

DeflectionTerms deflection_terms(const Design& d) {
    DeflectionTerms t;
    t.T1 = worm_torque(d.P1, d.n1);
    t.F_t1 = worm_force(t.T1, d.d1);
    t.tan_alpha_n = std::tan(ext(d.alpha_n));
    t.I_root = root_moment(d.df1, Powers::ByPow);
    t.stiffness = deflection_stiffness(t.I_root);
    t.end_stiffness = end_moment_stiffness(t.I_root);
    t.f_perm = permitted_deflection(d.d1);
    return t;
}

void compute_deflection(Design& d, const DeflectionTerms& t, Powers powers) {
    d.T1 = t.T1;
    d.F_t1 = t.F_t1;
    d.F_r = store(t.tan_alpha_n * ext(d.F_t2));
    d.I_root = t.I_root;
    d.E_shaft = kShaftModulus;
    d.F_res = store(std::sqrt(ext(d.F_r) * ext(d.F_r) + ext(d.F_t1) * ext(d.F_t1)));
    // Shaft on two bearings, resultant force at mid-span: deflection
    // defl_coef * l^3 at a span l.
    d.defl_coef = store(ext(d.F_res) / t.stiffness);
    d.f_perm = t.f_perm;
    d.f_max = d.f_perm;
    d.l_max = stored_power(ext(d.f_perm) / ext(d.defl_coef), ext(0.33333334f), powers,
                           [](long double p) { return store(p); });
    // The bearings take up end moments that give back part of the deflection.
    d.M_end = store(ext(d.l_span) * ext(d.F_res) / 16);
    d.f_end = store(ext(d.M_end) / t.end_stiffness * ext(d.l_span) * ext(d.l_span));
    const float defl_coef = d.defl_coef, f_end = d.f_end;
    d.f_d = stored_power(ext(d.l_span), 3.0L, powers, [defl_coef, f_end](long double p) {
        return store(p * ext(defl_coef) - ext(f_end));
    });
    d.S_d_max = store(ext(d.f_perm) / ext(d.f_d));
    // Admissible spans run from l_span to l_max; without such a range the
    // values at l_span are reported.
    d.S_d = 1;
    if (d.l_max < d.l_span) {
        d.S_d = d.S_d_max;
        d.l_max = d.l_span;
        d.f_max = d.f_d;
    }
}

float speed_factor_by_pow(float v_s) {
    return store(2 / (std::pow(ext(v_s), ext(0.85f)) + 2));
}

float speed_factor_by_exp2(float v_s) {
    return store(2 / (inline_exp2(ext(0.85f) * inline_log2(ext(v_s))) + 2));
}

void rate_surface(Design& d, const SurfaceTerms& t, Powers powers) {
    rate_guarded(
        d, [&] { compute_surface(d, t, powers); }, Guard::Surface);
}
void rate_root(Design& d, const RootTerms& t) {
    // The permitted stresses are table values, set whatever the load: the
    // rating's own, and that of the chosen flank form's row, which the load
    // capacity screen shows.
    d.sigma_b_perm = root_stress_limit(d);
    d.sigma_b_perm_form = reference_data().mat_c[d.flank_form][d.wheel_mat];
    rate_guarded(
        d, [&] { compute_root(d, t); }, Guard::Root);
}
void rate_deflection(Design& d, const DeflectionTerms& t, Powers powers) {
    rate_guarded(
        d, [&] { compute_deflection(d, t, powers); }, Guard::Deflection);
}

}  // namespace rating_terms

// Without a valid balance the terms are not needed.
void rate_surface(Design& d) {
    rating_terms::rate_surface(
        d, d.thermal_valid ? rating_terms::surface_terms(d) : rating_terms::SurfaceTerms{},
        rating_terms::Powers::ByPow);
}
void rate_root(Design& d) {
    rating_terms::rate_root(
        d, d.thermal_valid ? rating_terms::root_terms(d) : rating_terms::RootTerms{});
}
void rate_deflection(Design& d) {
    rating_terms::rate_deflection(
        d, d.thermal_valid ? rating_terms::deflection_terms(d) : rating_terms::DeflectionTerms{},
        rating_terms::Powers::ByPow);
}

}  // namespace teklor
