// The entries of the result field catalogue, one for each result field, in
// the order of the record: its name and member, unit, group and kind, where
// the JSON puts it, the rating's guard over it, its screen row and its row
// of the calculation record.  Included by result_fields.cpp alone, which
// checks the table when the program is compiled and serves it.
#pragma once

#include <cstddef>
#include <string_view>

#include "model/design.h"
#include "model/reference.h"
#include "model/result_fields.h"

namespace teklor::result_field_table {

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
        .on_screen("geometry.a0", "###.###")
        .in_record(RecordSection::Geometry, 1),
    number("x", &Design::x, "-", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .on_screen("dimensions.x", "###.###")
        .in_record(RecordSection::Geometry, 23),
    number("d1", &Design::d1, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .on_screen("dimensions.d", "###.###")
        .in_record(RecordSection::Geometry, 6),
    number("dw1", &Design::dw1, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .on_screen("dimensions.dw", "###.###")
        .in_record(RecordSection::Geometry, 8),
    number("da1", &Design::da1, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .on_screen("dimensions.da", "###.###")
        .in_record(RecordSection::Geometry, 10),
    number("df1", &Design::df1, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .on_screen("dimensions.df", "###.###")
        .in_record(RecordSection::Geometry, 12),
    number("pz1", &Design::pz1, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .on_screen("dimensions.pz1", "###.###")
        .in_record(RecordSection::Geometry, 15),
    number("d2", &Design::d2, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .on_screen("dimensions.d", "###.###")
        .in_record(RecordSection::Geometry, 7),
    number("dw2", &Design::dw2, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .on_screen("dimensions.dw", "###.###")
        .in_record(RecordSection::Geometry, 9),
    number("d2_shift", &Design::d2_shift, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance),
    number("da2", &Design::da2, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .on_screen("dimensions.da", "###.###")
        .in_record(RecordSection::Geometry, 11),
    number("df2", &Design::df2, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .on_screen("dimensions.df", "###.###")
        .in_record(RecordSection::Geometry, 13),
    number("dae2", &Design::dae2, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .on_screen("dimensions.dae2", "###.###")
        .in_record(RecordSection::Geometry, 24),
    number("b2", &Design::b2, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .on_screen("dimensions.b2", "###.###")
        .in_record(RecordSection::Geometry, 22),
    number("b1", &Design::b1, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .on_screen("dimensions.b1", "###.###")
        .in_record(RecordSection::Geometry, 14),
    number("l_span", &Design::l_span, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .on_screen("strength.l_span", "###.#")
        .in_record(RecordSection::Capacity, 5),
    number("rk2", &Design::rk2, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .guarded(Guard::Balance)
        .on_screen("dimensions.rk2", "###.###")
        .in_record(RecordSection::Geometry, 25),
    number("h_chord", &Design::h_chord, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .on_screen("dimensions.h_chord", "###.###")
        .in_record(RecordSection::Geometry, 20),
    number("s_chord", &Design::s_chord, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .on_screen("dimensions.s_chord", "###.###")
        .in_record(RecordSection::Geometry, 21),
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
        .on_screen("lube.nu40", "###.###")
        .in_record(RecordSection::Lubrication, 1),
    number("visc_exp", &Design::visc_exp, "-", FieldGroup::Lubrication, JsonPlace::Results)
        .guarded(Guard::Balance),
    number("nu_oil", &Design::nu_oil, "mm²/s", FieldGroup::Lubrication, JsonPlace::Results)
        .guarded(Guard::Balance)
        .on_screen("lube.nu_oil", "###.###")
        .in_record(RecordSection::Lubrication, 2),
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
        .on_screen("thermal.p_idle", "###.###")
        .in_record(RecordSection::Thermal, 4),
    number("eta_idle", &Design::eta_idle, "-", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance),
    number("eta", &Design::eta, "-", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance)
        .in_record(RecordSection::Thermal, 5, 3, true),
    number("P2", &Design::P2, "kW", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance)
        .on_screen("thermal.p2", "###.###")
        .in_record(RecordSection::Thermal, 1),
    number("P_tooth", &Design::P_tooth, "kW", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance)
        .on_screen("thermal.p_tooth", "###.###")
        .in_record(RecordSection::Thermal, 2),
    number("P_bearing", &Design::P_bearing, "kW", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance)
        .on_screen("thermal.p_bearing", "###.###")
        .in_record(RecordSection::Thermal, 3),
    number("P_loss", &Design::P_loss, "kW", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance),
    number("dtheta", &Design::dtheta, "°C", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance),
    number("theta_oil", &Design::theta_oil, "°C", FieldGroup::Thermal, JsonPlace::Results)
        .on_screen("thermal.theta_oil", "###.###")
        .in_record(RecordSection::Thermal, 9),
    number("theta_oil_prev", &Design::theta_oil_prev, "°C", FieldGroup::Thermal,
           JsonPlace::Results),
    number("S_T", &Design::S_T, "-", FieldGroup::Thermal, JsonPlace::Results)
        .guarded(Guard::Balance)
        .on_screen("thermal.s_t", "###.###"),
    whole("thermal_passes", &Design::thermal_passes, "-", FieldGroup::Thermal, JsonPlace::TopLevel),
    choice("balance", &Design::balance, FieldGroup::Thermal, kBalanceEnds, 0, JsonPlace::TopLevel),
    flag("thermal_valid", &Design::thermal_valid, FieldGroup::Thermal, JsonPlace::TopLevel),
    number("rho_z", &Design::rho_z, "rad", FieldGroup::Thermal, JsonPlace::Results)
        .on_screen("cli.self_locking.rho_z", "###.###")
        .in_record(RecordSection::SelfLocking, 2),
    number("rho_0", &Design::rho_0, "rad", FieldGroup::Thermal, JsonPlace::Results)
        .on_screen("cli.self_locking.rho_0", "###.###")
        .in_record(RecordSection::SelfLocking, 1),
    number("eta_z_back", &Design::eta_z_back, "-", FieldGroup::Thermal, JsonPlace::Results)
        .on_screen("cli.self_locking.eta_back", "###.###")
        .in_record(RecordSection::SelfLocking, 3, kFromScreen, true),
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
        .on_screen("loads.t2", "#####.#")
        .in_record(RecordSection::Forces, 5),
    number("F_t2", &Design::F_t2, "N", FieldGroup::Loads, JsonPlace::Results)
        .guarded(Guard::Surface)
        .on_screen("loads.wheel.f_t", "#####.#")
        .in_record(RecordSection::Forces, 2),
    number("f_q", &Design::f_q, "-", FieldGroup::Surface, JsonPlace::Results)
        .guarded(Guard::Surface),
    number("f_gamma", &Design::f_gamma, "-", FieldGroup::Surface, JsonPlace::Results)
        .guarded(Guard::Surface),
    number("p_eq", &Design::p_eq, "MPa", FieldGroup::Surface, JsonPlace::Results)
        .guarded(Guard::Surface)
        .on_screen("strength.p_eq", "###.###")
        .in_record(RecordSection::Capacity, 1),
    number("f_v", &Design::f_v, "-", FieldGroup::Surface, JsonPlace::Results)
        .guarded(Guard::Surface),
    number("f_life", &Design::f_life, "-", FieldGroup::Surface, JsonPlace::Results)
        .guarded(Guard::Surface),
    number("p_perm", &Design::p_perm, "MPa", FieldGroup::Surface, JsonPlace::Results)
        .guarded(Guard::Surface)
        .on_screen("strength.p_perm", "###.###")
        .in_record(RecordSection::Capacity, 2),
    number("S_f", &Design::S_f, "-", FieldGroup::Surface, JsonPlace::Results)
        .guarded(Guard::Surface)
        .on_screen("strength.s_f", "###.###"),
    number("sigma_b", &Design::sigma_b, "MPa", FieldGroup::Root, JsonPlace::Results)
        .guarded(Guard::Root)
        .on_screen("strength.sigma_b", "###.###")
        .in_record(RecordSection::Capacity, 3),
    number("sigma_b_perm", &Design::sigma_b_perm, "MPa", FieldGroup::Root, JsonPlace::Results)
        .in_record(RecordSection::Capacity, 4, 3),
    number("S_b", &Design::S_b, "-", FieldGroup::Root, JsonPlace::Results)
        .guarded(Guard::Root)
        .on_screen("strength.s_b", "###.###"),
    number("sigma_b_perm_form", &Design::sigma_b_perm_form, "MPa", FieldGroup::Root,
           JsonPlace::Results)
        .on_screen("strength.sigma_b_perm", "###.###"),
    number("T1", &Design::T1, "N m", FieldGroup::Loads, JsonPlace::Results)
        .guarded(Guard::Deflection)
        .on_screen("loads.t1", "#####.#")
        .in_record(RecordSection::Forces, 4),
    number("F_t1", &Design::F_t1, "N", FieldGroup::Loads, JsonPlace::Results)
        .guarded(Guard::Deflection)
        .on_screen("loads.worm.f_t", "#####.#")
        .in_record(RecordSection::Forces, 1),
    number("F_r", &Design::F_r, "N", FieldGroup::Loads, JsonPlace::Results)
        .guarded(Guard::Deflection)
        .on_screen("loads.f_r", "#####.#")
        .in_record(RecordSection::Forces, 3),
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
        .on_screen("strength.f_perm", "###.###")
        .in_record(RecordSection::Capacity, 9),
    number("l_max", &Design::l_max, "mm", FieldGroup::Deflection, JsonPlace::Results)
        .guarded(Guard::Deflection)
        .on_screen("", "###.#")
        .in_record(RecordSection::Capacity, 6),
    number("f_max", &Design::f_max, "mm", FieldGroup::Deflection, JsonPlace::Results)
        .guarded(Guard::Deflection)
        .on_screen("", "###.###")
        .in_record(RecordSection::Capacity, 8),
    number("M_end", &Design::M_end, "N mm", FieldGroup::Deflection, JsonPlace::Results)
        .guarded(Guard::Deflection),
    number("f_end", &Design::f_end, "mm", FieldGroup::Deflection, JsonPlace::Results)
        .guarded(Guard::Deflection),
    number("f_d", &Design::f_d, "mm", FieldGroup::Deflection, JsonPlace::Results)
        .guarded(Guard::Deflection)
        .on_screen("strength.f_d", "###.###")
        .in_record(RecordSection::Capacity, 7),
    number("S_d_max", &Design::S_d_max, "-", FieldGroup::Deflection, JsonPlace::Results)
        .guarded(Guard::Deflection)
        .on_screen("strength.s_d", "###.#")
        .in_record(RecordSection::Capacity, 10),
    number("S_d", &Design::S_d, "-", FieldGroup::Deflection, JsonPlace::Results)
        .guarded(Guard::Deflection)
        .on_screen("", "###.#"),
    at_given("F_ax1", &Design::F_ax1, "N", FieldGroup::Loads, &Design::l1_given, Guard::WormShaft)
        .on_screen("cli.bearings.axial", "#####.#")
        .in_record(RecordSection::Bearings, 1),
    at_given("F_A1r", &Design::F_A1r, "N", FieldGroup::Loads, &Design::l1_given, Guard::WormShaft)
        .in_record(RecordSection::Bearings, 2),
    at_given("F_B1r", &Design::F_B1r, "N", FieldGroup::Loads, &Design::l1_given, Guard::WormShaft)
        .in_record(RecordSection::Bearings, 3),
    at_given("F_1t", &Design::F_1t, "N", FieldGroup::Loads, &Design::l1_given, Guard::WormShaft)
        .in_record(RecordSection::Bearings, 4),
    at_given("F_A1", &Design::F_A1, "N", FieldGroup::Loads, &Design::l1_given, Guard::WormShaft)
        .on_screen("cli.bearings.a", "#####.#")
        .in_record(RecordSection::Bearings, 5),
    at_given("F_B1", &Design::F_B1, "N", FieldGroup::Loads, &Design::l1_given, Guard::WormShaft)
        .on_screen("cli.bearings.b", "#####.#")
        .in_record(RecordSection::Bearings, 6),
    at_given("f_d_l1", &Design::f_d_l1, "mm", FieldGroup::Deflection, &Design::l1_given,
             Guard::WormShaft)
        .on_screen("cli.bearings.deflection", "##.####")
        .in_record(RecordSection::Bearings, 7),
    at_given("S_d_l1", &Design::S_d_l1, "-", FieldGroup::Deflection, &Design::l1_given,
             Guard::WormShaft)
        .on_screen("cli.bearings.safety", "####.##")
        .in_record(RecordSection::Bearings, 8),
    number("n_crit", &Design::n_crit, "1/s", FieldGroup::Loads, JsonPlace::Results)
        .guarded(Guard::Deflection)
        .on_screen("cli.critical_speed", "#####.#")
        .in_record(RecordSection::Forces, 7),
    number("n_crit_ratio", &Design::n_crit_ratio, "-", FieldGroup::Loads, JsonPlace::Results)
        .guarded(Guard::Deflection)
        .on_screen("cli.critical_speed_ratio", "####.##")
        .in_record(RecordSection::Forces, 8),
    at_given("F_ax2", &Design::F_ax2, "N", FieldGroup::Loads, &Design::l2_given, Guard::WheelShaft)
        .on_screen("cli.bearings.axial", "#####.#")
        .in_record(RecordSection::Bearings, 9),
    at_given("F_A2r", &Design::F_A2r, "N", FieldGroup::Loads, &Design::l2_given, Guard::WheelShaft)
        .in_record(RecordSection::Bearings, 10),
    at_given("F_B2r", &Design::F_B2r, "N", FieldGroup::Loads, &Design::l2_given, Guard::WheelShaft)
        .in_record(RecordSection::Bearings, 11),
    at_given("F_2t", &Design::F_2t, "N", FieldGroup::Loads, &Design::l2_given, Guard::WheelShaft)
        .in_record(RecordSection::Bearings, 12),
    at_given("F_A2", &Design::F_A2, "N", FieldGroup::Loads, &Design::l2_given, Guard::WheelShaft)
        .on_screen("cli.bearings.a", "#####.#")
        .in_record(RecordSection::Bearings, 13),
    at_given("F_B2", &Design::F_B2, "N", FieldGroup::Loads, &Design::l2_given, Guard::WheelShaft)
        .on_screen("cli.bearings.b", "#####.#")
        .in_record(RecordSection::Bearings, 14),
    flag("agma_applies", &Design::agma_applies, FieldGroup::Agma, JsonPlace::Agma),
    choice("agma_reason", &Design::agma_reason, FieldGroup::Agma, kAgmaReasons, 0, JsonPlace::Agma),
    number("agma_v_s", &Design::agma_v_s, "m/s", FieldGroup::Agma, JsonPlace::Agma)
        .on_screen("cli.agma.v_s", "#####.###")
        .in_record(RecordSection::Agma, 1),
    number("agma_f", &Design::agma_f, "-", FieldGroup::Agma, JsonPlace::Agma)
        .on_screen("cli.agma.f", "####.####")
        .in_record(RecordSection::Agma, 2),
    number("agma_eta", &Design::agma_eta, "-", FieldGroup::Agma, JsonPlace::Agma)
        .on_screen("cli.agma.eta", "#####.###")
        .in_record(RecordSection::Agma, 3, kFromScreen, true),
    number("C_s", &Design::C_s, "-", FieldGroup::Agma, JsonPlace::Agma)
        .on_screen("cli.agma.c_s", "#######.#")
        .in_record(RecordSection::Agma, 4),
    number("C_m", &Design::C_m, "-", FieldGroup::Agma, JsonPlace::Agma)
        .on_screen("cli.agma.c_m", "####.####")
        .in_record(RecordSection::Agma, 5),
    number("C_v", &Design::C_v, "-", FieldGroup::Agma, JsonPlace::Agma)
        .on_screen("cli.agma.c_v", "####.####")
        .in_record(RecordSection::Agma, 6),
    number("F_e", &Design::F_e, "mm", FieldGroup::Agma, JsonPlace::Agma)
        .on_screen("cli.agma.f_e", "#####.###")
        .in_record(RecordSection::Agma, 7),
    number("W_t_all", &Design::W_t_all, "N", FieldGroup::Agma, JsonPlace::Agma)
        .on_screen("cli.agma.w_t_all", "#######.#")
        .in_record(RecordSection::Agma, 8),
    number("W_t", &Design::W_t, "N", FieldGroup::Agma, JsonPlace::Agma)
        .on_screen("cli.agma.w_t", "#######.#")
        .in_record(RecordSection::Agma, 9),
    number("S_agma", &Design::S_agma, "-", FieldGroup::Agma, JsonPlace::Agma)
        .on_screen("cli.agma.s_agma", "#####.###")
        .in_record(RecordSection::Agma, 10),
    number("P1_rated", &Design::P1_rated, "kW", FieldGroup::Agma, JsonPlace::Agma)
        .on_screen("cli.agma.p1_rated", "#####.###")
        .in_record(RecordSection::Agma, 11),
    choice("oil_grades", &Design::oil_grades, FieldGroup::Lubrication, kOilGrades, 1,
           JsonPlace::Results)
        .in_record(RecordSection::Lubrication, 3),
    flag("forced_lube", &Design::forced_lube, FieldGroup::Lubrication, JsonPlace::Results)
        .in_record(RecordSection::Lubrication, 7),
    flag("grease_ok", &Design::grease_ok, FieldGroup::Lubrication, JsonPlace::Results)
        .in_record(RecordSection::Lubrication, 6),
    number("oil_min", &Design::oil_min, "dm³", FieldGroup::Lubrication, JsonPlace::Results)
        .on_screen("", "###.###")
        .in_record(RecordSection::Lubrication, 4),
    number("oil_max", &Design::oil_max, "dm³", FieldGroup::Lubrication, JsonPlace::Results)
        .on_screen("", "###.###")
        .in_record(RecordSection::Lubrication, 5),
    number("ratio_dev_pct", &Design::ratio_dev_pct, "%", FieldGroup::Geometry, JsonPlace::Screen),
    number("gamma_deg", &Design::gamma_deg, "°", FieldGroup::Geometry, JsonPlace::Screen)
        .on_screen("dimensions.gamma", "###.###"),
    number("alpha_n_deg", &Design::alpha_n_deg, "°", FieldGroup::Geometry, JsonPlace::Screen)
        .on_screen("dimensions.alpha_n", "###.###"),
    number("h_tooth", &Design::h_tooth, "mm", FieldGroup::Geometry, JsonPlace::Results)
        .on_screen("dimensions.h", "###.###")
        .in_record(RecordSection::Geometry, 19),
    whole("ha_factor", &Design::ha_factor, "-", FieldGroup::Geometry, JsonPlace::Results)
        .on_screen("geometry.ha", "###")
        .in_record(RecordSection::Geometry, 2),
    number("c_factor", &Design::c_factor, "-", FieldGroup::Geometry, JsonPlace::Results)
        .on_screen("geometry.c", "###.#")
        .in_record(RecordSection::Geometry, 3),
    whole("alpha_0", &Design::alpha_0, "°", FieldGroup::Geometry, JsonPlace::Results)
        .on_screen("geometry.alpha_0", "###")
        .in_record(RecordSection::Geometry, 4),
    number("eta_pct", &Design::eta_pct, "%", FieldGroup::Thermal, JsonPlace::Screen)
        .on_screen("thermal.eta", "###.###"),
    number("eta_z_pct", &Design::eta_z_pct, "%", FieldGroup::Thermal, JsonPlace::Screen)
        .on_screen("thermal.eta_z", "###.###"),
};

}  // namespace teklor::result_field_table
