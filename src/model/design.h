// The design record: every engineering input, setting and result of a run and
// the solution table of the sizing, in one structure passed by reference to
// every form, calculation and screen.  Numbers are single precision, choices
// 16-bit.  Interface state (layout row, navigation, report file) is kept by
// the driver, not here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "model/verdicts.h"

namespace teklor {

// Solution table column: entries 1 to kSolutionTableSize (element 0 is
// unused).
using SolutionColumn = std::array<float, kSolutionTableSize + 1>;
// A column of verdicts, numbered likewise.
using SolutionFlags = std::array<bool, kSolutionTableSize + 1>;

// How the last heat balance ended.
enum class BalanceEnd : int16_t {
    Settled,        // settled with output power: the strength ratings have a load
    NoOutputPower,  // settled, but the idle loss takes all of the input power
    Unsettled,      // revisits an oil temperature it had and so cycles for ever
    OutOfRange,     // oil at or below 0 °C, or a result beyond single precision
};

// The relation the tooth efficiency of the worm driving is computed by.
enum class Efficiency : int16_t {
    // The classical relation of worm gearing, tan(gamma) / tan(gamma + rho_z),
    // with the friction angle rho_z = atan(mu / cos alpha_norm) of the normal
    // pressure angle; the self-locking rating takes the same rho_z.
    Classical,
    // (1 - mu tan gamma) / (1 + mu + tan gamma), the relation of earlier
    // releases, with the self-locking friction angle taken over the axial
    // profile angle: reproduces their figures to the last bit.
    Earlier,
};

// The relations by the names the command line takes and the outputs give,
// the default first.
struct EfficiencyName {
    Efficiency relation;
    const char* name;
};
std::span<const EfficiencyName> efficiency_names();
const char* efficiency_name(Efficiency e);
std::optional<Efficiency> efficiency_named(std::string_view name);

struct Design {
    // ---- operating data (operating data form) --------------------------
    float P1 = 0;         // input power at the worm [kW]
    float n1 = 0;         // input (worm) speed [1/s]
    float i_nom = 0;      // nominal ratio [-]
    float life_h = 0;     // nominal life [h]
    float theta_max = 0;  // highest permitted oil-bath temperature [°C]
    float theta_amb = 0;  // ambient temperature [°C]
    int16_t layout = 0;   // 1 worm below the wheel, 2 worm above
    int16_t cooling = 0;  // 1 natural cooling, 2 housing with fan
    float k_cool = 0;     // cooling factor: 0.14 natural, 0.8 fan [-]

    // ---- materials and task (materials form) ---------------------------
    int16_t worm_mat = 0;    // worm material 1..3
    int16_t wheel_mat = 0;   // wheel material 1..3
    int16_t flank_form = 0;  // 1 ZA, 2 ZN, 3 ZI
    int16_t task = 0;        // 1 check, 2 sizing

    // ---- gear data (gear data form, sizing) ----------------------------
    float a = 0;   // centre distance [mm]
    float z1 = 0;  // worm thread count [-]
    float z2 = 0;  // wheel tooth count [-]
    float q = 0;   // diameter quotient [-]
    float m = 0;   // module [mm]

    // ---- bearing spans (optional: the command line's l1 and l2) -------------
    // The mesh stands at mid-span of each shaft.  A span not given is absent:
    // its bearing loads are not computed.
    float l1 = 0;           // bearing span of the worm shaft [mm]
    float l2 = 0;           // bearing span of the wheel shaft [mm]
    bool l1_given = false;  // l1 holds a span
    bool l2_given = false;  // l2 holds a span

    // ---- calculation basis -------------------------------------------------
    Efficiency efficiency = Efficiency::Classical;  // relation of the tooth efficiency

    // ---- ratio test --------------------------------------------------------
    float ratio_dev = 0;  // z2 / (z1 i_nom) - 1 [-]

