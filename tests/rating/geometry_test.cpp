#include <gtest/gtest.h>

#include "rating/rating.h"
#include "support/drives.h"

namespace teklor {
namespace {

using test::default_drive;
using test::expect_figures;

constexpr double kDegree = 0.017453292222222222;

TEST(Geometry, DefaultDriveFigures) {
    Design d = default_drive();
    calc_geometry(d);
    calc_chord(d);
    expect_figures(d, {
                          {"gamma", &Design::gamma, "0.17985"},
                          {"alpha_n", &Design::alpha_n, "0.35432"},
                          {"a0", &Design::a0, "102"},
                          {"x", &Design::x, "-0.5"},
                          {"d1", &Design::d1, "44"},
                          {"dw1", &Design::dw1, "40"},
                          {"da1", &Design::da1, "52"},
                          {"df1", &Design::df1, "34.4"},
                          {"pz1", &Design::pz1, "25.13274"},
                          {"d2", &Design::d2, "160"},
                          {"dw2", &Design::dw2, "160"},
                          {"d2_shift", &Design::d2_shift, "156"},
                          {"da2", &Design::da2, "164"},
                          {"df2", &Design::df2, "146.4"},
                          {"dae2", &Design::dae2, "168"},
                          {"b2", &Design::b2, "30.6"},
                          {"b1", &Design::b1, "58"},
                          {"l_span", &Design::l_span, "122.65408"},
                          {"rk2", &Design::rk2, "18"},
                          {"h_chord", &Design::h_chord, "4.00695"},
                          {"s_chord", &Design::s_chord, "6.18175"},
                      });
    EXPECT_NEAR(d.gamma / kDegree, 10.305, 0.0005);
    EXPECT_NEAR(d.alpha_n / kDegree, 20.301, 0.0005);
}

TEST(Geometry, ZaKeepsTwentyDegreesWhileZnAndZiWidenTheAxialAngle) {
    float alpha[4] = {};
    for (int16_t form = 1; form <= 3; ++form) {
        Design d = default_drive();
        d.flank_form = form;
        calc_geometry(d);
        alpha[form] = d.alpha_n;
    }
    EXPECT_EQ(alpha[1], 0.34906584f);
    EXPECT_NEAR(alpha[1] / kDegree, 20.000, 0.0005);
    EXPECT_EQ(alpha[2], alpha[3]);
    EXPECT_GT(alpha[2], alpha[1]);
}

// The profile shift moves the wheel's diameters by 2 x m and leaves the rim
// radius at d1/2 - m.
TEST(Geometry, ProfileShiftMovesWheelDiametersOnly) {
    Design shifted = default_drive();
    calc_geometry(shifted);
    Design unshifted = default_drive();
    unshifted.a = 102;  // = a0
    calc_geometry(unshifted);

    EXPECT_EQ(unshifted.x, 0);
    EXPECT_EQ(unshifted.dw1, unshifted.d1);
    EXPECT_EQ(unshifted.dw2, unshifted.d2);
    const float shift = 2 * 0.5f * 4;
    // The wheel rolls on its reference circle; the worm's rolling circle
    // takes the shift, and the two make the centre distance.
    EXPECT_EQ(shifted.dw2, shifted.d2);
    EXPECT_FLOAT_EQ(shifted.dw1 + shifted.dw2, 2 * shifted.a);
    EXPECT_FLOAT_EQ(unshifted.d2_shift - shifted.d2_shift, shift);
    EXPECT_FLOAT_EQ(unshifted.da2 - shifted.da2, shift);
    EXPECT_FLOAT_EQ(unshifted.df2 - shifted.df2, shift);
    EXPECT_FLOAT_EQ(unshifted.dae2 - shifted.dae2, shift);
    EXPECT_FLOAT_EQ(shifted.rk2, 18);
    EXPECT_FLOAT_EQ(unshifted.rk2, 18);
}

// The half angle of the chord stays in extended precision inside its
// formula: rounded to single precision first, it would move both stored
// chord values of this worm by a few units in the last place (3.0385549,
// 4.1949553), which an exact evaluation does not give.
TEST(Geometry, ChordKeepsItsAuxiliaryAngleExtended) {
    Design d = default_drive();
    test::set_gear_data(d, {72, 4, 40, 7.85f, 3});
    calc_geometry(d);
    calc_chord(d);
    EXPECT_EQ(d.h_chord, 0x1.84ef58p+1f);  // 3.03855419
    EXPECT_EQ(d.s_chord, 0x1.0c7a06p+2f);  // 4.19494772
}

}  // namespace
}  // namespace teklor
