// Strength ratings of the mesh: surface load capacity and tooth root of the
// wheel, stiffness of the worm shaft.

#include <cmath>

#include "model/arith.h"
#include "model/reference.h"
#include "rating/rating.h"
#include "rating/results.h"

namespace teklor {

using namespace rating_arith;
using namespace rating_results;

namespace {

// Modulus of elasticity of the worm shaft, the same for every worm material.
constexpr float kShaftModulus = 206010;

// Without a valid heat balance there is no load to rate; a result that
// overflows single precision (inputs of extreme magnitude) is no rating
// either.  Both leave the results of the rating at 0, its safety included.
template <std::size_t N>
void rate_guarded(Design& d, void (*rate)(Design&), const Field (&results)[N]) {
    if (d.thermal_valid) rate(d);
    if (!d.thermal_valid || !all_finite(d, results)) clear_all(d, results);
}

void compute_surface(Design& d) {
    d.n2 = store(ext(d.n1) * ext(d.z1) / ext(d.z2));
    d.T2 = store((1000 * ext(d.P2) / 2) / (ext(d.n2) * kPi));
    // T2 in N m over a lever in mm.
    d.F_t2 = store(1000 / (ext(d.a) - ext(d.d1) / 2) * ext(d.T2));
    d.f_q = store(std::sqrt(10 / ext(d.q)));
    d.f_gamma = store(ext(0.2732f) * std::pow(15.0L, -std::tan(ext(d.gamma))) + ext(0.2768f));
    d.p_eq =
        store(ext(d.F_t2) / ((2 * ext(d.a) - ext(d.d1)) * ext(d.f_q) * ext(d.f_gamma) * ext(d.b2)));
    d.f_v = store(2 / (std::pow(ext(d.v_s), ext(0.85f)) + 2));
    d.f_life = store(std::pow(12000 / ext(d.life_h), ext(0.33333334f)));
    const float mat_b = reference_data().mat_b[d.worm_mat][d.wheel_mat];
    d.p_perm = store(ext(mat_b) * ext(d.f_v) * ext(d.f_life));
    d.S_f = store(ext(d.p_perm) / ext(d.p_eq));
}

void compute_root(Design& d) {
    // Force per unit of face width and normal module.
    d.sigma_b = store(ext(d.F_t2) / (std::cos(ext(d.gamma)) * ext(3.45f) * ext(d.m) * ext(d.b2)));
    // The rating takes the ZN/ZI row of the permitted stresses for every
    // flank form.
    const float sigma_b_perm = reference_data().mat_c[2][d.wheel_mat];
    d.S_b = store(ext(sigma_b_perm) / ext(d.sigma_b));
}

void compute_deflection(Design& d) {
    d.T1 = store((1000 * ext(d.P1) / 2) / (ext(d.n1) * kPi));
    d.F_t1 = store(2000 * ext(d.T1) / ext(d.d1));
    d.F_r = store(std::tan(ext(d.alpha_n)) * ext(d.F_t2));
    d.I_root = store(std::pow(ext(d.df1), 4.0L) * kPi / 64);
    d.E_shaft = kShaftModulus;
    d.F_res = store(std::sqrt(ext(d.F_r) * ext(d.F_r) + ext(d.F_t1) * ext(d.F_t1)));
    // Shaft on two bearings, resultant force at mid-span: deflection
    // defl_coef * l^3 at a span l.
    d.defl_coef = store(ext(d.F_res) / (48 * ext(d.I_root) * ext(d.E_shaft)));
    d.f_perm = store(ext(d.d1) / 1000);
    d.f_max = d.f_perm;
    d.l_max = store(std::pow(ext(d.f_perm) / ext(d.defl_coef), ext(0.33333334f)));
    // The bearings take up end moments that give back part of the deflection.
    d.M_end = store(ext(d.l_span) * ext(d.F_res) / 16);
    d.f_end =
        store(ext(d.M_end) / (8 * ext(d.I_root) * ext(d.E_shaft)) * ext(d.l_span) * ext(d.l_span));
    d.f_d = store(std::pow(ext(d.l_span), 3.0L) * ext(d.defl_coef) - ext(d.f_end));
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

}  // namespace

void rate_surface(Design& d) {
    rate_guarded(d, compute_surface, kSurface);
}
void rate_root(Design& d) {
    rate_guarded(d, compute_root, kRoot);
}
void rate_deflection(Design& d) {
    rate_guarded(d, compute_deflection, kDeflection);
}

}  // namespace teklor
