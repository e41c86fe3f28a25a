#include <gtest/gtest.h>

#include <cmath>

#include "rating/rating.h"
#include "support/drives.h"
#include "support/rate_all.h"

namespace teklor {
namespace {

using test::rate_all;

using test::earlier_default_drive;
using test::expect_figures;
using test::expect_results_finite;

// Geometry, friction and heat balance of a drive.
void rate_heat(Design& d) {
    calc_geometry(d);
    calc_friction(d);
    rate_thermal(d);
}

TEST(Friction, DefaultDriveFigures) {
    Design d = earlier_default_drive();
    calc_geometry(d);
    calc_friction(d);
    // nu_oil at the start temperature of 75 °C.
    expect_figures(d, {
                          {"v_s", &Design::v_s, "2.04358"},
                          {"nu40", &Design::nu40, "150"},
                          {"visc_exp", &Design::visc_exp, "2.75"},
                          {"nu_oil", &Design::nu_oil, "29.8233"},
                          {"mu_inf", &Design::mu_inf, "0.0285103"},
                          {"mu", &Design::mu, "0.0407022"},
                      });
}

TEST(Friction, OilGradeChangesAtSevenPointThreeMetresPerSecond) {
    struct Case {
        float n1;
        float nu40;
        float visc_exp;
    };
    // 57.1545334 is the speed at which v_s rounds to 7.3 exactly; the float
    // just below it gives the float just below 7.3.
    const Case cases[] = {
        {57.1545296f, 150, 2.75f},
        {57.1545334f, 68, 2.47f},
        {60, 68, 2.47f},
    };
    for (const Case& c : cases) {
        Design d = earlier_default_drive();
        d.n1 = c.n1;
        calc_geometry(d);
        calc_friction(d);
        EXPECT_EQ(d.nu40, c.nu40) << "n1 " << c.n1 << ", v_s " << d.v_s;
        EXPECT_EQ(d.visc_exp, c.visc_exp) << "n1 " << c.n1;
    }
    Design boundary = earlier_default_drive();
    boundary.n1 = 57.1545334f;
    calc_geometry(boundary);
    calc_friction(boundary);
    EXPECT_EQ(boundary.v_s, 7.3f);
    Design fast = earlier_default_drive();
    fast.n1 = 60;
    calc_geometry(fast);
    calc_friction(fast);
    EXPECT_NEAR(fast.v_s, 7.663, 0.0005);
}

TEST(Friction, ViscosityAtFortyDegreesIsNominalTimesOnePointOneTwo) {
    struct Case {
        float n1;
        float nu_oil;
    };
    const Case cases[] = {{16, 1.12f * 150}, {60, 1.12f * 68}};
    for (const Case& c : cases) {
        Design d = earlier_default_drive();
        d.n1 = c.n1;
        d.theta_oil = d.theta_oil_prev = 40;
        calc_geometry(d);
        calc_friction(d);
        EXPECT_FLOAT_EQ(d.nu_oil, c.nu_oil) << "n1 " << c.n1;
    }
}

TEST(HeatBalance, DefaultDriveFigures) {
    Design d = earlier_default_drive();
    rate_heat(d);
    EXPECT_TRUE(d.thermal_valid);
    EXPECT_EQ(d.thermal_passes, 3);
    expect_figures(d, {
                          {"eta_z", &Design::eta_z, "0.811929"},
                          {"r_bearing", &Design::r_bearing, "0.0285"},
                          {"f_cool", &Design::f_cool, "1.75095"},
                          {"k_heat", &Design::k_heat, "0.0112481"},
                          {"theta_oil", &Design::theta_oil, "71.197"},
                          {"P_idle", &Design::P_idle, "0.048087"},
                          {"P_tooth", &Design::P_tooth, "0.396754"},
                          {"P_bearing", &Design::P_bearing, "0.048816"},
                          {"P_loss", &Design::P_loss, "0.493657"},
                          {"eta", &Design::eta, "0.776271"},
                          {"P2", &Design::P2, "1.71284"},
                          {"S_T", &Design::S_T, "1.36727"},
                      });
}

TEST(HeatBalance, NaturalCoolingOverheats) {
    Design d = earlier_default_drive();
    d.k_cool = 0.14f;
    rate_heat(d);
    EXPECT_TRUE(d.thermal_valid);
    expect_figures(d, {
                          {"theta_oil", &Design::theta_oil, "97.36"},
                          {"S_T", &Design::S_T, "0.9049"},
                      });
    EXPECT_LT(d.S_T, 1);
}

TEST(HeatBalance, SecondRatingStartsFromTheTemperatureTheFirstLeft) {
    Design d = earlier_default_drive();
    rate_heat(d);
    ASSERT_EQ(d.thermal_passes, 3);
    const float first = d.theta_oil;
    // The pass that settled compared with the pass before it.
    EXPECT_NE(d.theta_oil_prev, d.theta_oil);
    EXPECT_LE(std::fabs(d.theta_oil - d.theta_oil_prev), 0.05f);

    rate_heat(d);
    EXPECT_EQ(d.thermal_passes, 1);
    EXPECT_LE(std::fabs(d.theta_oil - first), 0.05f);
}

// A drive that is merely cold: low oil temperature, valid balance, no
// overheating.
TEST(HeatBalance, ColdDriveIsValidAndNotOverheating) {
    Design d = earlier_default_drive();
    d.theta_amb = -20;
    d.P1 = 0.7f;
    d.n1 = 1;
    rate_heat(d);
    EXPECT_TRUE(d.thermal_valid);
    EXPECT_GT(d.theta_oil, 0);
    EXPECT_LT(d.theta_oil, 20);
    EXPECT_GE(d.S_T, 1);
}

// Balances that give no valid oil temperature.  Each leaves finite results,
// S_T = 0, and the carried temperature back at 75 °C, so that the default
// drive rated next gives its own figures again.
class InvalidBalance : public ::testing::Test {
  protected:
    struct Case {
        const char* what;
        float P1;
        float n1;
        float theta_amb;
        test::GearData gear;
        BalanceEnd end;
        int passes;
    };

