// Laws that hold for every drive, run over a table of drives that differ in
// size, speed, cooling, worm position, flank form and materials.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "rating/rating.h"
#include "support/case_name.h"
#include "support/drives.h"
#include "support/rate_all.h"

namespace teklor {
namespace {

using test::default_drive;
using test::GearData;
using test::rate_all;
using test::set_gear_data;

struct DriveCase {
    const char* name;
    void (*change)(Design& d);  // from the default drive
};

void PrintTo(const DriveCase& c, std::ostream* os) {
    *os << c.name;
}

const DriveCase kDrives[] = {
    {"default", [](Design&) {}},
    {"natural_cooling",
     [](Design& d) {
         d.cooling = 1;
         d.k_cool = 0.14f;
     }},
    {"worm_above", [](Design& d) { d.layout = 2; }},
    {"za_flanks_cast_iron_wheel",
     [](Design& d) {
         d.flank_form = 1;
         d.wheel_mat = 3;
         d.worm_mat = 2;
     }},
    {"fast_and_strong",
     [](Design& d) {
         d.P1 = 15;
         d.n1 = 48;
         d.life_h = 40000;
     }},
    {"large_single_thread",
     [](Design& d) {
         d.P1 = 30;
         d.n1 = 25;
         d.i_nom = 40;
         set_gear_data(d, GearData{250, 1, 40, 10, 10});
     }},
    {"small_four_threads",
     [](Design& d) {
         d.P1 = 0.5f;
         d.n1 = 24;
         d.i_nom = 7.5f;
         d.theta_amb = 35;
         set_gear_data(d, GearData{63, 4, 30, 10, 3.15f});
     }},
};

class DriveLaws : public ::testing::TestWithParam<DriveCase> {
  protected:
    Design rated() const {
        Design d = default_drive();
        GetParam().change(d);
        EXPECT_TRUE(rate_all(d)) << "the drive does not rate";
        return d;
    }
};

// The three losses make up the difference of input and output power, and
// the output power is the input power times the efficiency.
TEST_P(DriveLaws, LossesMakeUpTheDifferenceOfInputAndOutput) {
    const Design d = rated();
    const double within = 2e-6 * std::max(1.0, static_cast<double>(d.P1));
    EXPECT_NEAR(d.P_loss, d.P1 - d.P2, within);
    EXPECT_NEAR(d.P_tooth + d.P_bearing + d.P_idle, d.P_loss, within);
    EXPECT_FLOAT_EQ(d.P2, d.eta * d.P1);
    EXPECT_LT(d.eta, d.eta_z);
}

// The surface load grows with the output power: twice the power, twice the
// torque, force and pressure, the same permitted pressure, half the safety.
TEST_P(DriveLaws, DoublingTheOutputPowerHalvesTheSurfaceSafety) {
    const Design base = rated();
    Design doubled = base;
    doubled.P2 = 2 * base.P2;
    rate_surface(doubled);
    EXPECT_FLOAT_EQ(doubled.T2, 2 * base.T2);
    EXPECT_FLOAT_EQ(doubled.F_t2, 2 * base.F_t2);
    EXPECT_FLOAT_EQ(doubled.p_eq, 2 * base.p_eq);
    EXPECT_EQ(doubled.p_perm, base.p_perm);
    EXPECT_FLOAT_EQ(doubled.S_f, base.S_f / 2);
}

// Twice the face width halves the root stress and doubles the root safety.
TEST_P(DriveLaws, DoublingTheFaceWidthDoublesTheRootSafety) {
    const Design base = rated();
    Design wide = base;
    wide.b2 = 2 * base.b2;
    rate_root(wide);
    EXPECT_FLOAT_EQ(wide.sigma_b, base.sigma_b / 2);
    EXPECT_FLOAT_EQ(wide.S_b, 2 * base.S_b);
}

// The statics of each shaft on its two bearings, the mesh at mid-span: in
// the plane of the radial and axial forces the reactions add up to the
// radial force and their couple balances the axial force's moment at the
// pitch radius; in the tangential plane each bearing takes half the
// tangential force; a bearing's load is the resultant of its two reactions.
TEST_P(DriveLaws, BearingReactionsBalanceTheMeshForces) {
    Design d = rated();
    d.l1_given = d.l2_given = true;
    d.l1 = 1.3f * d.l_span;
    d.l2 = 2.5f * d.b2;
    rate_bearing_loads(d);
    struct Shaft {
        const char* name;
        float F_ax, F_A_r, F_B_r, F_t_each, F_A, F_B, F_t, dia, span;
    };
    const Shaft shafts[] = {
        {"worm", d.F_ax1, d.F_A1r, d.F_B1r, d.F_1t, d.F_A1, d.F_B1, d.F_t1, d.d1, d.l1},
        {"wheel", d.F_ax2, d.F_A2r, d.F_B2r, d.F_2t, d.F_A2, d.F_B2, d.F_t2, d.d2, d.l2},
    };
    EXPECT_EQ(d.F_ax1, d.F_t2);
    EXPECT_EQ(d.F_ax2, d.F_t1);
    for (const Shaft& s : shafts) {
        SCOPED_TRACE(s.name);
        const double force = std::max(d.F_r, s.F_ax);
        EXPECT_NEAR(s.F_A_r + s.F_B_r, d.F_r, 2e-6 * force);
        EXPECT_NEAR((s.F_A_r - s.F_B_r) * s.span / 2, s.F_ax * s.dia / 2, 2e-6 * s.F_ax * s.dia);
        EXPECT_FLOAT_EQ(2 * s.F_t_each, s.F_t);
        EXPECT_FLOAT_EQ(s.F_A, std::hypot(s.F_A_r, s.F_t_each));
        EXPECT_FLOAT_EQ(s.F_B, std::hypot(s.F_B_r, s.F_t_each));
        EXPECT_GE(s.F_A, s.F_B);
    }
}

// The worm's deflection at a span goes as its cube: the safety at l_span is
// the deflection rating's own, and falls eightfold at twice the span.
TEST_P(DriveLaws, DeflectionSafetyFallsAsTheCubeOfTheSpan) {
    Design d = rated();
    d.l1_given = true;
    d.l1 = d.l_span;
    rate_bearing_loads(d);
    EXPECT_NEAR(d.f_d_l1, d.f_d, 1e-6 * d.f_d);
    EXPECT_NEAR(d.S_d_l1, d.S_d_max, 1e-6 * d.S_d_max);
    const float at_span = d.S_d_l1;
    for (const float times : {1.5f, 2.0f, 3.0f}) {
        d.l1 = times * d.l_span;
        rate_bearing_loads(d);
        EXPECT_NEAR(d.S_d_l1 * times * times * times, at_span, 1e-6 * at_span) << times;
    }
}

INSTANTIATE_TEST_SUITE_P(Rating, DriveLaws, ::testing::ValuesIn(kDrives), test::CaseName());

}  // namespace
}  // namespace teklor