    // ---- gear geometry ---------------------------------------------------
    float gamma = 0;    // lead angle on the reference cylinder [rad]
    float alpha_n = 0;  // profile angle in the main section [rad]
    // Normal pressure angle: the reference profile's 20° for ZN and ZI,
    // atan(tan 20° cos gamma) for ZA, whose 20° lie in the axial section [rad].
    float alpha_norm = 0;
    float a0 = 0;   // elementary centre distance [mm]
    float x = 0;    // profile shift coefficient [-]
    float d1 = 0;   // worm reference diameter [mm]
    float dw1 = 0;  // worm rolling diameter [mm]
    float da1 = 0;  // worm tip diameter [mm]
    float df1 = 0;  // worm root diameter [mm]
    float pz1 = 0;  // worm lead [mm]
    float d2 = 0;   // wheel reference diameter [mm]
    // Wheel rolling diameter: with the shift on the wheel its rolling circle
    // is its reference circle, d2, and dw1 + dw2 = 2 a [mm].
    float dw2 = 0;
    float d2_shift = 0;  // d2 + 2 x m, the wheel's tip and root diameters' base [mm]
    float da2 = 0;       // wheel tip (throat) diameter [mm]
    float df2 = 0;       // wheel root diameter [mm]
    float dae2 = 0;      // wheel maximum diameter [mm]
    float b2 = 0;        // wheel face width [mm]
    float b1 = 0;        // minimum worm length [mm]
    float l_span = 0;    // minimum bearing span of the worm shaft [mm]
    float rk2 = 0;       // outer radius of curvature of the wheel rim [mm]
    float px1 = 0;       // axial pitch of the worm [mm]
    float i_act = 0;     // ratio of the gear data, z2 / z1 [-]
    float h_chord = 0;   // chordal height of the worm thread [mm]
    float s_chord = 0;   // chordal thickness of the worm thread [mm]

    // ---- friction ----------------------------------------------------------
    float v_s = 0;         // sliding velocity [m/s]
    float nu40 = 0;        // oil viscosity at 40 °C [mm²/s]
    float visc_exp = 0;    // exponent of the viscosity-temperature law [-]
    float nu_oil = 0;      // viscosity at the oil-bath temperature [mm²/s]
    float f_mu_gamma = 0;  // lead-angle factor of the friction coefficient [-]
    float mu_inf = 0;      // friction coefficient at high sliding velocity [-]
    float mu_exp = 0;      // exponent of the velocity law [-]
    float mu_0 = 0;        // friction coefficient at standstill [-]
    float mu = 0;          // friction coefficient at v_s [-]

    // ---- efficiency and thermal balance -----------------------------------
    float f_cool = 0;            // cooling factor of the housing surface [-]
    float k_heat = 0;            // heat given off per degree [kW/°C]
    float tan_gamma = 0;         // tangent of the lead angle [-]
    float eta_z = 0;             // tooth efficiency [-]
    float r_tooth = 0;           // tooth loss per unit output power [-]
    float r_bearing = 0;         // bearing loss per unit output power [-]
    float eta_zb = 0;            // mesh and bearing efficiency [-]
    float c_idle = 0;            // idle loss per unit of (nu_oil + 90) [kW s/mm²]
    float f_temp = 0;            // factor from dtheta to oil overtemperature [-]
    float P_idle = 0;            // idle (churning) loss [kW]
    float eta_idle = 0;          // efficiency of the idle loss alone [-]
    float eta = 0;               // drive efficiency [-]
    float P2 = 0;                // output power [kW]
    float P_tooth = 0;           // tooth friction loss [kW]
    float P_bearing = 0;         // bearing loss [kW]
    float P_loss = 0;            // total loss [kW]
    float dtheta = 0;            // housing overtemperature [°C]
    float theta_oil = 0;         // oil-bath temperature [°C]
    float theta_oil_prev = 0;    // oil-bath temperature of the pass before [°C]
    float S_T = 0;               // thermal safety factor [-]
    int32_t thermal_passes = 0;  // passes of the last heat balance
    // How the last balance ended; thermal_valid is true for Settled alone:
    // S_T is rated and the strength ratings have a load.
    BalanceEnd balance = BalanceEnd::Settled;
    bool thermal_valid = true;

    // ---- self-locking and back-driving --------------------------------------
    float rho_z = 0;       // friction angle of the mesh at v_s [rad]
    float rho_0 = 0;       // friction angle at standstill [rad]
    float eta_z_back = 0;  // tooth efficiency with the wheel driving the worm [-]
    // The wheel cannot start the worm from rest (gamma <= rho_0), or cannot
    // keep it turning once it runs (gamma <= rho_z).
    bool self_locking_static = false;
    bool self_locking_dynamic = false;

