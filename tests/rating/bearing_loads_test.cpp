#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "rating/rating.h"
#include "support/case_name.h"
#include "support/drives.h"
#include "support/rate_all.h"

namespace teklor {
namespace {

using test::earlier_default_drive;
using test::expect_figures;
using test::rate_all;

// The default drive's mesh forces: F_t2 = 4368.708 N (the worm's axial
// force), F_t1 = 997.65735 N (the wheel's), F_r = 1616.1483 N, on
// d1 = 44 mm and d2 = 160 mm; defl_coef = 2.7941849e-9 1/mm², f_perm =
// 0.044 mm.  By hand, worm shaft at l1 = 150 mm: F_r / 2 = 808.0742 N, the
// axial force's couple 4368.708 * 22 / 150 = 640.7438 N, so F_A1r =
// 1448.818 N and F_B1r = 167.330 N; F_1t = 498.8287 N; F_A1 =
// sqrt(1448.818² + 498.8287²) = 1532.287 N, F_B1 = 526.146 N; f_d_l1 =
// 0.625 * 2.7941849e-9 * 150³ = 0.00589398 mm and S_d_l1 = 7.46524.  At
// l1 = 250 mm the couple is 384.4463 N: F_A1r = 1192.5205, F_B1r = 423.628,
// F_A1 = 1292.647, F_B1 = 654.439 N; f_d_l1 = 0.0272870 mm, S_d_l1 =
// 1.61249.  Wheel shaft at l2 = 120 mm: the couple 997.65735 * 80 / 120 =
// 665.1049 N, F_A2r = 1473.179, F_B2r = 142.969 N, F_2t = 2184.354 N,
// F_A2 = 2634.703, F_B2 = 2189.028 N; at l2 = 200 mm the couple is
// 399.0629 N: F_A2r = 1207.137, F_B2r = 409.011, F_A2 = 2495.713, F_B2 =
// 2222.317 N.
struct Spans {
    std::string name;
    float l1, l2;
    test::Figure worm[7];
    test::Figure wheel[5];
};

void PrintTo(const Spans& c, std::ostream* os) {
    *os << c.name;
}

const Spans kDefaultDrive[] = {
    {"l1_150_l2_120",
     150,
     120,
     {{"F_A1r", &Design::F_A1r, "1448.818"},
      {"F_B1r", &Design::F_B1r, "167.330"},
      {"F_1t", &Design::F_1t, "498.8287"},
      {"F_A1", &Design::F_A1, "1532.287"},
      {"F_B1", &Design::F_B1, "526.146"},
      {"f_d_l1", &Design::f_d_l1, "0.00589398"},
      {"S_d_l1", &Design::S_d_l1, "7.46524"}},
     {{"F_A2r", &Design::F_A2r, "1473.179"},
      {"F_B2r", &Design::F_B2r, "142.969"},
      {"F_2t", &Design::F_2t, "2184.354"},
      {"F_A2", &Design::F_A2, "2634.703"},
      {"F_B2", &Design::F_B2, "2189.028"}}},
    {"l1_250_l2_200",
     250,
     200,
     {{"F_A1r", &Design::F_A1r, "1192.5205"},
      {"F_B1r", &Design::F_B1r, "423.628"},
      {"F_1t", &Design::F_1t, "498.8287"},
      {"F_A1", &Design::F_A1, "1292.647"},
      {"F_B1", &Design::F_B1, "654.439"},
      {"f_d_l1", &Design::f_d_l1, "0.0272870"},
      {"S_d_l1", &Design::S_d_l1, "1.61249"}},
     {{"F_A2r", &Design::F_A2r, "1207.137"},
      {"F_B2r", &Design::F_B2r, "409.011"},
      {"F_2t", &Design::F_2t, "2184.354"},
      {"F_A2", &Design::F_A2, "2495.713"},
      {"F_B2", &Design::F_B2, "2222.317"}}},
};

class DefaultDriveBearings : public ::testing::TestWithParam<Spans> {};

TEST_P(DefaultDriveBearings, LoadsAsComputedByHand) {
    const Spans& c = GetParam();
    Design d = earlier_default_drive();
    d.l1_given = d.l2_given = true;
    d.l1 = c.l1;
    d.l2 = c.l2;
    ASSERT_TRUE(rate_all(d));
    EXPECT_EQ(d.F_ax1, d.F_t2);
    EXPECT_EQ(d.F_ax2, d.F_t1);
    for (const test::Figure& f : c.worm) expect_figures(d, {f});
    for (const test::Figure& f : c.wheel) expect_figures(d, {f});
    // The deflection rating itself is not changed by a span.
    Design without = earlier_default_drive();
    ASSERT_TRUE(rate_all(without));
    EXPECT_EQ(d.S_d, without.S_d);
    EXPECT_EQ(d.f_d, without.f_d);
}

INSTANTIATE_TEST_SUITE_P(Rating, DefaultDriveBearings, ::testing::ValuesIn(kDefaultDrive),
                         test::CaseName());

// A span not given computes nothing of its shaft: the record is as a check
// without it leaves it, and one shaft's span gives that shaft alone.
TEST(BearingLoads, OnlyTheShaftsWhoseSpanIsGiven) {
    Design without = earlier_default_drive();
    ASSERT_TRUE(rate_all(without));
    EXPECT_EQ(without.F_A1, 0);
    EXPECT_EQ(without.S_d_l1, 0);
    EXPECT_EQ(without.F_A2, 0);

    Design worm_only = earlier_default_drive();
    worm_only.l1_given = true;
    worm_only.l1 = 150;
    worm_only.l2 = 120;  // not given: not used
    ASSERT_TRUE(rate_all(worm_only));
    EXPECT_GT(worm_only.F_A1, 0);
    EXPECT_EQ(worm_only.F_ax2, 0);
    EXPECT_EQ(worm_only.F_A2, 0);
    EXPECT_EQ(worm_only.F_B2, 0);
}

// Without a load (no output power) the loads are 0, as the strength
// ratings' results are.
TEST(BearingLoads, NoLoadWithoutAValidBalance) {
    Design d = earlier_default_drive();
    ASSERT_TRUE(rate_all(d));
    d.l1_given = d.l2_given = true;
    d.l1 = 150;
    d.l2 = 120;
    d.thermal_valid = false;
    rate_bearing_loads(d);
    EXPECT_EQ(d.F_ax1, 0);
    EXPECT_EQ(d.F_A1, 0);
    EXPECT_EQ(d.S_d_l1, 0);
    EXPECT_EQ(d.F_A2, 0);
}

// The default drive's least spans: l_span = 122.654 mm for the worm, the
// face width b2 = 30.6 mm for the wheel.  The first span that does not fit
// is named, with the least its shaft allows.
struct SpanCase {
    std::string name;
    bool l1_given;
    float l1;
    bool l2_given;
    float l2;
    SpanFault::Kind kind;
    float Design::*span;
};

void PrintTo(const SpanCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

const SpanCase kSpanCases[] = {
    {"none_given", false, -1, false, -1, SpanFault::Kind::None, nullptr},
    {"both_fit", true, 150, true, 120, SpanFault::Kind::None, nullptr},
    {"worm_at_its_least", true, 122.65408f, false, 0, SpanFault::Kind::None, nullptr},
    {"wheel_at_its_least", false, 0, true, 30.599998f, SpanFault::Kind::None, nullptr},
    {"worm_zero", true, 0, true, 120, SpanFault::Kind::NotPositive, &Design::l1},
    {"worm_negative", true, -150, false, 0, SpanFault::Kind::NotPositive, &Design::l1},
    {"worm_nan", true, kNaN, false, 0, SpanFault::Kind::NotPositive, &Design::l1},
    {"worm_infinite", true, kInf, false, 0, SpanFault::Kind::NotPositive, &Design::l1},
    {"worm_below_l_span", true, 122.6f, true, 120, SpanFault::Kind::BelowLeast, &Design::l1},
    {"wheel_zero", true, 150, true, 0, SpanFault::Kind::NotPositive, &Design::l2},
    {"wheel_below_b2", false, 0, true, 30, SpanFault::Kind::BelowLeast, &Design::l2},
    {"worm_named_first", true, 100, true, 10, SpanFault::Kind::BelowLeast, &Design::l1},
};

class SpanFaults : public ::testing::TestWithParam<SpanCase> {};

TEST_P(SpanFaults, FirstSpanThatDoesNotFitIsNamed) {
    const SpanCase& c = GetParam();
    Design d = earlier_default_drive();
    d.l1_given = c.l1_given;
    d.l1 = c.l1;
    d.l2_given = c.l2_given;
    d.l2 = c.l2;
    ASSERT_EQ(find_input_fault(d), InputFault::None);
    calc_geometry(d);
    const SpanFault f = find_span_fault(d);
    EXPECT_EQ(f.kind, c.kind);
    EXPECT_EQ(f.span, c.span);
    if (c.span != nullptr) {
        EXPECT_EQ(f.least, c.span == &Design::l1 ? d.l_span : d.b2);
    }
}

INSTANTIATE_TEST_SUITE_P(Rating, SpanFaults, ::testing::ValuesIn(kSpanCases), test::CaseName());

}  // namespace
}  // namespace teklor
