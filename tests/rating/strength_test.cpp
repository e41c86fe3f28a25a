#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/reference.h"
#include "rating/rating.h"
#include "support/drives.h"
#include "support/rate_all.h"

namespace teklor {
namespace {

using test::rate_all;

using test::earlier_default_drive;
using test::expect_figures;

Design rated_default_drive() {
    Design d = earlier_default_drive();
    EXPECT_TRUE(rate_all(d));
    return d;
}

TEST(SurfaceRating, DefaultDriveFigures) {
    const Design d = rated_default_drive();
    expect_figures(d, {
                          {"n2", &Design::n2, "0.8"},
                          {"T2", &Design::T2, "340.759"},
                          {"F_t2", &Design::F_t2, "4368.71"},
                          {"f_q", &Design::f_q, "0.953463"},
                          {"f_gamma", &Design::f_gamma, "0.443773"},
                          {"p_eq", &Design::p_eq, "2.16293"},
                          {"f_v", &Design::f_v, "0.521399"},
                          {"f_life", &Design::f_life, "0.928318"},
                          {"p_perm", &Design::p_perm, "3.79732"},
                          {"S_f", &Design::S_f, "1.75564"},
                      });
}

// The factor laws at the points where their value is known.
TEST(SurfaceRating, FactorLaws) {
    struct Case {
        const char* what;
        void (*set)(Design&);
        float Design::*factor;
        const char* printed;
    };
    const Case cases[] = {
        {"q 10", [](Design& d) { d.q = 10; }, &Design::f_q, "1.0000"},
        {"q 6.3", [](Design& d) { d.q = 6.3f; }, &Design::f_q, "1.2599"},
        {"q 25", [](Design& d) { d.q = 25; }, &Design::f_q, "0.6325"},
        {"gamma 0", [](Design& d) { d.gamma = 0; }, &Design::f_gamma, "0.5500"},
        {"tan gamma 2/11", [](Design&) {}, &Design::f_gamma, "0.4438"},
        {"v_s 0", [](Design& d) { d.v_s = 0; }, &Design::f_v, "1.0000"},
        {"v_s 1", [](Design& d) { d.v_s = 1; }, &Design::f_v, "0.6667"},
        {"v_s 10", [](Design& d) { d.v_s = 10; }, &Design::f_v, "0.2203"},
        {"life 12000 h", [](Design& d) { d.life_h = 12000; }, &Design::f_life, "1.0000"},
        {"life 100 h", [](Design& d) { d.life_h = 100; }, &Design::f_life, "4.9324"},
        {"life 500000 h", [](Design& d) { d.life_h = 500000; }, &Design::f_life, "0.2884"},
        {"life 15000 h", [](Design&) {}, &Design::f_life, "0.9283"},
    };
    for (const Case& c : cases) {
        Design d = rated_default_drive();
        c.set(d);
        rate_surface(d);
        expect_figures(d, {{c.what, c.factor, c.printed}});
    }
}

// Friction, surface and root ratings each read their table with the right
// indexes: worm material first, wheel material second; the root rating
// always row 2.
TEST(MaterialTables, EachRatingReadsItsEntry) {
    const ReferenceData& ref = reference_data();
    struct Pair {
        int16_t worm;
        int16_t wheel;
    };
    const Pair pairs[] = {{1, 3}, {3, 1}, {2, 2}, {3, 2}};
    for (const Pair& p : pairs) {
        SCOPED_TRACE(::testing::Message() << "worm " << p.worm << ", wheel " << p.wheel);
        Design d = earlier_default_drive();
        d.worm_mat = p.worm;
        d.wheel_mat = p.wheel;
        ASSERT_TRUE(rate_all(d));
        EXPECT_FLOAT_EQ(d.mu_inf, ref.mat_a[p.worm][p.wheel] / std::sqrt(d.a) * d.f_mu_gamma);
        EXPECT_FLOAT_EQ(d.p_perm / (d.f_v * d.f_life), ref.mat_b[p.worm][p.wheel]);
        EXPECT_FLOAT_EQ(d.S_b * d.sigma_b, ref.mat_c[2][p.wheel]);
    }
}

TEST(RootRating, DefaultDriveFigures) {
    const Design d = rated_default_drive();
    expect_figures(d, {
                          {"sigma_b", &Design::sigma_b, "10.5151"},
                          {"S_b", &Design::S_b, "2.79787"},
                      });
}

TEST(RootRating, SameForEveryFlankForm) {
    float s_b[4] = {};
    for (int16_t form = 1; form <= 3; ++form) {
        Design d = earlier_default_drive();
        d.flank_form = form;
        ASSERT_TRUE(rate_all(d));
        s_b[form] = d.S_b;
    }
    EXPECT_EQ(s_b[1], s_b[2]);
    EXPECT_EQ(s_b[2], s_b[3]);
}

// The rating's permitted stress is the ZN/ZI row for every flank form and
// S_b is computed from it; the flank form's own row, which the load
// capacity screen shows, is lower for ZA alone.
TEST(RootRating, PermittedStressOfTheRatingAndOfTheFlankForm) {
    const ReferenceData& ref = reference_data();
    for (int16_t form = 1; form <= 3; ++form) {
        for (int16_t wheel = 1; wheel <= 3; ++wheel) {
            Design d = earlier_default_drive();
            d.flank_form = form;
            d.wheel_mat = wheel;
            ASSERT_TRUE(rate_all(d));
            const std::string where =
                "flank form " + std::to_string(form) + ", wheel " + std::to_string(wheel);
            EXPECT_EQ(d.sigma_b_perm, ref.mat_c[2][wheel]) << where;
            EXPECT_EQ(d.S_b, static_cast<float>(static_cast<long double>(d.sigma_b_perm) /
                                                static_cast<long double>(d.sigma_b)))
                << where;
            EXPECT_EQ(d.sigma_b_perm_form, ref.mat_c[form][wheel]) << where;
            if (form == 1) {
                EXPECT_LT(d.sigma_b_perm_form, d.sigma_b_perm) << where;
            } else {
                EXPECT_EQ(d.sigma_b_perm_form, d.sigma_b_perm) << where;
            }
        }
    }
}

TEST(Deflection, DefaultDriveFigures) {
    const Design d = rated_default_drive();
    expect_figures(d, {
                          {"T1", &Design::T1, "21.9485"},
                          {"F_t1", &Design::F_t1, "997.657"},
                          {"F_r", &Design::F_r, "1616.15"},
                          {"I_root", &Design::I_root, "68739.1"},
                          {"F_res", &Design::F_res, "1899.28"},
                          {"f_perm", &Design::f_perm, "0.044"},
                          {"l_max", &Design::l_max, "250.649"},
                          {"f_d", &Design::f_d, "0.00322241"},
                          {"S_d_max", &Design::S_d_max, "13.6544"},
                          {"S_d", &Design::S_d, "1"},
                          {"f_max", &Design::f_max, "0.044"},
                      });
    EXPECT_EQ(d.S_d, 1);
    EXPECT_EQ(d.f_max, d.f_perm);
}

// The default drive with its bearing span moved against the largest span
// the deflection allows (250.649 mm).
class DeflectionRange : public ::testing::Test {
  protected:
    void SetUp() override {
        base_ = rated_default_drive();
        largest_ = base_.l_max;
    }
    Design with_span(float l_span) const {
        Design d = base_;
        d.l_span = l_span;
        rate_deflection(d);
        return d;
    }
    Design base_;
    float largest_ = 0;
};

TEST_F(DeflectionRange, SpanWithinTheRangeReportsOne) {
    for (float span : {base_.l_span, largest_}) {
        const Design d = with_span(span);
        EXPECT_EQ(d.S_d, 1) << span;
        EXPECT_EQ(d.l_max, largest_) << span;
        EXPECT_EQ(d.f_max, d.f_perm) << span;
        // The relief of the end moments leaves 0.625 of the free deflection.
        EXPECT_GE(d.S_d_max, 1.6f * 0.9999f) << span;
    }
}

TEST_F(DeflectionRange, SpanBeyondTheRangeReportsTheValuesAtTheSpan) {
    struct Case {
        float factor;
        bool passes;
    };
    // S_d stays at 1 or above up to 1.6^(1/3) = 1.1696 times the largest span.
    const Case cases[] = {{1.001f, true}, {1.05f, true}, {1.16f, true}, {1.18f, false}};
    for (const Case& c : cases) {
        const float span = largest_ * c.factor;
        const Design d = with_span(span);
        EXPECT_EQ(d.S_d, d.S_d_max) << c.factor;
        EXPECT_EQ(d.l_max, span) << c.factor;
        EXPECT_EQ(d.f_max, d.f_d) << c.factor;
        EXPECT_EQ(d.S_d >= 1, c.passes) << c.factor << ": S_d " << d.S_d;
    }
}

}  // namespace
}  // namespace teklor
