// The result fields each rating writes, and the guards that keep NaN and
// infinity out of them.
#pragma once

#include <cmath>
#include <cstddef>

#include "model/design.h"

namespace teklor::rating_results {

using Field = float Design::*;

inline constexpr Field kGeometry[] = {
    &Design::gamma, &Design::alpha_n, &Design::a0,  &Design::x,    &Design::d1,
    &Design::dw1,   &Design::da1,     &Design::df1, &Design::pz1,  &Design::d2,
    &Design::dw2,   &Design::da2,     &Design::df2, &Design::dae2, &Design::b2,
    &Design::b1,    &Design::l_span,  &Design::rk2, &Design::px1,  &Design::i_act,
};

inline constexpr Field kFriction[] = {
    &Design::v_s,    &Design::nu40,   &Design::visc_exp, &Design::nu_oil, &Design::f_mu_gamma,
    &Design::mu_inf, &Design::mu_exp, &Design::mu_0,     &Design::mu,
};

inline constexpr Field kBalance[] = {
    &Design::nu_oil,    &Design::f_cool,    &Design::k_heat, &Design::tan_gamma, &Design::eta_z,
    &Design::r_tooth,   &Design::r_bearing, &Design::eta_zb, &Design::c_idle,    &Design::f_temp,
    &Design::P_idle,    &Design::eta_idle,  &Design::eta,    &Design::P2,        &Design::P_tooth,
    &Design::P_bearing, &Design::P_loss,    &Design::dtheta, &Design::S_T,
};

inline constexpr Field kSurface[] = {
    &Design::n2,   &Design::T2,  &Design::F_t2,   &Design::f_q,    &Design::f_gamma,
    &Design::p_eq, &Design::f_v, &Design::f_life, &Design::p_perm, &Design::S_f,
};

inline constexpr Field kRoot[] = {&Design::sigma_b, &Design::S_b};

inline constexpr Field kDeflection[] = {
    &Design::T1,    &Design::F_t1,      &Design::F_r,    &Design::I_root,  &Design::E_shaft,
    &Design::F_res, &Design::defl_coef, &Design::f_perm, &Design::l_max,   &Design::f_max,
    &Design::M_end, &Design::f_end,     &Design::f_d,    &Design::S_d_max, &Design::S_d,
};

template <std::size_t N>
bool all_finite(const Design& d, const Field (&fields)[N]) {
    for (Field f : fields) {
        if (!std::isfinite(d.*f)) return false;
    }
    return true;
}

template <std::size_t N>
void clear_non_finite(Design& d, const Field (&fields)[N]) {
    for (Field f : fields) {
        if (!std::isfinite(d.*f)) d.*f = 0;
    }
}

template <std::size_t N>
void clear_all(Design& d, const Field (&fields)[N]) {
    for (Field f : fields) d.*f = 0;
}

}  // namespace teklor::rating_results
