// A sizing under requirements beyond the four ratings: self-locking,
// safety factors above 1, and the bearing spans the engineer gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "model/design.h"
#include "rating/rating.h"
#include "search/search.h"
#include "search/solutions.h"
#include "support/case_name.h"
#include "support/default_drive.h"

namespace teklor {
namespace {

using test::CaseName;

// The hoist of 4 kW at 1450 rpm and a ratio of 40.
void hoist(Design& d) {
    d.P1 = 4;
    d.n1 = 24.17f;
    d.i_nom = 40;
}

struct RequirementCase {
    std::string name;
    std::function<void(Design&)> drive;
    Requirements require;
    // Whether the requirement's search has to go on beyond the centre
    // distance where the search without it stops.
    bool farther;
    // The bearing spans given with the requirement [mm]; 0 for none.
    float l1 = 0, l2 = 0;
};

void PrintTo(const RequirementCase& c, std::ostream* os) {
    *os << c.name;
}

Requirements locking(bool at_rest, bool in_motion) {
    Requirements r;
    r.self_locking_static = at_rest;
    r.self_locking_dynamic = in_motion;
    return r;
}

Requirements minimum(std::size_t factor, float least) {
    Requirements r;
    r.min_factor[factor] = least;
    return r;
}

// A slow drive of a large ratio, whose mesh can lock in motion.
void slow(Design& d) {
    d.P1 = 0.5f;
    d.n1 = 2;
    d.i_nom = 60;
}

const RequirementCase kRequirements[] = {
    // 112 mm without the requirement, 125 mm with it.
    {"hoist_locks_at_rest", hoist, locking(true, false), true},
    // 160 mm either way, 9 of the 10 solutions.
    {"slow_drive_locks_in_motion", slow, locking(false, true), false},
    // The default drive's 90 mm keeps 3 of its 12 solutions at S_T >= 1.2;
    // 1.5 takes it to 100 mm, as S_b >= 3 does.
    {"default_S_T_1_2", [](Design&) {}, minimum(0, 1.2f), false},
    {"default_S_T_1_5", [](Design&) {}, minimum(0, 1.5f), true},
    {"default_S_b_3", [](Design&) {}, minimum(2, 3), true},
    {"hoist_S_f_1_3_and_locks_at_rest", hoist,
     [] {
         Requirements r = minimum(1, 1.3f);
         r.self_locking_static = true;
         return r;
     }(),
     true},
    // The spans: the hoist's l_span is above 130 mm for every drive that
    // passes at 112 to 125 mm, so l1 = 130 takes it to 140 mm; at 300 mm
    // the default drive's worms at 90 mm bend too far, at 100 mm some do
    // not; l2 = 20 mm keeps 2 of the 17 face widths at 90 mm.
    {"hoist_l1_130", hoist, {}, true, 130},
    {"default_l1_300", [](Design&) {}, {}, true, 300},
    {"default_l2_20", [](Design&) {}, {}, false, 0, 20},
    // S_d >= 2 would keep no drive (S_d is 1 wherever a range of spans
    // exists); with l1 the minimum holds for the deflection at l1.
    {"default_l1_120_S_d_2", [](Design&) {}, minimum(3, 2), false, 120},
    {"hoist_spans_and_locks_at_rest", hoist, locking(true, false), true, 150, 40},
};

void give_spans(Design& d, float l1, float l2) {
    d.l1 = l1;
    d.l1_given = l1 > 0;
    d.l2 = l2;
    d.l2_given = l2 > 0;
}

Design searched(const RequirementCase& c, bool with_requirement) {
    Design d = test::default_drive();
    test::set_default_limits(d);
    c.drive(d);
    if (with_requirement) {
        d.require = c.require;
        give_spans(d, c.l1, c.l2);
    }
    search_standard_series(d);
    return d;
}

// Solution k rated as choosing it rates it, with the case's spans.
Design chosen(const Design& d, const RequirementCase& c, std::size_t k) {
    Design check = d;
    load_solution(check, static_cast<int16_t>(k));
    give_spans(check, c.l1, c.l2);
    EXPECT_EQ(find_input_fault(check), InputFault::None);
    rate_drive(check);
    return check;
}

bool meets(const Design& d, const RequirementCase& c, std::size_t k) {
    const Requirements& r = c.require;
    const float factors[] = {d.sol_S_T[k], d.sol_S_f[k], d.sol_S_b[k], d.sol_S_d[k]};
    for (std::size_t j = 0; j < kSafetyFactorCount; ++j) {
        // With l1 given the deflection's minimum holds at l1 instead.
        if (j == 3 && c.l1 > 0) continue;
        if (factors[j] < r.min_factor[j]) return false;
    }
    if ((r.self_locking_static && !d.sol_lock_static[k]) ||
        (r.self_locking_dynamic && !d.sol_lock_dynamic[k]))
        return false;
    if (c.l1 == 0 && c.l2 == 0) return true;
    const Design check = chosen(d, c, k);
    if (c.l2 > 0 && check.b2 > c.l2) return false;
    return c.l1 == 0 || (check.l_span <= c.l1 && check.S_d_l1 >= std::max(1.0f, r.min_factor[3]));
}

class SizingRequirements : public ::testing::TestWithParam<RequirementCase> {};

// The requirement only sorts the candidates that pass every rating: at each
// centre distance both searches try, every count of the ratings is the
// same, and the solutions without the requirement are those with it plus
// the ones counted under the requirement they miss, in the same order.
TEST_P(SizingRequirements, RejectsOnlyPassingCandidatesAndCountsThemByName) {
    const RequirementCase& c = GetParam();
    const Design plain = searched(c, false);
    const Design req = searched(c, true);
    ASSERT_GT(plain.sol_count, 0);
    ASSERT_GT(req.sol_count, 0) << "no drive meets the requirement";
    EXPECT_EQ(req.a > plain.a, c.farther);
    EXPECT_GE(req.a, plain.a);

    const SearchTally& p = plain.search.tally;
    const SearchTally& r = req.search.tally;
    ASSERT_GE(r.searched, p.searched);
    for (int16_t k = 0; k < p.searched; ++k) {
        const VerdictCounts& a = p.by_a[static_cast<std::size_t>(k)].counts;
        const VerdictCounts& b = r.by_a[static_cast<std::size_t>(k)].counts;
        SCOPED_TRACE(p.by_a[static_cast<std::size_t>(k)].a);
        int32_t missed = 0;
        for (std::size_t v = 0; v < kVerdicts; ++v) {
            const auto verdict = static_cast<Verdict>(v);
            if (is_requirement(verdict)) {
                EXPECT_EQ(a[verdict], 0);
                missed += b[verdict];
            } else if (verdict != Verdict::Passed) {
                EXPECT_EQ(a[verdict], b[verdict]);
            }
        }
        EXPECT_EQ(a[Verdict::Passed], b[Verdict::Passed] + missed);
    }
    // Only the requirements asked for reject.
    for (std::size_t f = 0; f < kSafetyFactorCount; ++f) {
        EXPECT_TRUE(c.require.min_factor[f] > 0 || r.total[minimum_verdict(f)] == 0) << f;
    }
    EXPECT_TRUE(c.require.self_locking_static || r.total[Verdict::SelfLockingStatic] == 0);
    EXPECT_TRUE(c.require.self_locking_dynamic || r.total[Verdict::SelfLockingDynamic] == 0);
    EXPECT_TRUE(c.l1 > 0 || r.total[Verdict::L1Short] + r.total[Verdict::S_d_l1_min] == 0);
    EXPECT_TRUE(c.l2 > 0 || r.total[Verdict::L2Short] == 0);
    EXPECT_TRUE(c.l1 == 0 || r.total[Verdict::S_d_min] == 0);

    // Every solution meets it; at the same centre distance they are the
    // plain search's solutions that meet it, in its order.
    for (std::size_t k = 1; k <= static_cast<std::size_t>(req.sol_count); ++k) {
        EXPECT_TRUE(meets(req, c, k)) << "solution " << k;
    }
    if (req.a == plain.a) {
        std::size_t next = 1;
        for (std::size_t k = 1; k <= static_cast<std::size_t>(plain.sol_count); ++k) {
            if (!meets(plain, c, k)) continue;
            ASSERT_LE(next, static_cast<std::size_t>(req.sol_count));
            EXPECT_EQ(req.sol_z1[next], plain.sol_z1[k]);
            EXPECT_EQ(req.sol_z2[next], plain.sol_z2[k]);
            EXPECT_EQ(req.sol_q[next], plain.sol_q[k]);
            EXPECT_EQ(req.sol_m[next], plain.sol_m[k]);
            ++next;
        }
        EXPECT_EQ(next - 1, static_cast<std::size_t>(req.sol_count));
    }
}

INSTANTIATE_TEST_SUITE_P(Search, SizingRequirements, ::testing::ValuesIn(kRequirements),
                         CaseName());

// A stored solution carries its deflection factor and the self-locking
// verdicts a check of it gives.
TEST(SolutionTable, CarriesDeflectionSafetyAndSelfLocking) {
    const Design d = searched(kRequirements[0], true);
    ASSERT_GT(d.sol_count, 0);
    for (std::size_t k = 1; k <= static_cast<std::size_t>(d.sol_count); ++k) {
        Design check = d;
        check.z1 = d.sol_z1[k];
        check.z2 = d.sol_z2[k];
        check.q = d.sol_q[k];
        check.m = d.sol_m[k];
        check.theta_oil = check.theta_oil_prev = 75;
        ASSERT_EQ(find_input_fault(check), InputFault::None);
        rate_drive(check);
        EXPECT_TRUE(check.self_locking_static) << k;
        EXPECT_EQ(d.sol_lock_static[k], check.self_locking_static) << k;
        EXPECT_EQ(d.sol_lock_dynamic[k], check.self_locking_dynamic) << k;
        EXPECT_NEAR(d.sol_S_d[k], check.S_d, 1e-3 * check.S_d) << k;
    }
}

// When no drive meets the requirement the search goes on to the largest
// centre distance, every passing candidate counted under the requirement:
// a mesh that locks in motion, a worm span shorter than every l_span (which
// grows with the centre distance).
TEST(SizingRequirements, NoDriveMeetsIt) {
    const struct {
        RequirementCase c;
        Verdict missed;
    } cases[] = {
        {{"hoist_locks_in_motion", hoist, locking(false, true), true}, Verdict::SelfLockingDynamic},
        {{"default_l1_85", [](Design&) {}, {}, true, 85}, Verdict::L1Short},
    };
    for (const auto& [c, missed] : cases) {
        SCOPED_TRACE(c.name);
        const Design d = searched(c, true);
        EXPECT_EQ(d.sol_count, 0);
        EXPECT_EQ(d.a, 500);
        EXPECT_EQ(d.search.tally.searched, kStdCentreDistances);
        EXPECT_GT(d.search.tally.total[missed], 0);
        EXPECT_EQ(d.search.tally.total[Verdict::Passed], 0);
    }
}

// A minimum at the factor's own limit asks nothing more.
TEST(SizingRequirements, MinimumOfOneIsNoRequirement) {
    Design plain = test::default_drive();
    test::set_default_limits(plain);
    Design ones = plain;
    ones.require.min_factor = {1, 1, 1, 1};
    search_standard_series(plain);
    search_standard_series(ones);
    EXPECT_EQ(ones.search.tally.total, plain.search.tally.total);
    EXPECT_EQ(ones.sol_count, plain.sol_count);
}

// ---- the order of the list -------------------------------------------------------

class SolutionOrder : public ::testing::Test {
  protected:
    void SetUp() override {
        d.i_nom = 20;
        d.sol_count = 5;
        const float z2[] = {0, 40, 41, 39, 40, 42};
        const float eta[] = {0, 0.80f, 0.82f, 0.80f, 0.79f, 0.82f};
        for (std::size_t k = 1; k <= 5; ++k) {
            d.sol_z1[k] = 2;
            d.sol_z2[k] = z2[k];
            d.sol_eta[k] = eta[k];
        }
        d.sol_lock_static[4] = true;
    }
    std::vector<int> by(const char* name, bool descending) const {
        return solution_order(d, *find_solution_field(name), descending);
    }
    Design d;
};

// Equal values keep the list's order, in either direction; the table
// itself stays as it is.
TEST_F(SolutionOrder, StableInEitherDirection) {
    const Design before = d;
    EXPECT_EQ(by("eta", true), (std::vector<int>{2, 5, 1, 3, 4}));
    EXPECT_EQ(by("eta", false), (std::vector<int>{4, 1, 3, 2, 5}));
    EXPECT_EQ(by("z2", false), (std::vector<int>{3, 1, 4, 2, 5}));
    EXPECT_EQ(by("ratio_dev", false), (std::vector<int>{3, 1, 4, 2, 5}));
    EXPECT_EQ(by("self_locking_static", true), (std::vector<int>{4, 1, 2, 3, 5}));
    EXPECT_EQ(d.sol_z2, before.sol_z2);
    EXPECT_EQ(d.sol_eta, before.sol_eta);
}

TEST_F(SolutionOrder, NotANumberComesLast) {
    d.sol_eta[2] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(by("eta", true), (std::vector<int>{5, 1, 3, 4, 2}));
    EXPECT_EQ(by("eta", false), (std::vector<int>{4, 1, 3, 5, 2}));
}

TEST_F(SolutionOrder, EmptyTableAndColumnNames) {
    d.sol_count = 0;
    EXPECT_TRUE(by("S_d", true).empty());
    EXPECT_EQ(find_solution_field("no_such_column"), nullptr);
    // The better first for the efficiency and the safety factors.
    for (const SolutionField& f : solution_fields()) {
        const std::string n(f.name);
        EXPECT_EQ(f.descending, n == "eta" || n.rfind("S_", 0) == 0) << n;
    }
}

}  // namespace
}  // namespace teklor
