// Friction in the mesh, losses, efficiency and the oil-bath heat balance.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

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

// Converts mm/s on the rolling cylinder to m/s, π included: the double π
// times the single-precision 0.001.
constexpr long double kSlidingFactor = 0.0031415927492176414;
// Heat given off per degree of a housing of 100 mm centre distance [kW/°C].
constexpr long double kHeatPerDegree = 0.006423976;
// Passes after which a balance is given up although no repetition of its
// oil temperature has been seen.  A balance settles or starts to cycle long
// before (settling ones within some ten thousand passes); the guard only
// bounds the work should the pass ever stop being a function of the
// temperature alone.
constexpr int32_t kPassGuard = 4'000'000;

// Viscosity of the chosen oil at the oil-bath temperature theta [mm²/s];
// the law holds for theta above 0 °C.
float oil_viscosity(float theta, float nu40, float visc_exp) {
    return rating_terms::viscosity_by_pow(theta, nu40, visc_exp);
}

bool in_viscosity_range(float theta) {
    return std::isfinite(theta) && theta > 0;
}

// The balance is only as good as the geometry and friction it builds on;
// values of extreme magnitude can overflow single precision anywhere there.
bool inputs_and_balance_finite(const Design& d) {
    return all_finite(d, guarded_fields(Guard::Balance));
}

// No valid oil temperature: S_T and every non-finite result become 0, and the
// next balance starts again from the start temperature.
void give_up_balance(Design& d, BalanceEnd end) {
    d.balance = end;
    d.thermal_valid = false;
    d.S_T = 0;
    clear_non_finite(d, guarded_fields(Guard::Balance));
    d.theta_oil = kStartOilTemp;
    d.theta_oil_prev = kStartOilTemp;
}

// One pass of the balance: the losses at the viscosity the pass starts from,
// the oil temperature they lead to and the viscosity there.  False when the
// temperature leaves the range of the viscosity law.
bool balance_pass(Design& d, rating_terms::ViscosityMemo* memo) {
    d.P_idle = store((ext(d.nu_oil) + 90) * ext(d.c_idle));
    d.eta_idle = store(1 - ext(d.P_idle) / ext(d.P1));
    d.eta = store(ext(d.eta_idle) * ext(d.eta_zb));
    d.P2 = store(ext(d.eta) * ext(d.P1));
    d.P_tooth = store(ext(d.r_tooth) * ext(d.P2));
    d.P_bearing = store(ext(d.r_bearing) * ext(d.P2));
    d.P_loss = store(ext(d.P_idle) + ext(d.P_tooth) + ext(d.P_bearing));
    d.dtheta = store(ext(d.P_loss) / ext(d.k_heat));
    d.theta_oil = store((ext(1.5f) + ext(d.dtheta)) * ext(d.f_temp) + ext(d.theta_amb));
    if (!in_viscosity_range(d.theta_oil)) return false;
    d.nu_oil = rating_terms::viscosity(d.theta_oil, d.nu40, d.visc_exp, memo);
    return std::isfinite(d.nu_oil);
}

// Passes until the oil temperature changes by at most 0.05 °C.  The first
// pass compares with the temperature the previous balance left, every later
// one with the pass before it, so from the second pass on each temperature
// is a function of the one before alone.  A sequence of single-precision
// values that has not settled therefore either settles later or meets a
// value it had before and from there repeats for ever.  Brent's method finds
// any such repetition with one saved temperature, renewed whenever the
// passes since it reach a growing power of two; the temperature of two
// passes back is compared as well, since an oscillation between two values
// is the common way of cycling and is then seen as soon as it begins.
BalanceEnd run_balance(Design& d, rating_terms::ViscosityMemo* memo) {
    // NaN equals nothing: no comparison before there is a value to compare.
    constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
    float saved = kNone;
    float two_back = kNone;
    float one_back = kNone;
    int32_t power = 1;
    int32_t since_saved = 0;
    int32_t passes = 0;
    BalanceEnd end = BalanceEnd::Unsettled;
    while (passes < kPassGuard) {
        ++passes;
        if (!balance_pass(d, memo)) {
            end = BalanceEnd::OutOfRange;
            break;
        }
        if (std::fabs(ext(d.theta_oil) - ext(d.theta_oil_prev)) <= ext(0.05f)) {
            // Idle losses at or above the input power leave no output
            // power: the drive transmits nothing, though the oil
            // temperature has settled.
            end = d.P2 > 0 ? BalanceEnd::Settled : BalanceEnd::NoOutputPower;
            break;
        }
        d.theta_oil_prev = d.theta_oil;
        if (d.theta_oil == saved || d.theta_oil == two_back) break;  // it cycles
        two_back = one_back;
        one_back = d.theta_oil;
        if (++since_saved == power) {
            saved = d.theta_oil;
            power *= 2;
            since_saved = 0;
        }
    }
    d.thermal_passes = passes;
    return end;
}

}  // namespace

