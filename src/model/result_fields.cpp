#include "model/result_fields.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <variant>
#include <vector>

#include "model/reference.h"

namespace teklor {

namespace {

constexpr std::string_view kBalanceEnds[] = {"settled", "no_output_power", "unsettled",
                                             "out_of_range"};
// Why the AGMA rating does not apply (Design::agma_reason).
constexpr std::string_view kAgmaReasons[] = {"applies", "material_pair", "no_load", "outside_fits"};

template <typename T>
constexpr ResultField number(std::string_view name, T Design::*member, std::string_view unit,
                             FieldGroup group, JsonPlace json) {
    return {name, member, unit, group, FieldKind::Real, {}, 0, json};
}

// A number computed at an optional input, present when that is given, under
// the guard of its rating.
constexpr ResultField at_given(std::string_view name, float Design::*member, std::string_view unit,
                               FieldGroup group, bool Design::*given, Guard guard) {
    return {name, member, unit, group, FieldKind::Real, {}, 0, JsonPlace::Given, guard, given};
}

template <typename T>
constexpr ResultField whole(std::string_view name, T Design::*member, std::string_view unit,
                            FieldGroup group, JsonPlace json) {
    return {name, member, unit, group, FieldKind::Whole, {}, 0, json};
}

constexpr ResultField flag(std::string_view name, bool Design::*member, FieldGroup group,
                           JsonPlace json) {
    return {name, member, "-", group, FieldKind::Flag, {}, 0, json};
}

template <typename T, std::size_t N>
constexpr ResultField choice(std::string_view name, T Design::*member, FieldGroup group,
                             const std::string_view (&names)[N], int16_t first, JsonPlace json) {
    return {name, member, "-", group, FieldKind::Choice, names, first, json};
}

constexpr ResultField kResultFields[] = {
    number("ratio_dev", &Design::ratio_dev, "-", FieldGroup::Geometry, JsonPlace::TopLevel),
    number("gamma", &Design::gamma, "rad", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Geometry, 17, 3),
    number("alpha_n", &Design::alpha_n, "rad", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Geometry, 18, 3),
    number("a0", &Design::a0, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Geometry, 1, 3),
    number("x", &Design::x, "-", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Geometry, 23, 3),
    number("d1", &Design::d1, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Geometry, 6, 3),
    number("dw1", &Design::dw1, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Geometry, 8, 3),
    number("da1", &Design::da1, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Geometry, 10, 3),
    number("df1", &Design::df1, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Geometry, 12, 3),
    number("pz1", &Design::pz1, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Geometry, 15, 3),
    number("d2", &Design::d2, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Geometry, 7, 3),
    number("dw2", &Design::dw2, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Geometry, 9, 3),
    number("d2_shift", &Design::d2_shift, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance),
    number("da2", &Design::da2, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Geometry, 11, 3),
    number("df2", &Design::df2, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Geometry, 13, 3),
    number("dae2", &Design::dae2, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Geometry, 24, 3),
    number("b2", &Design::b2, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Geometry, 22, 3),
    number("b1", &Design::b1, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Geometry, 14, 3),
    number("l_span", &Design::l_span, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Capacity, 5, 1),
    number("rk2", &Design::rk2, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Geometry, 25, 3),
    number("h_chord", &Design::h_chord, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .in_record(RecordSection::Geometry, 20, 3),
    number("s_chord", &Design::s_chord, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .in_record(RecordSection::Geometry, 21, 3),
    number("px1", &Design::px1, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Geometry, 16),
    number("i_act", &Design::i_act, "-", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Geometry, 5),
    number("v_s", &Design::v_s, "m/s", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Thermal, 7),
    number("nu40", &Design::nu40, "mm²/s", FieldGroup::Lubrication, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Lubrication, 1, 3),
    number("visc_exp", &Design::visc_exp, "-", FieldGroup::Lubrication, JsonPlace::Results)
        .guarded(Guard::Balance),
    number("nu_oil", &Design::nu_oil, "mm²/s", FieldGroup::Lubrication, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Lubrication, 2, 3),
    number("f_mu_gamma", &Design::f_mu_gamma, "-", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance),
    number("mu_inf", &Design::mu_inf, "-", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance),
    number("mu_exp", &Design::mu_exp, "-", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance),
    number("mu_0", &Design::mu_0, "-", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance),
    number("mu", &Design::mu, "-", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Thermal, 8),
    number("f_cool", &Design::f_cool, "-", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance),
    number("k_heat", &Design::k_heat, "kW/°C", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance),
    number("tan_gamma", &Design::tan_gamma, "-", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance),
    number("eta_z", &Design::eta_z, "-", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Thermal, 6, 3, true),
    number("r_tooth", &Design::r_tooth, "-", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance),
    number("r_bearing", &Design::r_bearing, "-", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance),
    number("eta_zb", &Design::eta_zb, "-", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance),
    number("c_idle", &Design::c_idle, "kW s/mm²", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance),
    number("f_temp", &Design::f_temp, "-", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance),
    number("P_idle", &Design::P_idle, "kW", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Thermal, 4, 3),
    number("eta_idle", &Design::eta_idle, "-", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance),
    number("eta", &Design::eta, "-", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Thermal, 5, 3, true),
    number("P2", &Design::P2, "kW", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Thermal, 1, 3),
    number("P_tooth", &Design::P_tooth, "kW", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Thermal, 2, 3),
    number("P_bearing", &Design::P_bearing, "kW", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Thermal, 3, 3),
    number("P_loss", &Design::P_loss, "kW", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance),
    number("dtheta", &Design::dtheta, "°C", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance),
    number("theta_oil", &Design::theta_oil, "°C", FieldGroup::Thermal, JsonPlace::Results)
        .in_record(RecordSection::Thermal, 9, 3),
    number("theta_oil_prev", &Design::theta_oil_prev, "°C", FieldGroup::Thermal,
           JsonPlace::Results),
    number("S_T", &Design::S_T, "-", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance),
    whole("thermal_passes", &Design::thermal_passes, "-", FieldGroup::Thermal, JsonPlace::TopLevel),
    choice("balance", &Design::balance, FieldGroup::Thermal, kBalanceEnds, 0, JsonPlace::TopLevel),
    flag("thermal_valid", &Design::thermal_valid, FieldGroup::Thermal, JsonPlace::TopLevel),
    number("rho_z", &Design::rho_z, "rad", FieldGroup::Thermal, JsonPlace::Results)
        .in_record(RecordSection::SelfLocking, 2, 3),
    number("rho_0", &Design::rho_0, "rad", FieldGroup::Thermal, JsonPlace::Results)
        .in_record(RecordSection::SelfLocking, 1, 3),
    number("eta_z_back", &Design::eta_z_back, "-", FieldGroup::Thermal, JsonPlace::Results)
        .in_record(RecordSection::SelfLocking, 3, 3, true),
    flag("self_locking_static", &Design::self_locking_static, FieldGroup::Thermal,
         JsonPlace::Results)
        .in_record(RecordSection::SelfLocking, 4),
    flag("self_locking_dynamic", &Design::self_locking_dynamic, FieldGroup::Thermal,
         JsonPlace::Results)
        .in_record(RecordSection::SelfLocking, 5),
    number("n2", &Design::n2, "1/s", FieldGroup::Loads, JsonPlace::Results)
        .guarded(Guard::Surface)
        .in_record(RecordSection::Forces, 6),
    number("T2", &Design::T2, "N m", FieldGroup::Loads, JsonPlace::Results)
        .guarded(Guard::Surface)
        .in_record(RecordSection::Forces, 5, 1),
    number("F_t2", &Design::F_t2, "N", FieldGroup::Loads, JsonPlace::Results)
        .guarded(Guard::Surface)
        .in_record(RecordSection::Forces, 2, 1),
    number("f_q", &Design::f_q, "-", FieldGroup::Surface, JsonPlace::Results)
        .guarded(Guard::Surface),
    number("f_gamma", &Design::f_gamma, "-", FieldGroup::Surface, JsonPlace::Results)
        .guarded(Guard::Surface),
    number("p_eq", &Design::p_eq, "MPa", FieldGroup::Surface, JsonPlace::Results)
        .guarded(Guard::Surface)
        .in_record(RecordSection::Capacity, 1, 3),
    number("f_v", &Design::f_v, "-", FieldGroup::Surface, JsonPlace::Results)
        .guarded(Guard::Surface),
    number("f_life", &Design::f_life, "-", FieldGroup::Surface, JsonPlace::Results)
        .guarded(Guard::Surface),
    number("p_perm", &Design::p_perm, "MPa", FieldGroup::Surface, JsonPlace::Results)
        .guarded(Guard::Surface)
        .in_record(RecordSection::Capacity, 2, 3),
    number("S_f", &Design::S_f, "-", FieldGroup::Surface, JsonPlace::Results)
        .guarded(Guard::Surface),
    number("sigma_b", &Design::sigma_b, "MPa", FieldGroup::Root, JsonPlace::Results)
        .guarded(Guard::Root)
        .in_record(RecordSection::Capacity, 3, 3),
    number("sigma_b_perm", &Design::sigma_b_perm, "MPa", FieldGroup::Root, JsonPlace::Results)
        .in_record(RecordSection::Capacity, 4, 3),
    number("S_b", &Design::S_b, "-", FieldGroup::Root, JsonPlace::Results).guarded(Guard::Root),
    number("sigma_b_perm_form", &Design::sigma_b_perm_form, "MPa", FieldGroup::Root,
           JsonPlace::Results),
    number("T1", &Design::T1, "N m", FieldGroup::Loads, JsonPlace::Results)
        .guarded(Guard::Deflection)
        .in_record(RecordSection::Forces, 4, 1),
    number("F_t1", &Design::F_t1, "N", FieldGroup::Loads, JsonPlace::Results)
        .guarded(Guard::Deflection)
        .in_record(RecordSection::Forces, 1, 1),
    number("F_r", &Design::F_r, "N", FieldGroup::Loads, JsonPlace::Results)
        .guarded(Guard::Deflection)
        .in_record(RecordSection::Forces, 3, 1),
    number("I_root", &Design::I_root, "mm^4", FieldGroup::Deflection, JsonPlace::Results)
        .guarded(Guard::Deflection),
    number("E_shaft", &Design::E_shaft, "N/mm²", FieldGroup::Deflection, JsonPlace::Results)
        .guarded(Guard::Deflection),
    number("F_res", &Design::F_res, "N", FieldGroup::Deflection, JsonPlace::Results)
        .guarded(Guard::Deflection),
    number("defl_coef", &Design::defl_coef, "1/mm²", FieldGroup::Deflection, JsonPlace::Results)
        .guarded(Guard::Deflection),
    number("f_perm", &Design::f_perm, "mm", FieldGroup::Deflection, JsonPlace::Results)
        .guarded(Guard::Deflection)
        .in_record(RecordSection::Capacity, 9, 3),
    number("l_max", &Design::l_max, "mm", FieldGroup::Deflection, JsonPlace::Results)
        .guarded(Guard::Deflection)
        .in_record(RecordSection::Capacity, 6, 1),
    number("f_max", &Design::f_max, "mm", FieldGroup::Deflection, JsonPlace::Results)
        .guarded(Guard::Deflection)
        .in_record(RecordSection::Capacity, 8, 3),
    number("M_end", &Design::M_end, "N mm", FieldGroup::Deflection, JsonPlace::Results)
        .guarded(Guard::Deflection),
    number("f_end", &Design::f_end, "mm", FieldGroup::Deflection, JsonPlace::Results)
        .guarded(Guard::Deflection),
    number("f_d", &Design::f_d, "mm", FieldGroup::Deflection, JsonPlace::Results)
        .guarded(Guard::Deflection)
        .in_record(RecordSection::Capacity, 7, 3),
    number("S_d_max", &Design::S_d_max, "-", FieldGroup::Deflection, JsonPlace::Results)
        .guarded(Guard::Deflection)
        .in_record(RecordSection::Capacity, 10, 1),
    number("S_d", &Design::S_d, "-", FieldGroup::Deflection, JsonPlace::Results)
        .guarded(Guard::Deflection),
    at_given("F_ax1", &Design::F_ax1, "N", FieldGroup::Loads, &Design::l1_given, Guard::WormShaft)
        .in_record(RecordSection::Bearings, 1, 1),
    at_given("F_A1r", &Design::F_A1r, "N", FieldGroup::Loads, &Design::l1_given, Guard::WormShaft)
        .in_record(RecordSection::Bearings, 2),
    at_given("F_B1r", &Design::F_B1r, "N", FieldGroup::Loads, &Design::l1_given, Guard::WormShaft)
        .in_record(RecordSection::Bearings, 3),
    at_given("F_1t", &Design::F_1t, "N", FieldGroup::Loads, &Design::l1_given, Guard::WormShaft)
        .in_record(RecordSection::Bearings, 4),
    at_given("F_A1", &Design::F_A1, "N", FieldGroup::Loads, &Design::l1_given, Guard::WormShaft)
        .in_record(RecordSection::Bearings, 5, 1),
    at_given("F_B1", &Design::F_B1, "N", FieldGroup::Loads, &Design::l1_given, Guard::WormShaft)
        .in_record(RecordSection::Bearings, 6, 1),
    at_given("f_d_l1", &Design::f_d_l1, "mm", FieldGroup::Deflection, &Design::l1_given,
             Guard::WormShaft)
        .in_record(RecordSection::Bearings, 7, 4),
    at_given("S_d_l1", &Design::S_d_l1, "-", FieldGroup::Deflection, &Design::l1_given,
             Guard::WormShaft)
        .in_record(RecordSection::Bearings, 8, 2),
    number("n_crit", &Design::n_crit, "1/s", FieldGroup::Loads, JsonPlace::Results)
        .guarded(Guard::Deflection)
        .in_record(RecordSection::Forces, 7, 1),
    number("n_crit_ratio", &Design::n_crit_ratio, "-", FieldGroup::Loads, JsonPlace::Results)
        .guarded(Guard::Deflection)
        .in_record(RecordSection::Forces, 8, 2),
    at_given("F_ax2", &Design::F_ax2, "N", FieldGroup::Loads, &Design::l2_given, Guard::WheelShaft)
        .in_record(RecordSection::Bearings, 9, 1),
    at_given("F_A2r", &Design::F_A2r, "N", FieldGroup::Loads, &Design::l2_given, Guard::WheelShaft)
        .in_record(RecordSection::Bearings, 10),
    at_given("F_B2r", &Design::F_B2r, "N", FieldGroup::Loads, &Design::l2_given, Guard::WheelShaft)
        .in_record(RecordSection::Bearings, 11),
    at_given("F_2t", &Design::F_2t, "N", FieldGroup::Loads, &Design::l2_given, Guard::WheelShaft)
        .in_record(RecordSection::Bearings, 12),
    at_given("F_A2", &Design::F_A2, "N", FieldGroup::Loads, &Design::l2_given, Guard::WheelShaft)
        .in_record(RecordSection::Bearings, 13, 1),
    at_given("F_B2", &Design::F_B2, "N", FieldGroup::Loads, &Design::l2_given, Guard::WheelShaft)
        .in_record(RecordSection::Bearings, 14, 1),
    flag("agma_applies", &Design::agma_applies, FieldGroup::Agma, JsonPlace::Agma),
    choice("agma_reason", &Design::agma_reason, FieldGroup::Agma, kAgmaReasons, 0, JsonPlace::Agma),
    number("agma_v_s", &Design::agma_v_s, "m/s", FieldGroup::Agma, JsonPlace::Agma)
        .in_record(RecordSection::Agma, 1, 3),
    number("agma_f", &Design::agma_f, "-", FieldGroup::Agma, JsonPlace::Agma)
        .in_record(RecordSection::Agma, 2, 4),
    number("agma_eta", &Design::agma_eta, "-", FieldGroup::Agma, JsonPlace::Agma)
        .in_record(RecordSection::Agma, 3, 3, true),
    number("C_s", &Design::C_s, "-", FieldGroup::Agma, JsonPlace::Agma)
        .in_record(RecordSection::Agma, 4, 1),
    number("C_m", &Design::C_m, "-", FieldGroup::Agma, JsonPlace::Agma)
        .in_record(RecordSection::Agma, 5, 4),
    number("C_v", &Design::C_v, "-", FieldGroup::Agma, JsonPlace::Agma)
        .in_record(RecordSection::Agma, 6, 4),
    number("F_e", &Design::F_e, "mm", FieldGroup::Agma, JsonPlace::Agma)
        .in_record(RecordSection::Agma, 7, 3),
    number("W_t_all", &Design::W_t_all, "N", FieldGroup::Agma, JsonPlace::Agma)
        .in_record(RecordSection::Agma, 8, 1),
    number("W_t", &Design::W_t, "N", FieldGroup::Agma, JsonPlace::Agma)
        .in_record(RecordSection::Agma, 9, 1),
    number("S_agma", &Design::S_agma, "-", FieldGroup::Agma, JsonPlace::Agma)
        .in_record(RecordSection::Agma, 10, 3),
    number("P1_rated", &Design::P1_rated, "kW", FieldGroup::Agma, JsonPlace::Agma)
        .in_record(RecordSection::Agma, 11, 3),
    choice("oil_grades", &Design::oil_grades, FieldGroup::Lubrication, kOilGrades, 1,
           JsonPlace::Results)
        .in_record(RecordSection::Lubrication, 3),
    flag("forced_lube", &Design::forced_lube, FieldGroup::Lubrication, JsonPlace::Results)
        .in_record(RecordSection::Lubrication, 7),
    flag("grease_ok", &Design::grease_ok, FieldGroup::Lubrication, JsonPlace::Results)
        .in_record(RecordSection::Lubrication, 6),
    number("oil_min", &Design::oil_min, "dm³", FieldGroup::Lubrication, JsonPlace::Results)
        .in_record(RecordSection::Lubrication, 4, 3),
    number("oil_max", &Design::oil_max, "dm³", FieldGroup::Lubrication, JsonPlace::Results)
        .in_record(RecordSection::Lubrication, 5, 3),
    number("ratio_dev_pct", &Design::ratio_dev_pct, "%", FieldGroup::Geometry, JsonPlace::Screen),
    number("gamma_deg", &Design::gamma_deg, "°", FieldGroup::Geometry, JsonPlace::Screen),
    number("alpha_n_deg", &Design::alpha_n_deg, "°", FieldGroup::Geometry, JsonPlace::Screen),
    number("h_tooth", &Design::h_tooth, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .in_record(RecordSection::Geometry, 19, 3),
    whole("ha_factor", &Design::ha_factor, "-", FieldGroup::Geometry, JsonPlace::Results)
        .in_record(RecordSection::Geometry, 2, 0),
    number("c_factor", &Design::c_factor, "-", FieldGroup::Geometry, JsonPlace::Results)
        .in_record(RecordSection::Geometry, 3, 1),
    whole("alpha_0", &Design::alpha_0, "°", FieldGroup::Geometry, JsonPlace::Results)
        .in_record(RecordSection::Geometry, 4, 0),
    number("eta_pct", &Design::eta_pct, "%", FieldGroup::Thermal, JsonPlace::Screen),
    number("eta_z_pct", &Design::eta_z_pct, "%", FieldGroup::Thermal, JsonPlace::Screen),
};

constexpr std::size_t guarded_count(Guard g) {
    std::size_t n = 0;
    for (const ResultField& f : kResultFields) n += f.guard == g ? 1 : 0;
    return n;
}

// The members under guard G, gathered when the program is compiled; a
// guarded field that is not a single stops the build.
template <Guard G>
constexpr auto guard_members() {
    std::array<float Design::*, guarded_count(G)> members{};
    std::size_t k = 0;
    for (const ResultField& f : kResultFields) {
        if (f.guard != G) continue;
        const auto* m = std::get_if<float Design::*>(&f.member);
        if (m == nullptr) throw std::logic_error("a guarded result field is not a single");
        members[k++] = *m;
    }
    return members;
}

constexpr auto kBalanceGuard = guard_members<Guard::Balance>();
constexpr auto kSurfaceGuard = guard_members<Guard::Surface>();
constexpr auto kRootGuard = guard_members<Guard::Root>();
constexpr auto kDeflectionGuard = guard_members<Guard::Deflection>();
constexpr auto kWormShaftGuard = guard_members<Guard::WormShaft>();
constexpr auto kWheelShaftGuard = guard_members<Guard::WheelShaft>();

// No two rows of the record in one place.
constexpr bool record_rows_apart() {
    for (const ResultField& f : kResultFields) {
        for (const ResultField& g : kResultFields) {
            if (&f != &g && f.record.section != RecordSection::None &&
                f.record.section == g.record.section && f.record.order == g.record.order)
                return false;
        }
    }
    return true;
}
static_assert(record_rows_apart(), "two result fields share a row of the record");

constexpr std::string_view kSectionNames[kRecordSections] = {
    "",         "geometry", "thermal",  "self_locking", "lubrication",
    "capacity", "forces",   "bearings", "agma"};

constexpr std::string_view kGroupNames[] = {"geometry",   "thermal", "surface",     "root",
                                            "deflection", "loads",   "lubrication", "agma"};

}  // namespace

double ResultField::value(const Design& d) const {
    return std::visit(
        [&](auto m) {
            using V = std::remove_cvref_t<decltype(d.*m)>;
            if constexpr (std::is_enum_v<V>) {
                return static_cast<double>(static_cast<std::underlying_type_t<V>>(d.*m));
            } else {
                return static_cast<double>(d.*m);
            }
        },
        member);
}

std::optional<std::string_view> ResultField::choice_name(const Design& d) const {
    if (kind != FieldKind::Choice) return std::nullopt;
    const double k = value(d) - first_choice;
    if (!(k >= 0 && k < static_cast<double>(choices.size()))) return std::nullopt;
    return choices[static_cast<std::size_t>(k)];
}

std::span<const ResultField> result_fields() {
    return kResultFields;
}

std::span<float Design::*const> guarded_fields(Guard g) {
    switch (g) {
        case Guard::Balance:
            return kBalanceGuard;
        case Guard::Surface:
            return kSurfaceGuard;
        case Guard::Root:
            return kRootGuard;
        case Guard::Deflection:
            return kDeflectionGuard;
        case Guard::WormShaft:
            return kWormShaftGuard;
        case Guard::WheelShaft:
            return kWheelShaftGuard;
        case Guard::None:
            break;
    }
    return {};
}

std::string_view agma_key(const ResultField& f) {
    constexpr std::string_view prefix = "agma_";
    return f.name.starts_with(prefix) ? f.name.substr(prefix.size()) : f.name;
}

const ResultField* find_result_field(std::string_view name) {
    for (const ResultField& f : kResultFields) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

std::string_view group_name(FieldGroup g) {
    return kGroupNames[static_cast<std::size_t>(g)];
}

std::span<const ResultField* const> record_rows(RecordSection s) {
    static const auto sections = [] {
        std::array<std::vector<const ResultField*>, kRecordSections> rows;
        for (const ResultField& f : kResultFields) {
            rows[static_cast<std::size_t>(f.record.section)].push_back(&f);
        }
        for (auto& r : rows) {
            std::sort(r.begin(), r.end(), [](const ResultField* a, const ResultField* b) {
                return a->record.order < b->record.order;
            });
        }
        return rows;
    }();
    if (s == RecordSection::None) return {};
    return sections[static_cast<std::size_t>(s)];
}

std::string_view record_section_name(RecordSection s) {
    return kSectionNames[static_cast<std::size_t>(s)];
}

}  // namespace teklor
