// Gear geometry of the worm and the worm wheel.  The worm carries no profile
// shift; the shift goes to the wheel.  Reference profile: addendum factor 1,
// bottom clearance factor 0.2, profile angle 20°.

#include <cmath>

#include "model/arith.h"
#include "rating/rating.h"
#include "rating/terms.h"

namespace teklor {

using namespace rating_arith;

namespace rating_terms {

float lead_angle(float z1, float q) {
    return store(std::atan(ext(z1) / ext(q)));
}

float profile_angle(float gamma, int16_t flank_form) {
    // 20° in the axial section for ZA; ZN and ZI have it in the normal
    // section, which makes the axial angle larger.
    float alpha_n = 0.34906584f;
    if (flank_form > 1) {
        alpha_n = store(std::atan(std::tan(ext(alpha_n)) / std::cos(ext(gamma))));
    }
    return alpha_n;
}

float normal_pressure_angle(float gamma, int16_t flank_form) {
    // ZA has the reference profile's 20° in the axial section, which makes
    // the normal angle smaller; ZN and ZI have them in the normal section.
    float alpha_norm = 0.34906584f;
    if (flank_form == 1) {
        alpha_norm = store(std::atan(std::tan(ext(alpha_norm)) * std::cos(ext(gamma))));
    }
    return alpha_norm;
}

float tip_diameter(float q, float m) {
    return store((ext(q) + 2) * ext(m));
}

float root_diameter(float q, float m) {
    return store((ext(q) - ext(2.4f)) * ext(m));
}

float face_width(float q, float m) {
    return store((ext(0.45f) * ext(q) + ext(2.6999998f)) * ext(m));
}

GeometryTerms geometry_terms(const Design& d) {
    GeometryTerms t;
    t.gamma = lead_angle(d.z1, d.q);
    t.alpha_n = profile_angle(t.gamma, d.flank_form);
    t.alpha_norm = normal_pressure_angle(t.gamma, d.flank_form);
    t.d1 = reference_diameter(d.q, d.m);
    t.da1 = tip_diameter(d.q, d.m);
    t.df1 = root_diameter(d.q, d.m);
    t.b2 = face_width(d.q, d.m);
    return t;
}

void calc_geometry(Design& d, const GeometryTerms& t) {
    d.gamma = t.gamma;
    d.alpha_n = t.alpha_n;
    d.alpha_norm = t.alpha_norm;
    d.a0 = elementary_centre_distance(d.q, d.z2, d.m);
    d.x = shift_coefficient(d.a, d.a0, d.m);
    d.d1 = t.d1;
    d.dw1 = rolling_diameter(d.x, d.q, d.m);
    d.da1 = t.da1;
    d.df1 = t.df1;
    d.pz1 = store(ext(d.m) * ext(d.z1) * kPi);
    d.d2 = store(ext(d.m) * ext(d.z2));
    d.dw2 = d.d2;
    d.d2_shift = store(2 * ext(d.x) * ext(d.m) + ext(d.d2));
    d.da2 = store(2 * ext(d.m) + ext(d.d2_shift));
    d.df2 = store(ext(d.d2_shift) - ext(2.4f) * ext(d.m));
    d.dae2 = store(ext(d.da2) + ext(d.m));
    d.b2 = t.b2;
    d.b1 = store((12.5L + ext(d.z1)) * ext(d.m));
    // z2/2 + x is (a - d1/2)/m: the input check keeps it from going negative.
    d.l_span = store(std::sqrt(ext(d.z2) / 2 + ext(d.x)) * 4 * ext(d.m) + ext(d.da1));
    d.rk2 = store(ext(d.a) - ext(d.da2) / 2);
    // Axial pitch: the lead of a single thread.
    d.px1 = store(ext(d.m) * kPi);
    d.i_act = store(ext(d.z2) / ext(d.z1));
}

}  // namespace rating_terms

void calc_geometry(Design& d) {
    rating_terms::calc_geometry(d, rating_terms::geometry_terms(d));
}

void calc_chord(Design& d) {
    // Half the angle the thread thickness subtends on the reference circle,
    // an auxiliary value inside one expression: only its cosine is stored.
    const long double psi = ext(d.m) * std::sin(2 * ext(d.gamma)) / (ext(d.d1) * 4.0) * kPi;
    const float cp = store(std::cos(psi));
    d.h_chord = store((ext(d.da1) - ext(d.m) * ext(d.q) * ext(cp)) / 2);
    const long double chord_across = ext(d.da1) - 2 * ext(d.h_chord);
    const long double cos_gamma = std::cos(ext(d.gamma));
    const long double half_pitch_normal = ext(d.m) * cos_gamma * cos_gamma * kHalfPi;
    d.s_chord = store(std::sqrt(chord_across * chord_across * (1 - ext(cp) * ext(cp)) +
                                half_pitch_normal * half_pitch_normal));
}

}  // namespace teklor
