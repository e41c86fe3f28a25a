#include "model/result_fields.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "model/reference.h"

namespace teklor {

namespace {

constexpr std::string_view kBalanceEnds[] = {"settled", "no_output_power", "unsettled",
                                             "out_of_range"};

template <typename T>
constexpr ResultField number(std::string_view name, T Design::*member, std::string_view unit,
                             FieldGroup group, std::string_view meaning, JsonPlace json) {
    return {name, member, unit, group, FieldKind::Real, meaning, {}, 0, json};
}

// A number computed at an optional input, present when that is given, under
// the guard of its rating.
constexpr ResultField at_given(std::string_view name, float Design::*member, std::string_view unit,
                               FieldGroup group, std::string_view meaning, bool Design::*given,
                               Guard guard) {
    return {name, member,           unit,  group, FieldKind::Real, meaning, {},
            0,    JsonPlace::Given, guard, given};
}

template <typename T>
constexpr ResultField whole(std::string_view name, T Design::*member, std::string_view unit,
                            FieldGroup group, std::string_view meaning, JsonPlace json) {
    return {name, member, unit, group, FieldKind::Whole, meaning, {}, 0, json};
}

constexpr ResultField flag(std::string_view name, bool Design::*member, FieldGroup group,
                           std::string_view meaning, JsonPlace json) {
    return {name, member, "-", group, FieldKind::Flag, meaning, {}, 0, json};
}

template <typename T, std::size_t N>
constexpr ResultField choice(std::string_view name, T Design::*member, FieldGroup group,
                             std::string_view meaning, const std::string_view (&names)[N],
                             int16_t first, JsonPlace json) {
    return {name, member, "-", group, FieldKind::Choice, meaning, names, first, json};
}

// In the order of the record, as the JSON writes them (the pitch and the
// ratio of the geometry after the chordal dimensions).
constexpr ResultField kResultFields[] = {
    number("ratio_dev", &Design::ratio_dev, "-", FieldGroup::Geometry,
           "ratio deviation z2 / (z1 i_nom) - 1", JsonPlace::TopLevel),
    number("gamma", &Design::gamma, "rad", FieldGroup::Geometry,
           "lead angle on the reference cylinder", JsonPlace::Results)
        .guarded(Guard::Balance),
    number("alpha_n", &Design::alpha_n, "rad", FieldGroup::Geometry,
           "profile angle in the main section", JsonPlace::Results)
        .guarded(Guard::Balance),
    number("a0", &Design::a0, "mm", FieldGroup::Geometry, "elementary centre distance",
           JsonPlace::Results)
        .guarded(Guard::Balance),
    number("x", &Design::x, "-", FieldGroup::Geometry, "profile shift coefficient",
           JsonPlace::Results)
        .guarded(Guard::Balance),
    number("d1", &Design::d1, "mm", FieldGroup::Geometry, "worm reference diameter",
           JsonPlace::Results)
        .guarded(Guard::Balance),
    number("dw1", &Design::dw1, "mm", FieldGroup::Geometry, "worm rolling diameter",
           JsonPlace::Results)
        .guarded(Guard::Balance),
    number("da1", &Design::da1, "mm", FieldGroup::Geometry, "worm tip diameter", JsonPlace::Results)
        .guarded(Guard::Balance),
    number("df1", &Design::df1, "mm", FieldGroup::Geometry, "worm root diameter",
           JsonPlace::Results)
        .guarded(Guard::Balance),
    number("pz1", &Design::pz1, "mm", FieldGroup::Geometry, "worm lead", JsonPlace::Results)
        .guarded(Guard::Balance),
    number("d2", &Design::d2, "mm", FieldGroup::Geometry, "wheel reference diameter",
           JsonPlace::Results)
        .guarded(Guard::Balance),
    number("dw2", &Design::dw2, "mm", FieldGroup::Geometry, "wheel shifted (rolling) diameter",
           JsonPlace::Results)
        .guarded(Guard::Balance),
    number("da2", &Design::da2, "mm", FieldGroup::Geometry, "wheel tip (throat) diameter",
           JsonPlace::Results)
        .guarded(Guard::Balance),
    number("df2", &Design::df2, "mm", FieldGroup::Geometry, "wheel root diameter",
           JsonPlace::Results)
        .guarded(Guard::Balance),
    number("dae2", &Design::dae2, "mm", FieldGroup::Geometry, "wheel maximum diameter",
           JsonPlace::Results)
        .guarded(Guard::Balance),
    number("b2", &Design::b2, "mm", FieldGroup::Geometry, "wheel face width", JsonPlace::Results)
        .guarded(Guard::Balance),
    number("b1", &Design::b1, "mm", FieldGroup::Geometry, "minimum worm length", JsonPlace::Results)
        .guarded(Guard::Balance),
    number("l_span", &Design::l_span, "mm", FieldGroup::Geometry,
           "minimum bearing span of the worm shaft", JsonPlace::Results)
        .guarded(Guard::Balance),
    number("rk2", &Design::rk2, "mm", FieldGroup::Geometry,
           "outer radius of curvature of the wheel rim", JsonPlace::Results)
        .guarded(Guard::Balance),
    number("h_chord", &Design::h_chord, "mm", FieldGroup::Geometry,
           "chordal height of the worm thread", JsonPlace::Results),
    number("s_chord", &Design::s_chord, "mm", FieldGroup::Geometry,
           "chordal thickness of the worm thread", JsonPlace::Results),
    number("px1", &Design::px1, "mm", FieldGroup::Geometry, "axial pitch of the worm",
           JsonPlace::Results)
        .guarded(Guard::Balance),
    number("i_act", &Design::i_act, "-", FieldGroup::Geometry, "ratio of the gear data, z2 / z1",
           JsonPlace::Results)
        .guarded(Guard::Balance),
    number("v_s", &Design::v_s, "m/s", FieldGroup::Thermal, "sliding velocity", JsonPlace::Results)
        .guarded(Guard::Balance),
    number("nu40", &Design::nu40, "mm²/s", FieldGroup::Lubrication, "oil viscosity at 40 °C",
           JsonPlace::Results)
        .guarded(Guard::Balance),
    number("visc_exp", &Design::visc_exp, "-", FieldGroup::Lubrication,
           "exponent of the viscosity-temperature law", JsonPlace::Results)
        .guarded(Guard::Balance),
    number("nu_oil", &Design::nu_oil, "mm²/s", FieldGroup::Lubrication,
           "oil viscosity at the oil-bath temperature", JsonPlace::Results)
        .guarded(Guard::Balance),
    number("f_mu_gamma", &Design::f_mu_gamma, "-", FieldGroup::Thermal,
           "lead-angle factor of the friction coefficient", JsonPlace::Results)
        .guarded(Guard::Balance),
    number("mu_inf", &Design::mu_inf, "-", FieldGroup::Thermal,
           "friction coefficient at high sliding velocity", JsonPlace::Results)
        .guarded(Guard::Balance),
    number("mu_exp", &Design::mu_exp, "-", FieldGroup::Thermal,
           "exponent of the velocity law of friction", JsonPlace::Results)
        .guarded(Guard::Balance),
    number("mu_0", &Design::mu_0, "-", FieldGroup::Thermal, "friction coefficient at standstill",
           JsonPlace::Results)
        .guarded(Guard::Balance),
    number("mu", &Design::mu, "-", FieldGroup::Thermal, "friction coefficient at v_s",
           JsonPlace::Results)
        .guarded(Guard::Balance),
    number("f_cool", &Design::f_cool, "-", FieldGroup::Thermal,
           "cooling factor of the housing surface", JsonPlace::Results)
        .guarded(Guard::Balance),
    number("k_heat", &Design::k_heat, "kW/°C", FieldGroup::Thermal, "heat given off per degree",
           JsonPlace::Results)
        .guarded(Guard::Balance),
    number("tan_gamma", &Design::tan_gamma, "-", FieldGroup::Thermal, "tangent of the lead angle",
           JsonPlace::Results)
        .guarded(Guard::Balance),
    number("eta_z", &Design::eta_z, "-", FieldGroup::Thermal, "tooth efficiency",
           JsonPlace::Results)
        .guarded(Guard::Balance),
    number("r_tooth", &Design::r_tooth, "-", FieldGroup::Thermal,
           "tooth loss per unit output power", JsonPlace::Results)
        .guarded(Guard::Balance),
    number("r_bearing", &Design::r_bearing, "-", FieldGroup::Thermal,
           "bearing loss per unit output power", JsonPlace::Results)
        .guarded(Guard::Balance),
    number("eta_zb", &Design::eta_zb, "-", FieldGroup::Thermal, "mesh and bearing efficiency",
           JsonPlace::Results)
        .guarded(Guard::Balance),
    number("c_idle", &Design::c_idle, "kW s/mm²", FieldGroup::Thermal,
           "idle loss per unit of (nu_oil + 90)", JsonPlace::Results)
        .guarded(Guard::Balance),
    number("f_temp", &Design::f_temp, "-", FieldGroup::Thermal,
           "factor from dtheta to oil overtemperature", JsonPlace::Results)
        .guarded(Guard::Balance),
    number("P_idle", &Design::P_idle, "kW", FieldGroup::Thermal, "idle (churning) loss",
           JsonPlace::Results)
        .guarded(Guard::Balance),
    number("eta_idle", &Design::eta_idle, "-", FieldGroup::Thermal,
           "efficiency of the idle loss alone", JsonPlace::Results)
        .guarded(Guard::Balance),
    number("eta", &Design::eta, "-", FieldGroup::Thermal, "drive efficiency", JsonPlace::Results)
        .guarded(Guard::Balance),
    number("P2", &Design::P2, "kW", FieldGroup::Thermal, "output power", JsonPlace::Results)
        .guarded(Guard::Balance),
    number("P_tooth", &Design::P_tooth, "kW", FieldGroup::Thermal, "tooth friction loss",
           JsonPlace::Results)
        .guarded(Guard::Balance),
    number("P_bearing", &Design::P_bearing, "kW", FieldGroup::Thermal, "bearing loss",
           JsonPlace::Results)
        .guarded(Guard::Balance),
    number("P_loss", &Design::P_loss, "kW", FieldGroup::Thermal, "total loss", JsonPlace::Results)
        .guarded(Guard::Balance),
    number("dtheta", &Design::dtheta, "°C", FieldGroup::Thermal, "housing overtemperature",
           JsonPlace::Results)
        .guarded(Guard::Balance),
    number("theta_oil", &Design::theta_oil, "°C", FieldGroup::Thermal, "oil-bath temperature",
           JsonPlace::Results),
    number("theta_oil_prev", &Design::theta_oil_prev, "°C", FieldGroup::Thermal,
           "oil-bath temperature of the pass before", JsonPlace::Results),
    number("S_T", &Design::S_T, "-", FieldGroup::Thermal, "thermal safety factor",
           JsonPlace::Results)
        .guarded(Guard::Balance),
    whole("thermal_passes", &Design::thermal_passes, "-", FieldGroup::Thermal,
          "passes of the last heat balance", JsonPlace::TopLevel),
    choice("balance", &Design::balance, FieldGroup::Thermal, "how the last heat balance ended",
           kBalanceEnds, 0, JsonPlace::TopLevel),
    flag("thermal_valid", &Design::thermal_valid, FieldGroup::Thermal,
         "the heat balance settled with output power", JsonPlace::TopLevel),
    number("rho_z", &Design::rho_z, "rad", FieldGroup::Thermal, "friction angle of the mesh at v_s",
           JsonPlace::Results),
    number("rho_0", &Design::rho_0, "rad", FieldGroup::Thermal, "friction angle at standstill",
           JsonPlace::Results),
    number("eta_z_back", &Design::eta_z_back, "-", FieldGroup::Thermal,
           "tooth efficiency with the wheel driving the worm", JsonPlace::Results),
    flag("self_locking_static", &Design::self_locking_static, FieldGroup::Thermal,
         "the wheel cannot start the worm from rest (gamma <= rho_0)", JsonPlace::Results),
    flag("self_locking_dynamic", &Design::self_locking_dynamic, FieldGroup::Thermal,
         "the wheel cannot keep the worm turning (gamma <= rho_z)", JsonPlace::Results),
    number("n2", &Design::n2, "1/s", FieldGroup::Loads, "wheel speed", JsonPlace::Results)
        .guarded(Guard::Surface),
    number("T2", &Design::T2, "N m", FieldGroup::Loads, "wheel torque", JsonPlace::Results)
        .guarded(Guard::Surface),
    number("F_t2", &Design::F_t2, "N", FieldGroup::Loads, "tangential force on the wheel",
           JsonPlace::Results)
        .guarded(Guard::Surface),
    number("f_q", &Design::f_q, "-", FieldGroup::Surface, "diameter-quotient factor",
           JsonPlace::Results)
        .guarded(Guard::Surface),
    number("f_gamma", &Design::f_gamma, "-", FieldGroup::Surface, "lead-angle factor",
           JsonPlace::Results)
        .guarded(Guard::Surface),
    number("p_eq", &Design::p_eq, "MPa", FieldGroup::Surface, "equivalent surface pressure",
           JsonPlace::Results)
        .guarded(Guard::Surface),
    number("f_v", &Design::f_v, "-", FieldGroup::Surface, "sliding-velocity factor",
           JsonPlace::Results)
        .guarded(Guard::Surface),
    number("f_life", &Design::f_life, "-", FieldGroup::Surface, "life factor", JsonPlace::Results)
        .guarded(Guard::Surface),
    number("p_perm", &Design::p_perm, "MPa", FieldGroup::Surface, "permitted surface pressure",
           JsonPlace::Results)
        .guarded(Guard::Surface),
    number("S_f", &Design::S_f, "-", FieldGroup::Surface, "surface safety factor",
           JsonPlace::Results)
        .guarded(Guard::Surface),
    number("sigma_b", &Design::sigma_b, "MPa", FieldGroup::Root, "equivalent root stress",
           JsonPlace::Results)
        .guarded(Guard::Root),
    number("sigma_b_perm", &Design::sigma_b_perm, "MPa", FieldGroup::Root,
           "permitted root stress the rating takes (ZN/ZI row)", JsonPlace::Results),
    number("S_b", &Design::S_b, "-", FieldGroup::Root, "root safety factor", JsonPlace::Results)
        .guarded(Guard::Root),
    number("sigma_b_perm_form", &Design::sigma_b_perm_form, "MPa", FieldGroup::Root,
           "permitted root stress of the flank form's own row (shown)", JsonPlace::Results),
    number("T1", &Design::T1, "N m", FieldGroup::Loads, "worm torque", JsonPlace::Results)
        .guarded(Guard::Deflection),
    number("F_t1", &Design::F_t1, "N", FieldGroup::Loads, "tangential force on the worm",
           JsonPlace::Results)
        .guarded(Guard::Deflection),
    number("F_r", &Design::F_r, "N", FieldGroup::Loads, "radial force", JsonPlace::Results)
        .guarded(Guard::Deflection),
    number("I_root", &Design::I_root, "mm^4", FieldGroup::Deflection,
           "second moment of area of the root section", JsonPlace::Results)
        .guarded(Guard::Deflection),
    number("E_shaft", &Design::E_shaft, "N/mm²", FieldGroup::Deflection,
           "modulus of elasticity of the shaft", JsonPlace::Results)
        .guarded(Guard::Deflection),
    number("F_res", &Design::F_res, "N", FieldGroup::Deflection, "resultant bending force",
           JsonPlace::Results)
        .guarded(Guard::Deflection),
    number("defl_coef", &Design::defl_coef, "1/mm²", FieldGroup::Deflection,
           "mid-span deflection per cubed span", JsonPlace::Results)
        .guarded(Guard::Deflection),
    number("f_perm", &Design::f_perm, "mm", FieldGroup::Deflection, "permitted deflection",
           JsonPlace::Results)
        .guarded(Guard::Deflection),
    number("l_max", &Design::l_max, "mm", FieldGroup::Deflection, "largest admissible bearing span",
           JsonPlace::Results)
        .guarded(Guard::Deflection),
    number("f_max", &Design::f_max, "mm", FieldGroup::Deflection, "deflection at the largest span",
           JsonPlace::Results)
        .guarded(Guard::Deflection),
    number("M_end", &Design::M_end, "N mm", FieldGroup::Deflection, "end moment at each bearing",
           JsonPlace::Results)
        .guarded(Guard::Deflection),
    number("f_end", &Design::f_end, "mm", FieldGroup::Deflection,
           "deflection taken back by the end moments", JsonPlace::Results)
        .guarded(Guard::Deflection),
    number("f_d", &Design::f_d, "mm", FieldGroup::Deflection, "deflection at l_span",
           JsonPlace::Results)
        .guarded(Guard::Deflection),
    number("S_d_max", &Design::S_d_max, "-", FieldGroup::Deflection, "deflection safety at l_span",
           JsonPlace::Results)
        .guarded(Guard::Deflection),
    number("S_d", &Design::S_d, "-", FieldGroup::Deflection, "deflection safety reported",
           JsonPlace::Results)
        .guarded(Guard::Deflection),
    at_given("F_ax1", &Design::F_ax1, "N", FieldGroup::Loads,
             "axial load of the worm shaft's located bearing (F_t2)", &Design::l1_given,
             Guard::WormShaft),
    at_given("F_A1r", &Design::F_A1r, "N", FieldGroup::Loads,
             "worm bearing A's reaction in the plane of the radial and axial forces",
             &Design::l1_given, Guard::WormShaft),
    at_given("F_B1r", &Design::F_B1r, "N", FieldGroup::Loads,
             "worm bearing B's reaction in the plane of the radial and axial forces",
             &Design::l1_given, Guard::WormShaft),
    at_given("F_1t", &Design::F_1t, "N", FieldGroup::Loads,
             "each worm bearing's reaction in the tangential plane (F_t1 / 2)", &Design::l1_given,
             Guard::WormShaft),
    at_given("F_A1", &Design::F_A1, "N", FieldGroup::Loads,
             "radial load of worm bearing A, the larger", &Design::l1_given, Guard::WormShaft),
    at_given("F_B1", &Design::F_B1, "N", FieldGroup::Loads, "radial load of worm bearing B",
             &Design::l1_given, Guard::WormShaft),
    at_given("f_d_l1", &Design::f_d_l1, "mm", FieldGroup::Deflection,
             "worm deflection at the bearing span l1", &Design::l1_given, Guard::WormShaft),
    at_given("S_d_l1", &Design::S_d_l1, "-", FieldGroup::Deflection,
             "deflection safety at the bearing span l1, f_perm / f_d_l1", &Design::l1_given,
             Guard::WormShaft),
    at_given("F_ax2", &Design::F_ax2, "N", FieldGroup::Loads,
             "axial load of the wheel shaft's located bearing (F_t1)", &Design::l2_given,
             Guard::WheelShaft),
    at_given("F_A2r", &Design::F_A2r, "N", FieldGroup::Loads,
             "wheel bearing A's reaction in the plane of the radial and axial forces",
             &Design::l2_given, Guard::WheelShaft),
    at_given("F_B2r", &Design::F_B2r, "N", FieldGroup::Loads,
             "wheel bearing B's reaction in the plane of the radial and axial forces",
             &Design::l2_given, Guard::WheelShaft),
    at_given("F_2t", &Design::F_2t, "N", FieldGroup::Loads,
             "each wheel bearing's reaction in the tangential plane (F_t2 / 2)", &Design::l2_given,
             Guard::WheelShaft),
    at_given("F_A2", &Design::F_A2, "N", FieldGroup::Loads,
             "radial load of wheel bearing A, the larger", &Design::l2_given, Guard::WheelShaft),
    at_given("F_B2", &Design::F_B2, "N", FieldGroup::Loads, "radial load of wheel bearing B",
             &Design::l2_given, Guard::WheelShaft),
    choice("oil_grades", &Design::oil_grades, FieldGroup::Lubrication,
           "oil grades of the viscosity at 40 °C", kOilGrades, 1, JsonPlace::Results),
    flag("forced_lube", &Design::forced_lube, FieldGroup::Lubrication,
         "the sliding velocity asks for forced lubrication", JsonPlace::Results),
    flag("grease_ok", &Design::grease_ok, FieldGroup::Lubrication,
         "the sliding velocity is low enough for grease", JsonPlace::Results),
    number("oil_min", &Design::oil_min, "dm³", FieldGroup::Lubrication,
           "least oil for dip lubrication (1.8 dm³ per kW of loss)", JsonPlace::Results),
    number("oil_max", &Design::oil_max, "dm³", FieldGroup::Lubrication,
           "most oil for dip lubrication (6 dm³ per kW of loss)", JsonPlace::Results),
    number("ratio_dev_pct", &Design::ratio_dev_pct, "%", FieldGroup::Geometry,
           "ratio deviation in per cent", JsonPlace::Screen),
    number("gamma_deg", &Design::gamma_deg, "°", FieldGroup::Geometry, "lead angle in degrees",
           JsonPlace::Screen),
    number("alpha_n_deg", &Design::alpha_n_deg, "°", FieldGroup::Geometry,
           "profile angle in the main section in degrees", JsonPlace::Screen),
    number("h_tooth", &Design::h_tooth, "mm", FieldGroup::Geometry,
           "clearance-free tooth height 2.2 m", JsonPlace::Results),
    whole("ha_factor", &Design::ha_factor, "-", FieldGroup::Geometry,
          "addendum factor of the reference profile", JsonPlace::Results),
    number("c_factor", &Design::c_factor, "-", FieldGroup::Geometry,
           "bottom clearance factor of the reference profile", JsonPlace::Results),
    whole("alpha_0", &Design::alpha_0, "°", FieldGroup::Geometry,
          "profile angle of the reference profile", JsonPlace::Results),
    number("eta_pct", &Design::eta_pct, "%", FieldGroup::Thermal, "drive efficiency in per cent",
           JsonPlace::Screen),
    number("eta_z_pct", &Design::eta_z_pct, "%", FieldGroup::Thermal,
           "tooth efficiency in per cent", JsonPlace::Screen),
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

constexpr std::string_view kGroupNames[] = {"geometry",   "thermal", "surface",    "root",
                                            "deflection", "loads",   "lubrication"};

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

const ResultField* find_result_field(std::string_view name) {
    for (const ResultField& f : kResultFields) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

std::string_view group_name(FieldGroup g) {
    return kGroupNames[static_cast<std::size_t>(g)];
}

}  // namespace teklor
