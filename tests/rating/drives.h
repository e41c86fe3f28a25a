// Shared pieces of the rating tests: the default drive and the comparison
// of a stored result with a figure printed to a given number of digits.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "model/default_drive.h"
#include "model/design.h"
#include "rating/rating.h"

namespace teklor::test {

// The five gear data of a drive.
struct GearData {
    float a, z1, z2, q, m;
};

inline void set_gear_data(Design& d, const GearData& g) {
    d.a = g.a;
    d.z1 = g.z1;
    d.z2 = g.z2;
    d.q = g.q;
    d.m = g.m;
}

// A stored result and the figure it should show.
struct Figure {
    const char* name;
    float Design::*field;
    const char* printed;
};

// Half a unit of the last digit of a printed figure.
inline double half_unit(const char* printed) {
    const char* point = std::strchr(printed, '.');
    const int decimals = point ? static_cast<int>(std::strlen(point + 1)) : 0;
    return 0.5 * std::pow(10.0, -decimals);
}

// The value agrees with the figure in every printed digit.
inline void expect_figures(const Design& d, std::initializer_list<Figure> figures) {
    for (const Figure& f : figures) {
        EXPECT_NEAR(d.*f.field, std::strtod(f.printed, nullptr), half_unit(f.printed))
            << f.name << " should read " << f.printed;
    }
}

// Every result field that the ratings write.
inline constexpr std::pair<const char*, float Design::*> kResults[] = {
#define TEKLOR_RESULT(f) \
    { #f, &Design::f }
    TEKLOR_RESULT(gamma),      TEKLOR_RESULT(alpha_n),
    TEKLOR_RESULT(a0),         TEKLOR_RESULT(x),
    TEKLOR_RESULT(d1),         TEKLOR_RESULT(dw1),
    TEKLOR_RESULT(da1),        TEKLOR_RESULT(df1),
    TEKLOR_RESULT(pz1),        TEKLOR_RESULT(d2),
    TEKLOR_RESULT(dw2),        TEKLOR_RESULT(da2),
    TEKLOR_RESULT(df2),        TEKLOR_RESULT(dae2),
    TEKLOR_RESULT(b2),         TEKLOR_RESULT(b1),
    TEKLOR_RESULT(l_span),     TEKLOR_RESULT(rk2),
    TEKLOR_RESULT(v_s),        TEKLOR_RESULT(nu40),
    TEKLOR_RESULT(visc_exp),   TEKLOR_RESULT(nu_oil),
    TEKLOR_RESULT(f_mu_gamma), TEKLOR_RESULT(mu_inf),
    TEKLOR_RESULT(mu_exp),     TEKLOR_RESULT(mu_0),
    TEKLOR_RESULT(mu),         TEKLOR_RESULT(f_cool),
    TEKLOR_RESULT(k_heat),     TEKLOR_RESULT(tan_gamma),
    TEKLOR_RESULT(eta_z),      TEKLOR_RESULT(r_tooth),
    TEKLOR_RESULT(r_bearing),  TEKLOR_RESULT(eta_zb),
    TEKLOR_RESULT(c_idle),     TEKLOR_RESULT(f_temp),
    TEKLOR_RESULT(P_idle),     TEKLOR_RESULT(eta_idle),
    TEKLOR_RESULT(eta),        TEKLOR_RESULT(P2),
    TEKLOR_RESULT(P_tooth),    TEKLOR_RESULT(P_bearing),
    TEKLOR_RESULT(P_loss),     TEKLOR_RESULT(dtheta),
    TEKLOR_RESULT(theta_oil),  TEKLOR_RESULT(theta_oil_prev),
    TEKLOR_RESULT(S_T),        TEKLOR_RESULT(n2),
    TEKLOR_RESULT(T2),         TEKLOR_RESULT(F_t2),
    TEKLOR_RESULT(f_q),        TEKLOR_RESULT(f_gamma),
    TEKLOR_RESULT(p_eq),       TEKLOR_RESULT(f_v),
    TEKLOR_RESULT(f_life),     TEKLOR_RESULT(p_perm),
    TEKLOR_RESULT(S_f),        TEKLOR_RESULT(sigma_b),
    TEKLOR_RESULT(S_b),        TEKLOR_RESULT(T1),
    TEKLOR_RESULT(F_t1),       TEKLOR_RESULT(F_r),
    TEKLOR_RESULT(I_root),     TEKLOR_RESULT(E_shaft),
    TEKLOR_RESULT(F_res),      TEKLOR_RESULT(defl_coef),
    TEKLOR_RESULT(f_perm),     TEKLOR_RESULT(l_max),
    TEKLOR_RESULT(f_max),      TEKLOR_RESULT(M_end),
    TEKLOR_RESULT(f_end),      TEKLOR_RESULT(f_d),
    TEKLOR_RESULT(S_d_max),    TEKLOR_RESULT(S_d),
#undef TEKLOR_RESULT
};

// No result is NaN or infinite.
inline void expect_results_finite(const Design& d, const std::string& context) {
    for (const auto& [name, field] : kResults) {
        EXPECT_TRUE(std::isfinite(d.*field)) << name << " = " << d.*field << " (" << context << ")";
    }
}

}  // namespace teklor::test
