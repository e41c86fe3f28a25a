// The AGMA rating from its published equations and the worm shaft's
// critical speed.  The equations are those of R. G. Budynas, J. K. Nisbett,
// Shigley's Mechanical Engineering Design (the chapter on worm gearing,
// "AGMA equation"), in US customary units; the expected figures below are
// computed by hand (in double precision, outside the program) from those
// equations, each at the ends of its ranges.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "rating/rating.h"
#include "support/drives.h"
#include "support/rate_all.h"

namespace teklor {
namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kNPerLbf = 4.4482216152605;
constexpr double kPi = 3.14159265358979323846;

// A sliding velocity in ft/min as the m/s the rating takes.
float metres_per_second(double ft_per_min) {
    return static_cast<float>(ft_per_min * 0.3048 / 60);
}
double feet_per_minute(float v_s) {
    return static_cast<double>(v_s) / 0.3048 * 60;
}
float mm(double inches) {
    return static_cast<float>(inches * kMmPerInch);
}

// Budynas and Nisbett, Shigley's Mechanical Engineering Design (9th ed.),
// the worked example of a worm-gear analysis (Example 15-4): a single-thread
// steel worm at 1800 rev/min, pitch diameter 3 in, meshing with a 24-tooth
// chill-cast bronze wheel of 6 in (tangential diametral pitch 4), face width
// 2 in, normal pressure angle 14.5°.  Printed there: V_s = 1419 ft/min,
// f = 0.0178, e = 0.818, C_s = 1000, C_m = 0.823, C_v = 0.211 and
// (W^t)_all = 1456 lbf.
TEST(Agma, ReproducesTheTextbookExampleToItsPrintedDigits) {
    AgmaDrive in;
    in.C = mm(4.5);
    in.d_m = mm(3);
    in.D_m = mm(6);
    in.F = mm(2);
    in.lead = mm(kPi / 4);  // one thread of axial pitch pi / P_t
    in.m_G = 24;
    in.phi_n = static_cast<float>(14.5 * kPi / 180);
    in.n_W = 30;
    // The output torque of 3 hp at 75 rev/min, 2521 lbf in.
    in.T2 = static_cast<float>(3 * 33000.0 * 12 / (2 * kPi * 75) * kNPerLbf * 0.0254);
    in.casting = 2;
    const AgmaRating r = agma_rating(in);
    EXPECT_TRUE(r.fits);
    EXPECT_NEAR(feet_per_minute(r.v_s), 1419, 0.5);
    EXPECT_NEAR(r.f, 0.0178, 0.00005);
    EXPECT_NEAR(r.eta, 0.818, 0.0005);
    EXPECT_EQ(r.C_s, 1000);
    EXPECT_NEAR(r.C_m, 0.823, 0.0005);
    EXPECT_NEAR(r.C_v, 0.211, 0.0005);
    EXPECT_EQ(r.F_e, in.F);  // 2 in, below 0.67 d_m = 2.01 in
    EXPECT_NEAR(r.W_t_all / kNPerLbf, 1456, 0.5);
    // The wheel's load from its torque, and the safety and input power
    // that follow from it.
    EXPECT_NEAR(r.W_t, 2000 * in.T2 / in.D_m, 1e-3);
    EXPECT_NEAR(r.S_agma, r.W_t_all / r.W_t, 1e-6);
    const double wheel_speed = kPi * in.D_m / 1000 * in.n_W / in.m_G;
    EXPECT_NEAR(r.P1_rated, r.W_t_all * wheel_speed / r.eta / 1000, 1e-5);
    // The range recommended for 4.5 in, C^0.875 / 3 ... C^0.875 / 1.6, is
    // 1.24 ... 2.33 in: the 3 in worm is noted as larger.
    EXPECT_TRUE(r.note_diameter);
    EXPECT_FALSE(r.note_ratio);
    EXPECT_FALSE(r.note_speed);
}

// The friction coefficient: 0.15 at rest, one relation up to 10 ft/min and
// another above.
TEST(Agma, FrictionAtTheEndsOfItsRanges) {
    EXPECT_EQ(agma_friction(0), 0.15f);
    // A thousandth of a foot per minute either side of 10 ft/min.
    EXPECT_NEAR(agma_friction(metres_per_second(9.999)), 0.0894357, 2e-6);
    EXPECT_NEAR(agma_friction(metres_per_second(10.001)), 0.0875434, 2e-6);
    EXPECT_NEAR(agma_friction(metres_per_second(1418.6)), 0.017769, 2e-6);
}

// The velocity factor either side of 700 and 3000 ft/min.  At 700 ft/min
// the published fits step up by 3.5 %: the law that C_v falls with speed
// holds within each range, and across 3000 ft/min.
TEST(Agma, VelocityFactorAtTheEndsOfItsRanges) {
    EXPECT_NEAR(agma_velocity_factor(metres_per_second(699.999)), 0.305126, 1e-5);
    EXPECT_NEAR(agma_velocity_factor(metres_per_second(700.001)), 0.315956, 1e-5);
    EXPECT_NEAR(agma_velocity_factor(metres_per_second(2999.999)), 0.137639, 1e-5);
    EXPECT_NEAR(agma_velocity_factor(metres_per_second(3000.001)), 0.133377, 1e-5);
}

TEST(Agma, VelocityFactorFallsWithSpeedWithinEachRange) {
    const double ends[][2] = {{1, 699.99}, {700.01, 3000}, {3000.01, 6000}};
    for (const auto& range : ends) {
        float last = 2;
        for (double v = range[0]; v <= range[1]; v += 7) {
            const float c = agma_velocity_factor(metres_per_second(v));
            EXPECT_LT(c, last) << v << " ft/min";
            last = c;
        }
    }
    EXPECT_LT(agma_velocity_factor(metres_per_second(3001)),
              agma_velocity_factor(metres_per_second(2999)));
}

TEST(Agma, RatioFactorAtTheEndsOfItsRanges) {
    EXPECT_NEAR(agma_ratio_factor(20), 0.82, 1e-6);
    EXPECT_NEAR(agma_ratio_factor(std::nextafter(20.0f, 21.0f)), 0.819441, 1e-5);
    EXPECT_NEAR(agma_ratio_factor(76), 0.644225, 1e-6);
    EXPECT_NEAR(agma_ratio_factor(std::nextafter(76.0f, 77.0f)), 0.648220, 1e-5);
}

// The small-drive relation up to a centre distance of 3 in, then the
// casting's own: 1000 up to its wheel diameter, a logarithm above.
TEST(Agma, MaterialsFactorAtTheEndsOfItsRanges) {
    const float c3 = mm(3);
    ASSERT_LE(c3 / 25.4L, 3.0L);
    EXPECT_NEAR(agma_materials_factor(c3, mm(5), 1), 549.99, 1e-3);
    const float above3 = std::nextafter(c3, 100.0f);
    struct Case {
        int16_t casting;
        double limit;   // the wheel diameter up to which C_s is 1000 [in]
        double beyond;  // the logarithm's value there
    };
    for (const Case c :
         {Case{1, 2.5, 1000.18262}, Case{2, 8, 1000.19097}, Case{3, 25, 999.37080}}) {
        const float at = mm(c.limit);
        const float to = at / 25.4L <= c.limit ? at : std::nextafter(at, 0.0f);
        const float past = at / 25.4L > c.limit ? at : std::nextafter(at, 1e6f);
        EXPECT_EQ(agma_materials_factor(above3, to, c.casting), 1000) << c.casting;
        EXPECT_NEAR(agma_materials_factor(above3, past, c.casting), c.beyond, 1e-3) << c.casting;
    }
}

TEST(Agma, EfficiencyRisesWithTheLeadAngle) {
    const float phi_n = static_cast<float>(20 * kPi / 180);
    float last = 0;
    for (int deg = 1; deg <= 40; ++deg) {
        const float eta = agma_efficiency(phi_n, std::tan(deg * kPi / 180), 0.03f);
        EXPECT_GT(eta, last) << deg << "°";
        last = eta;
    }
}

// The default drive rated whole: a hand computation from the same equations
// with the record's own geometry and wheel torque.
TEST(Agma, DefaultDriveAsTheEquationsGiveIt) {
    Design d = test::default_drive();
    rate_drive(d);
    ASSERT_TRUE(d.agma_applies);
    const double tan_l = d.pz1 / (3.1415926 * d.dw1);
    const double v = kPi * d.dw1 / 1000 * d.n1 * std::sqrt(1 + tan_l * tan_l);
    EXPECT_NEAR(d.agma_v_s, v, 1e-5);
    const double vs = v / 0.3048 * 60;  // about 404 ft/min
    EXPECT_NEAR(d.agma_f, 0.103 * std::exp(-0.110 * std::pow(vs, 0.45)) + 0.012, 1e-6);
    EXPECT_NEAR(d.C_v, 0.659 * std::exp(-0.0011 * vs), 1e-6);
    // C = 100 mm is above 3 in; sand cast, the wheel 160 mm (6.3 in) across.
    EXPECT_NEAR(d.C_s, 1190 - 477 * std::log10(160 / 25.4), 1e-3);
    EXPECT_NEAR(d.C_m, 0.82, 1e-6);          // ratio 20
    EXPECT_NEAR(d.F_e, 0.67 * d.dw1, 1e-4);  // the face width 30.6 mm is wider
    const double w_all =
        d.C_s * std::pow(d.d2 / 25.4, 0.8) * (d.F_e / 25.4) * d.C_m * d.C_v * kNPerLbf;
    EXPECT_NEAR(d.W_t_all, w_all, w_all * 1e-6);
    EXPECT_NEAR(d.W_t, 2000 * d.T2 / d.d2, 1e-3);
    EXPECT_NEAR(d.S_agma, d.W_t_all / d.W_t, 1e-6);
    EXPECT_FALSE(d.agma_note_ratio);
    EXPECT_FALSE(d.agma_note_speed);
}

TEST(Agma, OtherMaterialPairsAndNoLoadDoNotApply) {
    struct Case {
        int16_t worm, wheel;
    };
    for (const Case c : {Case{1, 2}, Case{1, 3}, Case{2, 1}, Case{3, 1}}) {
        Design d = test::default_drive();
        d.worm_mat = c.worm;
        d.wheel_mat = c.wheel;
        rate_drive(d);
        EXPECT_FALSE(d.agma_applies);
        EXPECT_EQ(d.agma_reason, 1);
        EXPECT_EQ(d.W_t_all, 0);
        EXPECT_EQ(d.S_agma, 0);
    }
    Design d = test::default_drive();
    d.P1 = 0.1f;
    d.n1 = 50;  // the idle loss takes all of the input power
    rate_drive(d);
    ASSERT_EQ(d.balance, BalanceEnd::NoOutputPower);
    EXPECT_FALSE(d.agma_applies);
    EXPECT_EQ(d.agma_reason, 2);
}

TEST(Agma, SafetyFallsAsThePowerRises) {
    float last = 1e30f;
    for (float p = 0.5f; p <= 6; p += 0.5f) {
        Design d = test::default_drive();
        d.P1 = p;
        rate_drive(d);
        ASSERT_TRUE(d.agma_applies) << p;
        EXPECT_LT(d.S_agma, last) << p << " kW";
        last = d.S_agma;
    }
}

TEST(Agma, CastingChangesTheMaterialsFactorOfALargeWheel) {
    // 400 mm centre distance, z2 = 40 of module 16: a wheel of 640 mm.
    Design d = test::default_drive();
    test::set_gear_data(d, {400, 2, 40, 10, 16});
    std::vector<float> c_s;
    for (int16_t casting : {1, 2, 3}) {
        d.casting = casting;
        rate_drive(d);
        ASSERT_TRUE(d.agma_applies);
        c_s.push_back(d.C_s);
    }
    const double wheel = 640 / 25.4;
    EXPECT_NEAR(c_s[0], 1190 - 477 * std::log10(wheel), 1e-3);
    EXPECT_NEAR(c_s[1], 1412 - 456 * std::log10(wheel), 1e-3);
    EXPECT_NEAR(c_s[2], 1251 - 180 * std::log10(wheel), 1e-3);  // just above 25 in
}

// n_crit = pi / (2 l^2) sqrt(E I / (rho A)) of a uniform beam of the root
// diameter, in SI.
double beam_critical_speed(double df1_mm, double l_mm, double E_mpa, double rho) {
    const double d = df1_mm / 1000, l = l_mm / 1000;
    const double I = kPi * std::pow(d, 4) / 64, A = kPi * d * d / 4;
    return kPi / (2 * l * l) * std::sqrt(E_mpa * 1e6 * I / (rho * A));
}

TEST(CriticalSpeed, MatchesTheBeamRelation) {
    struct Case {
        const char* name;
        int16_t worm_mat;
        float l1;  // 0: not given, the least span l_span
        double rho;
    };
    for (const Case c : {Case{"steel at l_span", 1, 0, 7850}, Case{"steel at l1", 2, 300, 7850},
                         Case{"grey cast iron", 3, 250, 7200}}) {
        Design d = test::default_drive();
        d.worm_mat = c.worm_mat;
        d.l1_given = c.l1 > 0;
        d.l1 = c.l1;
        rate_drive(d);
        const double l = c.l1 > 0 ? c.l1 : d.l_span;
        const double n = beam_critical_speed(d.df1, l, d.E_shaft, c.rho);
        EXPECT_NEAR(d.n_crit, n, n * 2e-6) << c.name;
        EXPECT_NEAR(d.n_crit_ratio, d.n_crit / d.n1, 1e-3) << c.name;
        EXPECT_FALSE(d.n_crit_near) << c.name;
    }
}

TEST(CriticalSpeed, NotedBelowOneAndAHalfTimesTheWormSpeed) {
    Design d = test::default_drive();
    d.n1 = 48;
    d.l1_given = true;
    d.l1 = 1400;  // n_crit about 35 1/s
    rate_drive(d);
    EXPECT_LT(d.n_crit_ratio, 1.5f);
    EXPECT_TRUE(d.n_crit_near);
    d.l1 = 600;
    rate_drive(d);
    EXPECT_GT(d.n_crit_ratio, 1.5f);
    EXPECT_FALSE(d.n_crit_near);
}

}  // namespace
}  // namespace teklor

namespace teklor {
namespace {

// A sizing computes only what S_agma needs: the same S_agma, bit for bit,
// over drives of every size.
TEST(Agma, TheSizingsPartGivesTheFullRatingsSafety) {
    for (const test::GearData g :
         {test::GearData{100, 2, 40, 11, 4}, test::GearData{40, 1, 30, 10, 1.25f},
          test::GearData{250, 4, 41, 10, 10}, test::GearData{400, 2, 40, 10, 16}}) {
        Design d = test::default_drive();
        test::set_gear_data(d, g);
        rate_drive(d);
        const float full = d.S_agma, W_t_all = d.W_t_all;
        rate_agma(d, AgmaParts::Safety);
        EXPECT_EQ(std::bit_cast<uint32_t>(d.S_agma), std::bit_cast<uint32_t>(full)) << g.a;
        EXPECT_EQ(std::bit_cast<uint32_t>(d.W_t_all), std::bit_cast<uint32_t>(W_t_all)) << g.a;
    }
}

}  // namespace
}  // namespace teklor
