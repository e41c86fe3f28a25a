// The terms of each rating that depend on fewer things than the whole drive,
// and the ratings written as functions of them.  A rating computes its terms
// afresh from the record (the plain functions of rating.h), or takes them
// from a RatingCache that computed them once for every drive sharing them;
// both give the very same long double or float, since each term is computed
// by one function here, the same expression in the same order.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "model/design.h"
#include "rating/rating.h"

namespace teklor::rating_terms {

// ---- powers ---------------------------------------------------------------

// How a rating raises its powers: always by powl (the plain ratings, the
// reference), or by exp2l of the exponent times log2l wherever that is
// proven to store the float powl's form stores (the cached ratings).
enum class Powers : bool { ByPow, Proven };

// x^y by exp2l(y log2l(x)), widened by its bound of error to an interval
// that holds powl's result as well (the bound is derived in powers.cpp);
// false where the bound is not proven (a base that is not positive and
// finite, an exponent that leaves the normal range, another long double).
bool power_interval(long double x, long double y, long double& low, long double& high);

// How often the cached ratings' powers took each way in this thread, for
// the benchmarks' account of the fallbacks.
struct PowerCounts {
    uint64_t by_exp2 = 0, fallbacks = 0;
};
PowerCounts& power_counts();

// The float that use stores from x^y.  use must be monotonic in the power
// (a rounded product, sum or quotient with fixed operands and the rounding
// to float are): then where both ends of the interval give one float, every
// power between them gives it too, powl's included.  Where they do not, the
// power lies too near a point where the stored float changes, and powl
// decides, as it does for Powers::ByPow.
template <class Use>
float stored_power(long double x, long double y, Powers powers, const Use& use) {
    long double low = 0, high = 0;
    if (powers == Powers::Proven && power_interval(x, y, low, high)) {
        const float at_low = use(low);
        const float at_high = use(high);
        if (std::bit_cast<uint32_t>(at_low) == std::bit_cast<uint32_t>(at_high)) {
            ++power_counts().by_exp2;
            return at_low;
        }
        ++power_counts().fallbacks;
    }
    return use(std::pow(x, y));
}

// ---- the terms, each by what it depends on --------------------------------

// Lead angle gamma = atan(z1 / q); profile angle alpha_n, 20° in the axial
// section (ZA) or in the normal section (ZN, ZI).
float lead_angle(float z1, float q);
float profile_angle(float gamma, int16_t flank_form);
// Normal pressure angle alpha_norm: 20° for ZN and ZI, atan(tan 20° cos
// gamma) for ZA.
float normal_pressure_angle(float gamma, int16_t flank_form);
// Worm tip and root diameter, wheel face width of one quotient and module.
float tip_diameter(float q, float m);
float root_diameter(float q, float m);
float face_width(float q, float m);

// Friction: the lead-angle factor from tan(gamma) unrounded, the limit
// friction coefficient from mat_a / sqrt(a) and that factor, its exponent.
float friction_lead_factor(long double tan_gamma, Powers powers);
long double friction_of_centre_distance(float mat_a, float a);
float limit_friction(long double of_centre_distance, float f_mu_gamma);
float friction_exponent(float mu_inf);
// The material pair's friction factor.
float friction_factor(const Design& d);

// Heat balance: cooling factor, heat given off per degree, (a/100)^0.44 of
// the bearing loss, (0.06 n1)^(4/3) and the idle loss coefficient, the
// temperature factor.
float cooling_factor(float n1, float k_cool, Powers powers);
float heat_dissipation(float f_cool, float a, Powers powers);
// The bearing loss's power by powl, or (Proven) at a standard centre
// distance from a table of those very powers made once.
long double bearing_size(float a, Powers powers);
long double idle_speed(float n1);
float idle_coefficient(float a, long double idle_speed, Powers powers);
float temperature_factor(float n1);

// Surface: quotient, lead-angle and life factors, permitted pressure of the
// material pair.
float quotient_factor(float q);
float surface_lead_factor(long double tan_gamma, Powers powers);
float life_factor(float life_h, Powers powers);
float surface_pressure_limit(const Design& d);
// Root: cos(gamma) 3.45 m b2, the section the wheel force is taken over;
// the permitted root stress of the rating.
long double root_section(long double cos_gamma, float m, float b2);
float root_stress_limit(const Design& d);
// Deflection: worm torque, worm force, second moment of the root section,
// 48 I E and 8 I E of the mid-span deflection and of the end moments,
// permitted deflection.
float worm_torque(float P1, float n1);
float worm_force(float T1, float d1);
float root_moment(float df1, Powers powers);
long double deflection_stiffness(float I_root);
long double end_moment_stiffness(float I_root);
float permitted_deflection(float d1);

// ---- the ratings, as functions of their terms -----------------------------

struct GeometryTerms {
    float gamma, alpha_n, alpha_norm, d1, da1, df1, b2;
};
GeometryTerms geometry_terms(const Design& d);
void calc_geometry(Design& d, const GeometryTerms& t);

// The viscosity law (40 / theta)^visc_exp 1.12 nu40 for theta > 0, with the
// power as powl computes it, and with the power as exp2 of visc_exp log2,
// which takes a fraction of the time and gives the same float for both oils
// the ratings choose at every positive single-precision temperature
// (tools/power_proof.cpp checks every one of them).
float viscosity_by_pow(float theta, float nu40, float visc_exp);
float viscosity_by_exp2(float theta, float nu40, float visc_exp);
// Whether the faster power is proven for an oil: 150 mm²/s with 2.75, or 68
// with 2.47.
bool exp2_proven(float nu40, float visc_exp);
// The same law for those two oils from tables of powers made once and a
// short series, at the temperatures viscosity_table_covers (1/16 °C up to
// 4096 °C), where it gives the float of viscosity_by_pow at every one
// (tools/power_proof.cpp checks every one of them).
bool viscosity_table_covers(float theta);
float viscosity_by_table(float theta, float nu40, float visc_exp);

// The viscosity of the chosen oil at an oil temperature.  A memo keeps the
// last value of each oil, so that a temperature the previous balance has
// just reached is not raised to its power again.
class ViscosityMemo {
  public:
    float at(float theta, float nu40, float visc_exp);