    // ---- forces and surface load capacity ---------------------------------
    float n2 = 0;       // wheel speed [1/s]
    float T2 = 0;       // wheel torque [N m]
    float F_t2 = 0;     // tangential force on the wheel [N]
    float f_q = 0;      // diameter-quotient factor [-]
    float f_gamma = 0;  // lead-angle factor [-]
    float p_eq = 0;     // equivalent surface pressure [MPa]
    float f_v = 0;      // sliding-velocity factor [-]
    float f_life = 0;   // life factor [-]
    float p_perm = 0;   // permitted surface pressure [MPa]
    float S_f = 0;      // surface safety factor [-]

    // ---- tooth root -----------------------------------------------------------
    float sigma_b = 0;       // equivalent root stress [MPa]
    float sigma_b_perm = 0;  // permitted root stress the rating takes (ZN/ZI row) [MPa]
    float S_b = 0;           // root safety factor [-]
    // Permitted root stress of the chosen flank form's own row, which the
    // load capacity screen shows: for ZA below sigma_b_perm [MPa].
    float sigma_b_perm_form = 0;

    // ---- worm shaft deflection ----------------------------------------------
    float T1 = 0;         // worm torque [N m]
    float F_t1 = 0;       // tangential force on the worm [N]
    float F_r = 0;        // radial force [N]
    float I_root = 0;     // second moment of area of the root section [mm^4]
    float E_shaft = 0;    // modulus of elasticity of the shaft [N/mm²]
    float F_res = 0;      // resultant bending force [N]
    float defl_coef = 0;  // mid-span deflection per cubed span [1/mm²]
    float f_perm = 0;     // permitted deflection [mm]
    float l_max = 0;      // largest admissible bearing span [mm]
    float f_max = 0;      // deflection at the largest span [mm]
    float M_end = 0;      // end moment at each bearing [N mm]
    float f_end = 0;      // deflection taken back by the end moments [mm]
    float f_d = 0;        // deflection at l_span [mm]
    float S_d_max = 0;    // deflection safety at l_span [-]
    float S_d = 0;        // deflection safety reported [-]

    // ---- bearing loads at the given spans -------------------------------------
    // Worm shaft (with l1): the located bearing takes the axial force; in the
    // plane of the radial and axial forces the reactions of bearings A and B
    // (A the larger; B negative when the axial force's moment lifts it), in
    // the tangential plane half the tangential force each; the radial
    // bearing loads are the resultants of the two planes.
    float F_ax1 = 0;   // axial load of the worm's located bearing, F_t2 [N]
    float F_A1r = 0;   // reaction of bearing A, radial-axial plane [N]
    float F_B1r = 0;   // reaction of bearing B, radial-axial plane [N]
    float F_1t = 0;    // reaction of each bearing, tangential plane [N]
    float F_A1 = 0;    // radial load of bearing A [N]
    float F_B1 = 0;    // radial load of bearing B [N]
    float f_d_l1 = 0;  // worm deflection at the span l1 [mm]
    float S_d_l1 = 0;  // deflection safety at the span l1 [-]
    // Wheel shaft (with l2), likewise with the wheel's forces.
    float F_ax2 = 0;  // axial load of the wheel's located bearing, F_t1 [N]
    float F_A2r = 0;  // reaction of bearing A, radial-axial plane [N]
    float F_B2r = 0;  // reaction of bearing B, radial-axial plane [N]
    float F_2t = 0;   // reaction of each bearing, tangential plane [N]
    float F_A2 = 0;   // radial load of bearing A [N]
    float F_B2 = 0;   // radial load of bearing B [N]

    // ---- the worm shaft's first bending critical speed -----------------------
    // A simply supported uniform beam of the root diameter over the span l1
    // where given, else l_span.
    float n_crit = 0;          // first bending critical speed of the worm shaft [1/s]
    float n_crit_ratio = 0;    // n_crit / n1 [-]
    bool n_crit_near = false;  // n_crit_ratio below 1.5: the worm runs near it (a note)