    // Back to the default operating and gear data on the same record.
    static void expect_default_drive_rates_as_from_start(Design& d) {
        const Design defaults = earlier_default_drive();
        d.P1 = defaults.P1;
        d.n1 = defaults.n1;
        d.theta_amb = defaults.theta_amb;
        test::set_gear_data(d, {defaults.a, defaults.z1, defaults.z2, defaults.q, defaults.m});
        ASSERT_TRUE(rate_all(d));
        EXPECT_EQ(d.balance, BalanceEnd::Settled);
        EXPECT_EQ(d.thermal_passes, 3);
        expect_figures(d, {
                              {"theta_oil", &Design::theta_oil, "71.197"},
                              {"S_T", &Design::S_T, "1.36727"},
                              {"S_f", &Design::S_f, "1.75564"},
                          });
    }
};

TEST_F(InvalidBalance, IsMarkedResetAndLeavesNoNonFiniteValue) {
    const Case cases[] = {
        // The first pass already drops below 0 °C, where the viscosity law
        // has no value.
        {"oil below 0 °C", 0.1f, 16, -20, {100, 2, 40, 11, 4}, BalanceEnd::OutOfRange, 1},
        // Viscosity and idle loss chase each other: from the third pass the
        // temperature alternates between 1.02 °C and 123939 °C.
        {"jumps between two values", 0.8f, 16, -20, {100, 2, 40, 11, 4}, BalanceEnd::Unsettled, 5},
        // The swings shrink for 72 passes, then the temperature alternates
        // between 3.33369 °C and 7.21496 °C for ever; the second visit of
        // 3.33369 ends it.
        {"narrowing swings", 0.1f, 0.1f, -20, {40, 3, 61, 18, 1}, BalanceEnd::Unsettled, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Design d = earlier_default_drive();
        d.P1 = c.P1;
        d.n1 = c.n1;
        d.theta_amb = c.theta_amb;
        test::set_gear_data(d, c.gear);
        ASSERT_EQ(find_input_fault(d), InputFault::None);
        EXPECT_FALSE(rate_all(d));
        EXPECT_FALSE(d.thermal_valid);
        EXPECT_EQ(d.balance, c.end);
        EXPECT_EQ(d.thermal_passes, c.passes);
        EXPECT_EQ(d.S_T, 0);
        EXPECT_EQ(d.theta_oil, 75);
        EXPECT_EQ(d.theta_oil_prev, 75);
        expect_results_finite(d, c.what);
        expect_default_drive_rates_as_from_start(d);
    }
}

// Idle losses above the input power: the balance settles, but nothing is
// output.  Not rated, yet the settled temperature carries over like any
// other: the default drive rated next starts from it, not from 75 °C.
TEST(HeatBalance, NoOutputPowerKeepsItsSettledTemperature) {
    Design d = earlier_default_drive();
    d.P1 = 0.1f;
    d.n1 = 200;
    EXPECT_FALSE(rate_all(d));
    EXPECT_EQ(d.balance, BalanceEnd::NoOutputPower);
    EXPECT_FALSE(d.thermal_valid);
    EXPECT_LE(d.P2, 0);
    EXPECT_EQ(d.S_T, 0);
    EXPECT_EQ(d.S_f, 0);
    expect_results_finite(d, "no output power");
    expect_figures(d, {{"theta_oil", &Design::theta_oil, "32.833"}});
    EXPECT_LE(std::fabs(d.theta_oil - d.theta_oil_prev), 0.05f);

    Design from_there = earlier_default_drive();
    from_there.theta_oil = d.theta_oil;
    from_there.theta_oil_prev = d.theta_oil_prev;
    ASSERT_TRUE(rate_all(from_there));
    const Design defaults = earlier_default_drive();
    d.P1 = defaults.P1;
    d.n1 = defaults.n1;
    ASSERT_TRUE(rate_all(d));
    EXPECT_EQ(d.thermal_passes, from_there.thermal_passes);
    EXPECT_NE(d.thermal_passes, 3);  // the passes from 75 °C
    EXPECT_EQ(d.theta_oil, from_there.theta_oil);
    EXPECT_EQ(d.S_T, from_there.S_T);
}

// Slow balances are rated, however many passes they take: the 500 mm drive
// of a naturally cooled 9 kW sizing settles after 2185 passes.
TEST(HeatBalance, SlowBalanceSettlesAndIsRated) {
    Design d = earlier_default_drive();
    d.P1 = 9;
    d.n1 = 11;
    d.i_nom = 36;
    d.theta_amb = 0;
    d.k_cool = 0.14f;
    test::set_gear_data(d, {500, 2, 74, 25, 10});
    ASSERT_TRUE(rate_all(d));
    EXPECT_EQ(d.balance, BalanceEnd::Settled);
    EXPECT_EQ(d.thermal_passes, 2185);
    expect_figures(d, {
                          {"theta_oil", &Design::theta_oil, "32.581"},
                          {"S_T", &Design::S_T, "2.7623"},
                          {"S_f", &Design::S_f, "7.1594"},
                      });
}

// The driver calls the steps one by one; after an invalid balance the
// strength ratings must not divide by the vanished force.
TEST_F(InvalidBalance, LaterRatingsRunOneByOneStayFinite) {
    Design d = earlier_default_drive();
    d.P1 = 0.1f;
    d.theta_amb = -20;
    calc_geometry(d);
    calc_friction(d);
    rate_thermal(d);
    ASSERT_FALSE(d.thermal_valid);
    rate_surface(d);
    rate_root(d);
    rate_deflection(d);
    expect_results_finite(d, "steps one by one");
    EXPECT_EQ(d.S_f, 0);
    EXPECT_EQ(d.S_b, 0);
    EXPECT_EQ(d.S_d, 0);
}

TEST(HeatBalance, CarriedTemperatureOutsideTheViscosityLawRestartsFromStart) {
    Design d = earlier_default_drive();
    d.theta_oil = d.theta_oil_prev = -5;
    calc_geometry(d);
    calc_friction(d);
    EXPECT_EQ(d.theta_oil, 75);
    expect_figures(d, {{"nu_oil", &Design::nu_oil, "29.8233"}});
}

}  // namespace
}  // namespace teklor