  private:
    struct Slot {
        bool used = false;
        float theta = 0, nu40 = 0, visc_exp = 0, nu = 0;
    };
    Slot slots_[2];
};
// Without a memo (null) every viscosity is computed.
float viscosity(float theta, float nu40, float visc_exp, ViscosityMemo* memo);

struct FrictionTerms {
    long double cos_gamma;
    float f_mu_gamma, mu_inf, mu_exp;
};
FrictionTerms friction_terms(const Design& d);
void calc_friction(Design& d, const FrictionTerms& t, ViscosityMemo* memo, Powers powers);

// The friction angle atan(mu / cos alpha) of a friction coefficient, with
// the cosine of the profile angle it is taken over.
float friction_angle(float mu, long double cos_alpha);
// The cosine of the angle the friction angle is taken over: of alpha_norm
// for the classical relation, of the axial alpha_n for the earlier one.
long double friction_cosine(const Design& d);

// The friction angle rho_z = atan(mu / cos alpha) and the tooth efficiency
// tan(gamma) / tan(gamma + rho_z) of the classical relation, tan_gamma the
// C library's tangent of gamma: by atanl and tanl (Powers::ByPow), or by
// series wherever their bound of error shows the float those store
// (Powers::Proven; classical_efficiency.cpp derives the bound).
struct ClassicalEfficiency {
    float rho_z, eta_z;
};
ClassicalEfficiency classical_efficiency(float gamma, long double tan_gamma, float mu,
                                         long double cos_alpha, Powers powers);

struct ThermalTerms {
    float f_cool, k_heat, tan_gamma;
    long double bearing_size;
    float c_idle, f_temp;
    // tan(gamma) unrounded and the cosine of the friction angle's profile
    // angle, for the classical relation.
    long double tan_gamma_exact, friction_cosine;
    // How the classical relation takes its angle and tangent.
    Powers powers = Powers::ByPow;
};
ThermalTerms thermal_terms(const Design& d);
void rate_thermal(Design& d, const ThermalTerms& t, ViscosityMemo* memo);

struct SurfaceTerms {
    float f_q, f_gamma, f_life, p_limit;
};
SurfaceTerms surface_terms(const Design& d);
// The speed factor 2 / (v_s^0.85 + 2) with the power from powl, and from
// exp2l and log2l, which gives the same float at every positive finite
// single-precision v_s (tools/power_proof.cpp checks every one of them).
float speed_factor_by_pow(float v_s);
float speed_factor_by_exp2(float v_s);
void rate_surface(Design& d, const SurfaceTerms& t, Powers powers);

struct RootTerms {
    long double section;
    float sigma_b_perm;
};
RootTerms root_terms(const Design& d);
void rate_root(Design& d, const RootTerms& t);

struct DeflectionTerms {
    float T1, F_t1;
    long double tan_alpha_n;
    float I_root;
    long double stiffness, end_stiffness;
    float f_perm;
};
DeflectionTerms deflection_terms(const Design& d);
void rate_deflection(Design& d, const DeflectionTerms& t, Powers powers);

// The input check with the terms of the operating data and materials (their
// fault, if any) and of the centre distance (the largest friction
// coefficient the friction law can give there).
InputFault operating_data_fault(const Design& d);
long double largest_friction(float mat_a, float a);
InputFault find_input_fault(const Design& d, InputFault inputs, long double largest_friction);

}  // namespace teklor::rating_terms
