#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "rating/rating.h"
#include "support/case_name.h"
#include "support/drives.h"

namespace teklor {
namespace {

using test::earlier_default_drive;
using test::expect_figures;

constexpr double kDegree = 0.017453292222222222;

// The default drive by hand: mu = 0.0407022 and alpha_n = 20.301° give the
// friction angle rho_z = atan(0.0407022 / cos 20.301°) = 2.48497°; mu_0 =
// 0.1 gives rho_0 = 6.08607°; with gamma = 10.305° the wheel drives the worm
// with tan(7.820°) / tan(10.305°) = 0.755351 and the mesh does not lock.
TEST(SelfLocking, DefaultDriveFigures) {
    Design d = earlier_default_drive();
    rate_drive(d);
    ASSERT_TRUE(d.thermal_valid);
    expect_figures(d, {
                          {"rho_z", &Design::rho_z, "0.0433708"},
                          {"rho_0", &Design::rho_0, "0.106222"},
                          {"eta_z_back", &Design::eta_z_back, "0.755351"},
                          {"px1", &Design::px1, "12.56637"},
                      });
    EXPECT_NEAR(d.rho_z / kDegree, 2.48497, 0.000005);
    EXPECT_NEAR(d.rho_0 / kDegree, 6.08607, 0.000005);
    EXPECT_FALSE(d.self_locking_static);
    EXPECT_FALSE(d.self_locking_dynamic);
}

// One expression in extended precision, rounded once.
TEST(SelfLocking, EachAngleIsRoundedOnceFromExtendedPrecision) {
    Design d = earlier_default_drive();
    rate_drive(d);
    const long double cos_alpha = std::cos(static_cast<long double>(d.alpha_n));
    EXPECT_EQ(d.rho_z, static_cast<float>(std::atan(static_cast<long double>(d.mu) / cos_alpha)));
    EXPECT_EQ(d.rho_0, static_cast<float>(std::atan(static_cast<long double>(d.mu_0) / cos_alpha)));
    const long double g = d.gamma;
    EXPECT_EQ(d.eta_z_back,
              static_cast<float>(std::tan(g - static_cast<long double>(d.rho_z)) / std::tan(g)));
}

// Lead angles one single-precision step below, at and above each friction
// angle: the boundary itself locks (gamma <= rho), and the back-driving
// efficiency is 0 exactly while the mesh locks in motion and positive,
// however small, as soon as the lead angle passes rho_z.
struct Boundary {
    std::string name;
    bool of_rho_0;  // the lead angle is placed at rho_0, else at rho_z
    int steps;      // single-precision steps above (+) or below (-) it
    bool locks_static, locks_dynamic;
};

void PrintTo(const Boundary& c, std::ostream* os) {
    *os << c.name;
}

class SelfLockingBoundary : public ::testing::TestWithParam<Boundary> {};

TEST_P(SelfLockingBoundary, Verdicts) {
    const Boundary& c = GetParam();
    // A slow, rough mesh: mu = 0.06 in motion against 0.1 at rest, with the
    // 20° of the ZA flank.
    Design d;
    d.alpha_n = 0.34906584f;
    d.mu = 0.06f;
    d.mu_0 = 0.1f;
    rate_self_locking(d);  // the friction angles alone do not depend on gamma
    float gamma = c.of_rho_0 ? d.rho_0 : d.rho_z;
    for (int k = 0; k < std::abs(c.steps); ++k) {
        gamma = std::nextafter(gamma, c.steps > 0 ? 1.0f : 0.0f);
    }
    d.gamma = gamma;
    rate_self_locking(d);
    EXPECT_EQ(d.self_locking_static, c.locks_static);
    EXPECT_EQ(d.self_locking_dynamic, c.locks_dynamic);
    if (c.locks_dynamic) {
        EXPECT_EQ(d.eta_z_back, 0.0f);
    } else {
        EXPECT_GT(d.eta_z_back, 0.0f);
        EXPECT_LT(d.eta_z_back, 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(SelfLocking, SelfLockingBoundary,
                         ::testing::Values(Boundary{"below_rho_z", false, -1, true, true},
                                           Boundary{"at_rho_z", false, 0, true, true},
                                           Boundary{"above_rho_z", false, 1, true, false},
                                           Boundary{"below_rho_0", true, -1, true, false},
                                           Boundary{"at_rho_0", true, 0, true, false},
                                           Boundary{"above_rho_0", true, 1, false, false}),
                         test::CaseName{});

// Whole drives rated as a check rates them: the lead angle of one thread on
// a thick worm lies below the friction angle at rest (the drive holds a load
// at standstill); on the thickest standard worm turning slowly, where the
// friction stays near its value at rest, below the one in motion too; more
// threads and a slimmer worm run back.
TEST(SelfLocking, DrivesByLeadAngle) {
    struct Case {
        const char* name;
        test::GearData gear;
        float n1;  // [1/s]
        bool locks_static, locks_dynamic;
    };
    const Case cases[] = {
        {"default z1=2 q=11", {100, 2, 40, 11, 4}, 16, false, false},
        {"z1=1 q=16", {112, 1, 40, 16, 4}, 16, true, false},
        {"z1=1 q=25", {130, 1, 40, 25, 4}, 16, true, false},
        {"z1=1 q=25 n1=1", {130, 1, 40, 25, 4}, 1, true, true},
        {"z1=4 q=10", {100, 4, 40, 10, 4}, 16, false, false},
    };
    for (const Case& c : cases) {
        Design d = earlier_default_drive();
        d.n1 = c.n1;
        test::set_gear_data(d, c.gear);
        d.i_nom = c.gear.z2 / c.gear.z1;
        ASSERT_EQ(find_input_fault(d), InputFault::None) << c.name;
        rate_drive(d);
        EXPECT_EQ(d.self_locking_static, c.locks_static) << c.name;
        EXPECT_EQ(d.self_locking_dynamic, c.locks_dynamic) << c.name;
        EXPECT_EQ(d.eta_z_back > 0, !c.locks_dynamic) << c.name;
    }
}

// More friction, less efficiency backwards, down to 0 where the mesh locks;
// it never rises again.
TEST(SelfLocking, BackDrivingEfficiencyFallsAsFrictionRises) {
    Design d;
    d.gamma = 0.17985f;  // 10.3°
    d.alpha_n = 0.35432f;
    d.mu_0 = 0.1f;
    float before = 1;
    bool locked = false;
    for (float mu = 0.005f; mu <= 0.3f; mu += 0.005f) {
        d.mu = mu;
        rate_self_locking(d);
        if (locked) {
            EXPECT_EQ(d.eta_z_back, 0.0f) << "mu = " << mu;
        } else if (d.eta_z_back > 0) {
            EXPECT_LT(d.eta_z_back, before) << "mu = " << mu;
        }
        locked = locked || d.self_locking_dynamic;
        EXPECT_EQ(d.eta_z_back == 0, d.self_locking_dynamic) << "mu = " << mu;
        before = d.eta_z_back;
    }
    EXPECT_TRUE(locked);  // the sweep reaches the locking friction
}

}  // namespace
}  // namespace teklor
