// The tooth efficiency of the worm driving: the classical relation
// tan(gamma) / tan(gamma + rho_z) by default, the earlier relation on
// request, and the laws any efficiency of a worm mesh obeys.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>

#include "model/arith.h"
#include "rating/rating.h"
#include "rating/terms.h"
#include "support/case_name.h"
#include "support/drives.h"
#include "support/rate_all.h"

namespace teklor {
namespace {

using namespace rating_arith;
using test::default_drive;
using test::expect_figures;
using test::rate_all;

// A drive of the table: its gear data from the default drive's, and the
// figures of each relation worked out by hand from its gamma and mu (the
// normal angle 20° for ZN and ZI, atan(tan 20° cos gamma) for ZA).
struct EfficiencyCase {
    const char* name;
    int16_t flank_form;
    float z1, q, a, i_nom;
    const char* rho_z;        // classical [rad]
    const char* eta_z;        // classical
    const char* eta_z_back;   // classical
    const char* eta_earlier;  // the earlier relation
};

void PrintTo(const EfficiencyCase& c, std::ostream* os) {
    *os << c.name;
}

class EfficiencyTable : public ::testing::TestWithParam<EfficiencyCase> {
  protected:
    Design drive(Efficiency relation) const {
        const EfficiencyCase& c = GetParam();
        Design d = default_drive();
        d.flank_form = c.flank_form;
        d.z1 = c.z1;
        d.q = c.q;
        d.a = c.a;
        d.i_nom = c.i_nom;
        d.efficiency = relation;
        EXPECT_TRUE(rate_all(d));
        return d;
    }
};

// gamma 0.1798535 and mu 0.0407022 for the default drive; 0.06241881 and
// 0.03217555 for one thread on q = 16 (3.6°); 0.38050637 and 0.041850746
// for four threads on q = 10 (21.8°).
const EfficiencyCase kCases[] = {
    {"default_zi", 3, 2, 11, 100, 20, "0.0432873", "0.801245", "0.755819", "0.811929"},
    {"default_zn", 2, 2, 11, 100, 20, "0.0432873", "0.801245", "0.755819", "0.811929"},
    {"default_za", 1, 2, 11, 100, 20, "0.0432063", "0.801546", "0.756272", "0.811929"},
    {"single_start_low_lead_zi", 3, 1, 16, 112, 40, "0.0342271", "0.644676", "0.451186",
     "0.911676"},
    {"single_start_low_lead_za", 1, 1, 16, 112, 40, "0.0342193", "0.644728", "0.451311",
     "0.911676"},
    {"four_start_zn", 2, 4, 10, 100, 10, "0.0445072", "0.883784", "0.873104", "0.681943"},
    {"four_start_za", 1, 4, 10, 100, 10, "0.0441472", "0.884631", "0.874114", "0.681943"},
};

TEST_P(EfficiencyTable, ClassicalFiguresAsWorkedOutByHand) {
    const EfficiencyCase& c = GetParam();
    const Design d = drive(Efficiency::Classical);
    expect_figures(d, {
                          {"rho_z", &Design::rho_z, c.rho_z},
                          {"eta_z", &Design::eta_z, c.eta_z},
                          {"eta_z_back", &Design::eta_z_back, c.eta_z_back},
                      });
    // The stored values are the formula's, each rounded once.
    const float alpha_norm =
        c.flank_form == 1 ? store(std::atan(std::tan(ext(0.34906584f)) * std::cos(ext(d.gamma))))
                          : 0.34906584f;
    EXPECT_EQ(d.alpha_norm, alpha_norm);
    EXPECT_EQ(d.rho_z, store(std::atan(ext(d.mu) / std::cos(ext(alpha_norm)))));
    EXPECT_EQ(d.eta_z, store(std::tan(ext(d.gamma)) / std::tan(ext(d.gamma) + ext(d.rho_z))));
    // Forward at least as efficient as back-driving.
    EXPECT_GE(d.eta_z, d.eta_z_back);
}

TEST_P(EfficiencyTable, EarlierRelationKeepsItsFigures) {
    const Design d = drive(Efficiency::Earlier);
    expect_figures(d, {{"eta_z", &Design::eta_z, GetParam().eta_earlier}});
    EXPECT_EQ(d.eta_z,
              store((1 - ext(d.mu) * ext(d.tan_gamma)) / (1 + ext(d.mu) + ext(d.tan_gamma))));
    // The self-locking friction angle over the axial profile angle, as before.
    EXPECT_EQ(d.rho_z, store(std::atan(ext(d.mu) / std::cos(ext(d.alpha_n)))));
}

INSTANTIATE_TEST_SUITE_P(Rating, EfficiencyTable, ::testing::ValuesIn(kCases), test::CaseName());

// Over random drives: a mesh that keeps turning when the wheel drives
// passes less power that way than with the worm driving.
TEST(EfficiencyLaws, ForwardAtLeastBackDrivingOverRandomDrives) {
    std::mt19937_64 gen(20270104);
    const auto uniform = [&](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(gen);
    };
    const auto whole = [&](int lo, int hi) {
        return static_cast<float>(std::uniform_int_distribution<int>(lo, hi)(gen));
    };
    int compared = 0;
    for (int k = 0; k < 4000; ++k) {
        Design d = default_drive();
        d.P1 = std::exp(uniform(std::log(0.1f), std::log(50.0f)));
        d.n1 = std::exp(uniform(std::log(1.0f), std::log(50.0f)));
        d.flank_form = static_cast<int16_t>(whole(1, 3));
        d.worm_mat = static_cast<int16_t>(whole(1, 3));
        d.wheel_mat = static_cast<int16_t>(whole(1, 3));
        d.z1 = whole(1, 4);
        d.z2 = whole(20, 80);
        d.q = uniform(6, 25);
        d.m = whole(2, 10);
        d.i_nom = d.z2 / d.z1;
        d.a = (d.q + d.z2) * d.m / 2 + uniform(-0.5f, 0.5f) * d.m;
        if (!rate_all(d) || d.self_locking_dynamic) continue;
        ++compared;
        ASSERT_GE(d.eta_z, d.eta_z_back)
            << "z1 " << d.z1 << " q " << d.q << " mu " << d.mu << " form " << d.flank_form;
    }
    EXPECT_GT(compared, 1000);
}

// The series of the cached ratings store the floats of atanl and tanl: over
// lead angles from 1° to 80°, friction coefficients up to 0.12 and the
// normal angles of every flank form.
TEST(EfficiencyLaws, SeriesStoreTheLibrarysFloats) {
    std::mt19937_64 gen(4);
    std::uniform_real_distribution<float> lead(0.0175f, 1.4f), friction(0.0f, 0.12f);
    for (int k = 0; k < 300000; ++k) {
        const float gamma = lead(gen);
        const float mu = friction(gen);
        const auto form = static_cast<int16_t>(1 + k % 3);
        const long double cos_alpha =
            std::cos(ext(rating_terms::normal_pressure_angle(gamma, form)));
        const long double tan_gamma = std::tan(ext(gamma));
        using rating_terms::Powers;
        const auto plain =
            rating_terms::classical_efficiency(gamma, tan_gamma, mu, cos_alpha, Powers::ByPow);
        const auto fast =
            rating_terms::classical_efficiency(gamma, tan_gamma, mu, cos_alpha, Powers::Proven);
        ASSERT_EQ(std::bit_cast<uint32_t>(plain.rho_z), std::bit_cast<uint32_t>(fast.rho_z))
            << "gamma " << gamma << " mu " << mu;
        ASSERT_EQ(std::bit_cast<uint32_t>(plain.eta_z), std::bit_cast<uint32_t>(fast.eta_z))
            << "gamma " << gamma << " mu " << mu;
    }
}

// At a fixed friction coefficient the efficiency rises with the lead angle
// towards 45° (its maximum lies at 45° - rho_z / 2, 42° for mu = 0.1), for
// every flank form.
TEST(EfficiencyLaws, RisesWithTheLeadAngleBelow45Degrees) {
    for (int16_t form = 1; form <= 3; ++form) {
        for (const float mu : {0.02f, 0.05f, 0.1f}) {
            Design d = default_drive();
            d.flank_form = form;
            calc_geometry(d);
            calc_friction(d);
            float before = 0;
            for (int tenth = 5; tenth <= 400; ++tenth) {
                d.gamma = store(tenth * 0.1L * kRadPerDegree);
                d.alpha_norm = rating_terms::normal_pressure_angle(d.gamma, form);
                d.mu = mu;
                rate_thermal(d);
                ASSERT_GT(d.eta_z, before)
                    << "form " << form << " mu " << mu << " gamma " << tenth / 10.0 << "°";
                before = d.eta_z;
            }
        }
    }
}

}  // namespace
}  // namespace teklor