    // ---- the AGMA rating from its published equations -------------------------
    // A second opinion beside the program's own ratings, for a hardened
    // steel worm with a bronze wheel; nothing of the program's own reads it.
    int16_t casting = 1;  // how the bronze wheel is cast: 1 sand, 2 chill, 3 centrifugal
    bool agma_applies = false;
    // Why it does not apply (0 while it does): 1 the material pair is outside
    // the method, 2 no load (the heat balance gave no output power), 3 a
    // curve fit of the method gives no positive factor at these data.
    int16_t agma_reason = 0;
    float agma_v_s = 0;  // sliding velocity at the worm's mean diameter [m/s]
    float agma_f = 0;    // friction coefficient [-]
    float agma_eta = 0;  // mesh efficiency [-]
    float C_s = 0;       // materials factor [-]
    float C_m = 0;       // ratio correction factor [-]
    float C_v = 0;       // velocity factor [-]
    float F_e = 0;       // effective face width [mm]
    float W_t_all = 0;   // allowable tangential load on the wheel [N]
    float W_t = 0;       // tangential load the drive puts on the wheel [N]
    float S_agma = 0;    // W_t_all / W_t [-]
    float P1_rated = 0;  // input power the method allows at this speed [kW]
    // The method's own range checks, notes and not verdicts: the worm's mean
    // diameter outside the range recommended for the centre distance, the
    // ratio at or below the ratio factor's range, the sliding velocity above
    // the velocity factor's.
    bool agma_note_diameter = false;
    bool agma_note_ratio = false;
    bool agma_note_speed = false;

    // ---- lubrication advice -------------------------------------------------
    int16_t oil_grades = 0;    // oil grades of nu40: 1 the 80 grades (68 mm²/s), 2 the 90 grades
    bool forced_lube = false;  // the sliding velocity asks for forced lubrication
    bool grease_ok = false;    // the sliding velocity is low enough for grease
    // Oil for dip lubrication, 1.8 to 6 dm³ per kW of total loss [dm³].
    double oil_min = 0;
    double oil_max = 0;

    // ---- shown values ---------------------------------------------------------
    // What the result screens print besides the ratings' own results, in the
    // precision they print it: doubles where a screen prints a double.  No
    // rating reads them.
    double ratio_dev_pct = 0;  // ratio deviation 100 ratio_dev [%]
    double gamma_deg = 0;      // lead angle [°]
    double alpha_n_deg = 0;    // profile angle in the main section [°]
    double h_tooth = 0;        // clearance-free tooth height 2.2 m [mm]
    float ha_factor = 0;       // addendum factor of the reference profile [-]
    float c_factor = 0;        // bottom clearance factor of the reference profile [-]
    float alpha_0 = 0;         // profile angle of the reference profile [°]
    float eta_pct = 0;         // drive efficiency [%]
    float eta_z_pct = 0;       // tooth efficiency [%]

    // ---- sizing limits and search --------------------------------------------
    float z2_max = 0;      // largest wheel tooth count searched [-]
    float z2_min = 0;      // smallest wheel tooth count searched [-]
    float z1_max = 0;      // largest worm thread count searched [-]
    float z1_min = 0;      // smallest worm thread count searched [-]
    float q_min = 0;       // smallest diameter quotient searched [-]
    float a_min = 0;       // smallest centre distance searched [mm]
    float q_first = 0;     // position of the first quotient searched in std_q [-]
    float a_first = 0;     // position of the first centre distance searched in std_a [-]
    float sol_count = 0;   // solutions stored (0..100) [-]
    float sol_chosen = 0;  // number of the solution last chosen, 0 for none [-]
    // What the sizing requires beyond the ratings (none by default).
    Requirements require;
    // The verdict of the candidate judged last and the counts of the search.
    SearchState search;

    // ---- solution table: entries 1 to sol_count ------------------------------
    SolutionColumn sol_z1{};   // worm thread count [-]
    SolutionColumn sol_z2{};   // wheel tooth count [-]
    SolutionColumn sol_m{};    // module [mm]
    SolutionColumn sol_q{};    // diameter quotient [-]
    SolutionColumn sol_x{};    // profile shift coefficient [-]
    SolutionColumn sol_dev{};  // ratio deviation 1 - z2 / (z1 i_nom) [%]
    SolutionColumn sol_eta{};  // drive efficiency [-]
    SolutionColumn sol_S_T{};  // thermal safety factor [-]
    SolutionColumn sol_S_b{};  // root safety factor [-]
    SolutionColumn sol_S_f{};  // surface safety factor [-]
    SolutionColumn sol_S_d{};  // deflection safety factor [-]
    // Whether the mesh locks itself at rest and in motion.
    SolutionFlags sol_lock_static{};
    SolutionFlags sol_lock_dynamic{};
    // The oil-bath state the solution's heat balance started from (the
    // temperature the candidate before it left, and the one before that),
    // from which a chosen solution is rated again, so that it gives the
    // figures of its row [°C].
    SolutionColumn sol_theta_oil{};
    SolutionColumn sol_theta_oil_prev{};
};

// Assigns the start-up defaults of the inputs and the two start temperatures.
void assign_defaults(Design& d);

}  // namespace teklor
