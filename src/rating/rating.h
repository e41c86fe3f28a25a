// The rating core: gear geometry, friction, efficiency and oil-bath heat
// balance, surface load capacity, tooth root strength and worm shaft
// deflection.  Each operation reads and writes the design record only; none
// draws anything.  Every formula is evaluated in extended precision and
// rounded once into its single-precision field; later steps read the stored
// value.
#pragma once

#include "model/design.h"
#include "rating/safety_factors.h"

namespace teklor {

// Gear geometry from a, z1, z2, q, m and the flank form.
void calc_geometry(Design& d);
// Chordal height and thickness of the worm thread (after calc_geometry).
void calc_chord(Design& d);

// Sliding velocity, oil grade, viscosity at the carried oil temperature and
// friction coefficient (after calc_geometry).
void calc_friction(Design& d);
// Friction angles at standstill and at v_s, the tooth efficiency with the
// wheel driving and whether the mesh locks itself (after calc_friction).
void rate_self_locking(Design& d);
// Whether the mesh locks itself, with the friction angles it is judged by,
// as rate_self_locking stores them; it writes nothing.
struct SelfLocking {
    bool locks_static;   // gamma <= rho_0
    bool locks_dynamic;  // gamma <= rho_z
    float rho_z, rho_0;  // [rad]
};
SelfLocking self_locking_of(const Design& d);

// Bearing loads of the worm shaft at the span l1 and of the wheel shaft at
// the span l2 (each only when given), the mesh at mid-span, and the worm's
// deflection and its safety at l1 (after rate_deflection).  A span not
// given leaves its results as they are.
void rate_bearing_loads(Design& d);

// The worm's deflection at the span l, by the deflection rating's beam
// (the force at mid-span, relieved by the end moments), and its safety
// against the permitted deflection (after rate_deflection): the values
// rate_bearing_loads stores as f_d_l1 and S_d_l1 for l = l1.
struct SpanDeflection {
    float f_d;  // [mm]
    float S_d;  // [-]
};
SpanDeflection worm_deflection_at(const Design& d, float l);

// A given span that no shaft of this geometry can have: not positive (or
// not a number), or below the least the geometry allows: l_span for the
// worm, the face width b2 for the wheel (after calc_geometry).
struct SpanFault {
    enum class Kind { None, NotPositive, BelowLeast };
    Kind kind = Kind::None;
    float Design::*span = nullptr;  // &Design::l1 or &Design::l2
    float least = 0;                // the least span of that shaft [mm]
};
// The first in the order l1, l2; Kind::None when both fit or are absent.
SpanFault find_span_fault(const Design& d);
// The same for a span that no geometry allows (NotPositive), before any.
SpanFault find_unusable_span(const Design& d);

// The first bending critical speed of the worm shaft, a simply supported
// uniform beam of the root diameter df1 over the span (l1 where given, else
// l_span): n_crit = pi / (2 l^2) sqrt(E I / (rho A)), with the shaft modulus
// and the density of the worm's material, and its ratio to the worm speed
// (after rate_deflection).
void rate_critical_speed(Design& d);
// The density of a worm material: steel 7850, grey cast iron 7200 [kg/m³].
float worm_density(int16_t worm_mat);

// ---- the AGMA rating from its published equations --------------------------
// The rating of cylindrical worm gears as the machine-design textbooks give
// its equations (US customary units, converted exactly here): the allowable
// tangential load on the wheel W_t_all = C_s D_m^0.8 F_e C_m C_v, beside the
// program's own ratings.  D_m is the wheel's mean diameter, d_m the worm's.

// What the method reads of a drive, in SI.
struct AgmaDrive {
    float C = 0;      // centre distance [mm]
    float d_m = 0;    // worm mean diameter [mm]
    float D_m = 0;    // wheel mean diameter [mm]
    float F = 0;      // wheel face width [mm]
    float lead = 0;   // worm lead [mm]
    float m_G = 0;    // ratio, wheel teeth per worm thread [-]
    float phi_n = 0;  // normal pressure angle [rad]
    float n_W = 0;    // worm speed [1/s]
    float T2 = 0;     // wheel torque [N m]
    int16_t casting = 1;
};
// Its results, as the record holds them (Design::agma_*, C_s ... P1_rated).
struct AgmaRating {
    float v_s, f, eta, C_s, C_m, C_v, F_e, W_t_all, W_t, S_agma, P1_rated;
    bool note_diameter, note_ratio, note_speed;
    // Every factor positive and every result finite.
    bool fits;
};
// What of the rating is computed: all of it, or only what S_agma needs (the
// sliding velocity and W_t_all's factors; friction, efficiency, P1_rated
// and the notes left 0), as a sizing judges a requirement of S_agma.
enum class AgmaParts { All, Safety };
AgmaRating agma_rating(const AgmaDrive& in, AgmaParts parts = AgmaParts::All);

// The factors, each from its relation of the method (v_s in m/s, lengths
// in mm), each rounded once.
float agma_friction(float v_s);
float agma_velocity_factor(float v_s);
float agma_ratio_factor(float m_G);
float agma_materials_factor(float C, float D_m, int16_t casting);
float agma_efficiency(float phi_n, long double tan_lambda, float f);

// The AGMA rating of the record's drive (after the strength ratings): for a
// hardened steel worm (worm material 1) with a bronze wheel (wheel material
// 1) and a load, else agma_applies false with the reason and every number 0.
void rate_agma(Design& d, AgmaParts parts = AgmaParts::All);

// The lubrication advice: the oil grades of nu40, forced lubrication or the
// oil quantity of dip lubrication, and whether grease will do, from the
// sliding velocity, the worm position and the total loss (after
// rate_thermal).
void advise_lubrication(Design& d);

// The shown values of the geometry and the efficiencies (after the
// ratings); the ratio deviation in per cent comes with the deviation.
void calc_shown_values(Design& d);

// The form holding a value for which the ratings are undefined.
enum class InputFault { None, OperatingData, Materials, GearData };

// Checks the inputs before any rating runs: values the formulas are
// undefined for (zero or negative divisors, negative bases of fractional
// powers, roots of negative numbers, a self-locking mesh), non-finite values
// and choices that are no table index.  The first offending form in the
// order of entry is returned.
InputFault find_input_fault(const Design& d);

// Which condition of the gear data the input check finds failing first, and
// the two values it compared (value against limit).
enum class GearCondition {
    None,
    NotPositive,    // a, z1, z2, q or m zero, negative or not a number
    RootDiameter,   // the worm's root diameter df1 = (q - 2.4) m not positive (value df1)
    WormDiameter,   // the worm's reference diameter d1 reaches 2a (value d1, limit 2a)
    WheelDiameter,  // the wheel's reference diameter d2 above 2a (value d2, limit 2a)
    SelfLocking,    // z1 / q times the largest friction coefficient reaches 1
    Ratio,          // z2 / z1 so far from i_nom that the deviation overflows
};
struct GearDataFault {
    GearCondition condition = GearCondition::None;
    float value = 0;
    float limit = 0;
};
// None when the operating data or the materials fail first, or nothing does.
GearDataFault find_gear_data_fault(const Design& d);

// Ratio deviation z2 / (z1 i_nom) - 1 of the gear data, and in per cent.
void calc_ratio_deviation(Design& d);
// The same of other thread and tooth counts.
float ratio_deviation(float z1, float z2, float i_nom);

// Why a check stops before its summary.
enum class CheckStop {
    None,           // go on to the check summary
    Ratio,          // ratio deviation above 5 %
    OperatingData,  // a value of the operating data form makes a rating undefined
    Materials,      // a choice of the materials form is outside its tables
    GearData,       // the gear data make a rating undefined
};

// The check's first step: the input check, then the ratio deviation and the
// geometry of data that can be rated (computed whether or not the ratio
// passes).  Nothing is computed for faulty inputs.
CheckStop check_stop(Design& d);

// Ratio deviation, geometry with the chordal dimensions, friction, then the
// rating of each safety factor in the catalogue's order (heat balance,
// surface, root, deflection), the bearing loads at the spans given,
// self-locking, the lubrication advice and the shown values, for data the
// input check has passed.
void rate_drive(Design& d);

}  // namespace teklor