namespace rating_terms {

float viscosity_by_pow(float theta, float nu40, float visc_exp) {
    return store(std::pow(40 / ext(theta), ext(visc_exp)) * ext(1.12f) * ext(nu40));
}

float viscosity_by_exp2(float theta, float nu40, float visc_exp) {
    return store(inline_exp2(ext(visc_exp) * inline_log2(40 / ext(theta))) * ext(1.12f) *
                 ext(nu40));
}

bool exp2_proven(float nu40, float visc_exp) {
    return (nu40 == 150 && visc_exp == 2.75f) || (nu40 == 68 && visc_exp == 2.47f);
}

namespace {

// The power (40 / theta)^e of a single theta = 2^k c (1 + u), c = 1 + j/2^10
// the leading ten bits of its significand: (40 / 2^k)^e from a table of the
// binades, c^-e from a table of the steps (both powl's own long doubles),
// and (1 + u)^-e, 0 <= u < 2^-10, from its binomial series up to u^6 (the
// first term left out is below 25 2^-70).  How the terms are summed and
// multiplied changes the last bits of the long double: the exhaustive check
// of every temperature covered is what shows the stored float unchanged.  u is the rest of the
// significand, exact, times 1/c.
constexpr int kStepBits = 10;
constexpr int kSteps = 1 << kStepBits;
constexpr int kFirstBinade = -4;  // 1/16
constexpr int kBinades = 16;      // up to 4096, not included
constexpr int kSeriesTerms = 7;

// A step's power and the inverse of its c side by side, in one cache line.
struct Step {
    long double power, inverse;
};

// Powl's powers, written out by tools/viscosity_tables.cpp.
#include "rating/viscosity_tables.inc"

struct ViscosityPowers {
    std::array<long double, kBinades> of_binade{};
    std::array<Step, kSteps> steps{};
    std::array<long double, kSeriesTerms> series{};
};

// The tables of one oil, made by the compiler: the powers as written, 1/c
// and the series' coefficients by the compiler's long double arithmetic,
// which rounds as the processor's does.
constexpr ViscosityPowers viscosity_powers(float visc_exp, const long double (&binades)[kBinades],
                                           const long double (&steps)[kSteps]) {
    ViscosityPowers t;
    const long double e = visc_exp;
    for (int k = 0; k < kBinades; ++k) {
        t.of_binade[static_cast<std::size_t>(k)] = binades[k];
    }
    for (int j = 0; j < kSteps; ++j) {
        const long double c = 1 + static_cast<long double>(j) / kSteps;
        t.steps[static_cast<std::size_t>(j)] = {steps[j], 1 / c};
    }
    t.series[0] = 1;
    for (int n = 1; n < kSeriesTerms; ++n) {
        t.series[static_cast<std::size_t>(n)] =
            t.series[static_cast<std::size_t>(n - 1)] * (-e - (n - 1)) / n;
    }
    return t;
}

constexpr ViscosityPowers kThickOil = viscosity_powers(2.75f, kThickOilBinades, kThickOilSteps);
constexpr ViscosityPowers kThinOil = viscosity_powers(2.47f, kThinOilBinades, kThinOilSteps);

const ViscosityPowers& powers_of_oil(float nu40) {
    return nu40 == 150 ? kThickOil : kThinOil;
}

constexpr uint32_t kTableFirst = (127 + kFirstBinade) << 23;
constexpr uint32_t kTableEnd = (127 + kFirstBinade + kBinades) << 23;

}  // namespace

bool viscosity_table_covers(float theta) {
    const uint32_t b = std::bit_cast<uint32_t>(theta);
    return b >= kTableFirst && b < kTableEnd;
}

float viscosity_by_table(float theta, float nu40, float visc_exp) {
    (void)visc_exp;  // the oil's own: 2.75 for 150, 2.47 for 68
    const ViscosityPowers& t = powers_of_oil(nu40);
    const uint32_t b = std::bit_cast<uint32_t>(theta);
    constexpr int kRestBits = 23 - kStepBits;
    const Step& step = t.steps[(b >> kRestBits) & (kSteps - 1)];
    const long double u =
        static_cast<long double>(b & ((1u << kRestBits) - 1)) * 0x1p-23L * step.inverse;
    // The series by Estrin's scheme, its terms in pairs: a short chain of
    // dependent operations.
    const std::array<long double, kSeriesTerms>& c = t.series;
    static_assert(kSeriesTerms == 7);
    const long double u2 = u * u;
    const long double u4 = u2 * u2;
    const long double s =
        (c[0] + c[1] * u + u2 * (c[2] + c[3] * u)) + u4 * ((c[4] + c[5] * u) + c[6] * u2);
    const long double p = t.of_binade[(b - kTableFirst) >> 23] * step.power * s;
    return store(p * ext(1.12f) * ext(nu40));
}

float ViscosityMemo::at(float theta, float nu40, float visc_exp) {
    // One slot for each of the two oils.
    Slot& s = slots_[nu40 == 150 ? 0 : 1];
    const auto same = [](float u, float v) {
        return std::bit_cast<uint32_t>(u) == std::bit_cast<uint32_t>(v);
    };
    if (s.used && same(s.theta, theta) && same(s.nu40, nu40) && same(s.visc_exp, visc_exp)) {
        return s.nu;
    }
    // The faster power where it is proven to give the same float: the two
    // oils, in the law's range.
    const bool proven = exp2_proven(nu40, visc_exp) && in_viscosity_range(theta);
    const float nu = !proven                         ? viscosity_by_pow(theta, nu40, visc_exp)
                     : viscosity_table_covers(theta) ? viscosity_by_table(theta, nu40, visc_exp)
                                                     : viscosity_by_exp2(theta, nu40, visc_exp);
    s = Slot{true, theta, nu40, visc_exp, nu};
    return s.nu;
}

float viscosity(float theta, float nu40, float visc_exp, ViscosityMemo* memo) {
    return memo != nullptr ? memo->at(theta, nu40, visc_exp) : oil_viscosity(theta, nu40, visc_exp);
}

float friction_lead_factor(long double tan_gamma, Powers powers) {
    return stored_power(26.0L, -tan_gamma, powers,
                        [](long double p) { return store(ext(0.31616f) - p * ext(0.05616f)); });
}

long double friction_of_centre_distance(float mat_a, float a) {
    return ext(mat_a) / std::sqrt(ext(a));
}

float limit_friction(long double of_centre_distance, float f_mu_gamma) {
    return store(of_centre_distance * ext(f_mu_gamma));
}

float friction_exponent(float mu_inf) {
    return store(std::sqrt(ext(0.072f) / ext(mu_inf)));
}

float friction_factor(const Design& d) {
    return reference_data().mat_a[d.worm_mat][d.wheel_mat];
}

FrictionTerms friction_terms(const Design& d) {
    FrictionTerms t;
    t.cos_gamma = std::cos(ext(d.gamma));
    t.f_mu_gamma = friction_lead_factor(std::tan(ext(d.gamma)), Powers::ByPow);
    t.mu_inf = limit_friction(friction_of_centre_distance(friction_factor(d), d.a), t.f_mu_gamma);
    t.mu_exp = friction_exponent(t.mu_inf);
    return t;
}

void calc_friction(Design& d, const FrictionTerms& t, ViscosityMemo* memo, Powers powers) {
    d.v_s = store(ext(d.dw1) * ext(d.n1) / t.cos_gamma * kSlidingFactor);
    // Thinner oil for fast sliding; 7.3 m/s itself takes the thinner one.
    if (d.v_s < 7.3f) {
        d.nu40 = 150;
        d.visc_exp = 2.75f;
    } else {
        d.nu40 = 68;
        d.visc_exp = 2.47f;
    }
    // A carried temperature outside the viscosity law can only come from
    // outside the balance; start again from the start temperature then.
    if (!in_viscosity_range(d.theta_oil)) {
        d.theta_oil = kStartOilTemp;
        d.theta_oil_prev = kStartOilTemp;
    }
    d.nu_oil = viscosity(d.theta_oil, d.nu40, d.visc_exp, memo);
    d.f_mu_gamma = t.f_mu_gamma;
    d.mu_inf = t.mu_inf;
    d.mu_exp = t.mu_exp;
    d.mu_0 = 0.1f;
    // The falling part is stored before it is added: its float is the one
    // use of the power.
    const long double fall = ext(d.mu_0) - ext(d.mu_inf);
    d.mu = stored_power(1 + ext(d.v_s), -ext(d.mu_exp), powers,
                        [fall](long double p) { return store(fall * p); });
    d.mu = store(ext(d.mu_inf) + ext(d.mu));
}

float cooling_factor(float n1, float k_cool, Powers powers) {
    return stored_power(ext(0.06f) * ext(n1), ext(1.55f), powers,
                        [k_cool](long double p) { return store(p * ext(k_cool) + 1); });
}

float heat_dissipation(float f_cool, float a, Powers powers) {
    return stored_power(ext(a) / 100, ext(1.8f), powers, [f_cool](long double p) {
        return store(ext(f_cool) * p * kHeatPerDegree);
    });
}

namespace {

long double bearing_size_by_pow(float a) {
    return std::pow(ext(a) / 100, ext(0.44f));
}

// The bearing size by powl at every standard centre distance (ascending),
// made at first use: the search rates its drives at these alone, so a
// power of one of them is looked up instead of raised again.
struct BearingSizes {
    std::array<float, kStdCentreDistances> a{};
    std::array<long double, kStdCentreDistances> size{};
    std::size_t n = 0;
};

const BearingSizes& bearing_sizes() {
    static const BearingSizes table = [] {
        const ReferenceData& ref = reference_data();
        BearingSizes t;
        t.n = static_cast<std::size_t>(ref.std_a_n);
        for (std::size_t k = 0; k < t.n; ++k) {
            t.a[k] = ref.std_a[k + 1];
            t.size[k] = bearing_size_by_pow(t.a[k]);
        }
        return t;
    }();
    return table;
}

}  // namespace

long double bearing_size(float a, Powers powers) {
    if (powers == Powers::ByPow) return bearing_size_by_pow(a);
    const BearingSizes& t = bearing_sizes();
    const auto end = t.a.begin() + static_cast<std::ptrdiff_t>(t.n);
    const auto at = std::lower_bound(t.a.begin(), end, a);
    if (at != end && *at == a) return t.size[static_cast<std::size_t>(at - t.a.begin())];
    return bearing_size_by_pow(a);
}

long double idle_speed(float n1) {
    return std::pow(ext(0.06f) * ext(n1), ext(1.3333334f));
}

float idle_coefficient(float a, long double of_speed, Powers powers) {
    return stored_power(ext(a) / 100, ext(2.5f), powers,
                        [of_speed](long double p) { return store(p * of_speed / 2450); });
}

float temperature_factor(float n1) {
    return store(std::sqrt(ext(n1) * ext(0.0006f)) + ext(1.03f));
}

ThermalTerms thermal_terms(const Design& d) {
    ThermalTerms t;
    t.f_cool = cooling_factor(d.n1, d.k_cool, Powers::ByPow);
    t.k_heat = heat_dissipation(t.f_cool, d.a, Powers::ByPow);
    t.tan_gamma = store(std::tan(ext(d.gamma)));
    t.bearing_size = bearing_size(d.a, Powers::ByPow);
    t.c_idle = idle_coefficient(d.a, idle_speed(d.n1), Powers::ByPow);
    t.f_temp = temperature_factor(d.n1);
    t.tan_gamma_exact = std::tan(ext(d.gamma));
    t.friction_cosine = friction_cosine(d);
    return t;
}

void rate_thermal(Design& d, const ThermalTerms& t, ViscosityMemo* memo) {
    d.f_cool = t.f_cool;
    d.k_heat = t.k_heat;
    d.tan_gamma = t.tan_gamma;
    if (d.efficiency == Efficiency::Classical) {
        // The thread as an inclined plane of lead angle gamma, the friction
        // acting at the friction angle rho_z.
        const ClassicalEfficiency e =
            classical_efficiency(d.gamma, t.tan_gamma_exact, d.mu, t.friction_cosine, t.powers);
        d.rho_z = e.rho_z;
        d.eta_z = e.eta_z;
    } else {
        d.eta_z = store((1 - ext(d.mu) * ext(d.tan_gamma)) / (1 + ext(d.mu) + ext(d.tan_gamma)));
    }
    d.r_tooth = store(1 / ext(d.eta_z) - 1);
    d.r_bearing = store(t.bearing_size / (ext(d.z1) * ext(d.d2)) * ext(0.228f) * ext(d.z2));
    d.eta_zb = store(1 / (1 + ext(d.r_tooth) + ext(d.r_bearing)));
    d.c_idle = t.c_idle;
    d.f_temp = t.f_temp;

    // Only the idle loss depends on the temperature (through the viscosity),
    // so the passes couple the oil temperature with the idle loss alone.
    const BalanceEnd end = run_balance(d, memo);
    if (end == BalanceEnd::Unsettled || end == BalanceEnd::OutOfRange) {
        give_up_balance(d, end);
        return;
    }
    // A settled temperature carries over to the next balance, with or
    // without output power.
    d.balance = end;
    d.thermal_valid = end == BalanceEnd::Settled;
    d.S_T =
        d.thermal_valid
            ? store((ext(d.theta_max) - ext(d.theta_amb)) / (ext(d.theta_oil) - ext(d.theta_amb)))
            : 0;
    if (!inputs_and_balance_finite(d)) give_up_balance(d, BalanceEnd::OutOfRange);
}

}  // namespace rating_terms

void calc_friction(Design& d) {
    rating_terms::calc_friction(d, rating_terms::friction_terms(d), nullptr,
                                rating_terms::Powers::ByPow);
}

void rate_thermal(Design& d) {
    rating_terms::rate_thermal(d, rating_terms::thermal_terms(d), nullptr);
}

}  // namespace teklor
