#include "search/search.h"

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/design.h"
#include "model/reference.h"
#include "rating/rating.h"
#include "support/case_name.h"
#include "support/drives.h"
#include "support/rate_all.h"

namespace teklor {
namespace {

using test::rate_all;

using namespace test;

// ---- the steps of one centre distance --------------------------------------

struct WindowCase {
    const char* name;
    float n;
    float lo, hi;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

class ToothWindowOfRatio : public ::testing::TestWithParam<WindowCase> {};

TEST_P(ToothWindowOfRatio, Ends) {
    const ToothWindow w = tooth_window(GetParam().n);
    EXPECT_EQ(w.lo, GetParam().lo);
    EXPECT_EQ(w.hi, GetParam().hi);
}

// With the single-precision 0.95, 0.95 n + 0.95 falls just below the whole
// number for n = 39, 59 and 99.
const WindowCase kWindows[] = {
    {"n_40", 40, 38, 42},
    {"n_39", 39, 37, 40},
    {"n_59", 59, 56, 61},
    {"n_99", 99, 94, 103},
    {"lower_end_pulled_down_to_upper", 0.5f, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Search, ToothWindowOfRatio, ::testing::ValuesIn(kWindows), CaseName());

struct StartCase {
    const char* name;
    float a, i_nom, z1_max;
    float z1_start;
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class FirstThreadCount : public ::testing::TestWithParam<StartCase> {};

TEST_P(FirstThreadCount, FromCentreDistanceAndRatio) {
    Design d;
    d.a = GetParam().a;
    d.i_nom = GetParam().i_nom;
    d.z1_max = GetParam().z1_max;
    EXPECT_EQ(z1_start_for(d), GetParam().z1_start);
}

const StartCase kStarts[] = {
    {"a100_ratio20", 100, 20, 4, 4},
    // r = 5 gives 4; 105.1 / 40 = 2.63 brings it down to 2.
    {"a200_ratio40", 200, 40, 4, 2},
    {"a500_ratio100", 500, 100, 4, 1},
    {"a90_ratio50", 90, 50, 4, 2},
    // Each threshold counts as reached at equality of the single values.
    {"r_exactly_0_95", 19, 20, 4, 2},
    {"r_below_0_95", 18.9f, 20, 4, 1},
    {"r_exactly_1_3", 26, 20, 4, 3},
    {"r_exactly_1_9", 38, 20, 4, 4},
    {"held_at_largest_threads", 100, 20, 2, 2},
    {"never_below_one", 500, 120, 4, 1},
};

INSTANTIATE_TEST_SUITE_P(Search, FirstThreadCount, ::testing::ValuesIn(kStarts), CaseName());

// a = 100, m = 4, q = 10: t = 40, so s = 1, 0, -1 for 39, 40, 41.
TEST(ProfileShiftTest, AdmitsTeethWithinOneOfTheShiftFreeCount) {
    const float t = shift_free_teeth(200, 4, 10);
    EXPECT_EQ(t, 40.0f);
    const std::pair<float, bool> cases[] = {
        {38, false}, {39, true}, {40, true}, {41, true}, {42, false}};
    for (const auto& [z2, admitted] : cases) {
        EXPECT_EQ(shift_admissible(t, z2), admitted) << "z2 = " << z2;
    }
}

// The window is |s| < 1.01, a little wider than one tooth.
TEST(ProfileShiftTest, AdmitsUpTo1_01) {
    EXPECT_TRUE(shift_admissible(41.005f, 40));
    EXPECT_TRUE(shift_admissible(38.995f, 40));
    EXPECT_FALSE(shift_admissible(41.02f, 40));
}

// ---- rating one candidate ------------------------------------------------

float rated(Design d, float Design::*factor) {
    rate_all(d);
    return d.*factor;
}

// Bisection over the float values from lo (factor >= 1) to hi (factor < 1):
// the last value at which the factor still reaches 1.  Positive floats are
// ordered like their bit patterns.
float edge_of_one(float lo, float hi, const std::function<float(float)>& factor) {
    auto a = std::bit_cast<uint32_t>(lo);
    auto b = std::bit_cast<uint32_t>(hi);
    while ((a < b ? b - a : a - b) > 1) {
        const uint32_t mid = a < b ? a + (b - a) / 2 : b + (a - b) / 2;
        (factor(std::bit_cast<float>(mid)) >= 1 ? a : b) = mid;
    }
    return std::bit_cast<float>(a);
}

// The default drive tuned until all four safety factors are exactly 1: the
// power for the root, then the highest oil temperature for the thermal
// factor (it feeds no other rating) and the life for the surface factor
// (likewise); the deflection factor is 1 wherever admissible spans exist.
Design drive_at_exactly_one() {
    Design d = test::earlier_default_drive();
    d.P1 = edge_of_one(2.2065f, 20.0f, [&](float p) {
        Design t = d;
        t.P1 = p;
        return rated(t, &Design::S_b);
    });
    Design balance = d;
    rate_all(balance);
    d.theta_max = balance.theta_oil;
    d.life_h = edge_of_one(100.0f, 500000.0f, [&](float life) {
        Design t = d;
        t.life_h = life;
        return rated(t, &Design::S_f);
    });
    return d;
}

class EvaluateCandidate : public ::testing::Test {
  protected:
    Design d = test::earlier_default_drive();
};

TEST_F(EvaluateCandidate, PassingCandidateAppendsItsRow) {
    d.sol_count = 3;
    Design expected = d;
    rate_all(expected);
    evaluate_candidate(d);
    ASSERT_EQ(d.sol_count, 4.0f);
    EXPECT_EQ(d.search.verdict, Verdict::Passed);
    EXPECT_EQ(d.sol_z1[4], 2.0f);
    EXPECT_EQ(d.sol_z2[4], 40.0f);
    EXPECT_EQ(d.sol_m[4], 4.0f);
    EXPECT_EQ(d.sol_q[4], 11.0f);
    EXPECT_EQ(d.sol_x[4], expected.x);
    EXPECT_EQ(d.sol_eta[4], expected.eta);
    EXPECT_EQ(d.sol_S_T[4], expected.S_T);
    EXPECT_EQ(d.sol_S_b[4], expected.S_b);
    EXPECT_EQ(d.sol_S_f[4], expected.S_f);
    EXPECT_EQ(d.sol_S_d[4], expected.S_d);
    EXPECT_EQ(d.sol_lock_static[4], expected.self_locking_static);
    EXPECT_EQ(d.sol_lock_dynamic[4], expected.self_locking_dynamic);
    EXPECT_EQ(d.sol_dev[4], 0.0f);
}

// Positive when z2 lies below z1 i_nom, the opposite of the check task's
// ratio deviation.
TEST_F(EvaluateCandidate, RatioDeviationInPercent) {
    d.a = 90;
    d.z1 = 3;
    d.z2 = 57;
    d.q = 14;
    d.m = 2.5f;
    evaluate_candidate(d);
    ASSERT_EQ(d.sol_count, 1.0f);
    EXPECT_EQ(d.sol_dev[1], 5.0f);
    EXPECT_EQ(d.sol_x[1], 0.5f);
}

TEST_F(EvaluateCandidate, FactorsOfExactlyOnePass) {
    d = drive_at_exactly_one();
    Design check = d;
    rate_all(check);
    ASSERT_EQ(check.S_T, 1.0f) << "the fixture could not tune the thermal factor to 1";
    ASSERT_EQ(check.S_f, 1.0f) << "the fixture could not tune the surface factor to 1";
    ASSERT_EQ(check.S_b, 1.0f) << "the fixture could not tune the root factor to 1";
    ASSERT_EQ(check.S_d, 1.0f);
    evaluate_candidate(d);
    ASSERT_EQ(d.sol_count, 1.0f);
    EXPECT_EQ(d.sol_S_T[1], 1.0f);
    EXPECT_EQ(d.sol_S_b[1], 1.0f);
    EXPECT_EQ(d.sol_S_f[1], 1.0f);
}

TEST_F(EvaluateCandidate, JustBelowOneFails) {
    d = drive_at_exactly_one();
    d.P1 = std::nextafter(d.P1, 100.0f);
    evaluate_candidate(d);
    EXPECT_LT(d.S_b, 1.0f);
    EXPECT_EQ(d.sol_count, 0.0f);
}

// The ratings stop at the first factor below 1: the later ones keep what
// the candidate before left.
struct Rejection {
    const char* name;
    std::function<void(Design&)> change;
    int failing;  // 0 S_T, 1 S_f, 2 S_b, 3 S_d
};

void PrintTo(const Rejection& c, std::ostream* os) {
    *os << c.name;
}

class RejectedCandidate : public EvaluateCandidate,
                          public ::testing::WithParamInterface<Rejection> {};

constexpr float Design::*kFactors[] = {&Design::S_T, &Design::S_f, &Design::S_b, &Design::S_d};
constexpr float kUntouched = 77;

TEST_P(RejectedCandidate, StopsAtTheFirstFailingFactor) {
    const Rejection& c = GetParam();
    c.change(d);
    for (float Design::*f : kFactors) d.*f = kUntouched;
    evaluate_candidate(d);
    EXPECT_EQ(d.sol_count, 0.0f);
    constexpr Verdict kVerdictOf[] = {Verdict::S_T, Verdict::S_f, Verdict::S_b, Verdict::S_d};
    EXPECT_EQ(d.search.verdict, kVerdictOf[c.failing]);
    for (int i = 0; i < 4; ++i) {
        if (i < c.failing) {
            EXPECT_GE(d.*kFactors[i], 1.0f) << "factor " << i;
        } else if (i == c.failing) {
            EXPECT_LT(d.*kFactors[i], 1.0f) << "factor " << i;
        } else {
            EXPECT_EQ(d.*kFactors[i], kUntouched) << "factor " << i;
        }
    }
}

const Rejection kRejections[] = {
    {"thermal", [](Design& d) { d.theta_max = 40; }, 0},
    {"surface", [](Design& d) { d.life_h = 500000; }, 1},
    {"root",
     [](Design& d) {
         d.P1 = 10;
         d.theta_max = 1000;
         d.life_h = 100;
     },
     2},
    {"deflection", [](Design& d) { d.q = 6.3f; }, 3},
};

INSTANTIATE_TEST_SUITE_P(Factors, RejectedCandidate, ::testing::ValuesIn(kRejections), CaseName());

// At 0.1 kW the idle loss of a 100 mm drive takes all the input power; in
// the cold, the oil and idle loss of a 0.8 kW drive swing for ever.
TEST_F(EvaluateCandidate, HeatBalancesWithNothingToRateAreSkipped) {
    d.P1 = 0.1f;
    evaluate_candidate(d);
    EXPECT_FALSE(d.thermal_valid);
    EXPECT_EQ(d.search.verdict, Verdict::NoOutputPower);
    EXPECT_EQ(d.sol_count, 0.0f);

    d.P1 = 0.8f;
    d.theta_amb = -20;
    evaluate_candidate(d);
    EXPECT_FALSE(d.thermal_valid);
    EXPECT_EQ(d.search.verdict, Verdict::Unsettled);
    EXPECT_EQ(d.sol_count, 0.0f);
}

// d2 > 2a: no rating is defined, none runs.
TEST_F(EvaluateCandidate, DataNoRatingIsDefinedForAreSkipped) {
    d.a = 40;
    d.q = 25;
    d.m = 25;
    d.x = kUntouched;
    evaluate_candidate(d);
    EXPECT_EQ(d.sol_count, 0.0f);
    EXPECT_EQ(d.search.verdict, Verdict::Undefined);
    EXPECT_EQ(d.x, kUntouched);
}

TEST_F(EvaluateCandidate, FullTableTakesNoMore) {
    d.sol_count = 100;
    evaluate_candidate(d);
    EXPECT_EQ(d.sol_count, 100.0f);
}

// ---- the stop at 100 -------------------------------------------------------

// No centre distance of the standard series yields 100 solutions within the
// form's ranges, so the count starts part-way: the search stores on from
// sol_count + 1.  At 100 mm the default drive has more than five solutions.
// Counts the centre distances the search finished.
struct CountingListener : SearchListener {
    int done = 0;
    void centre_distance_done(const Design&) override { ++done; }
};

class FullTable : public ::testing::Test {
  protected:
    Design d = test::earlier_default_drive();

    FullTable() {
        d.z2_max = 100;
        d.z2_min = 29;
        d.z1_max = 4;
        d.z1_min = 1;
        d.q_first = 1;
        d.a_first = 9;  // 100 mm
    }
};

TEST_F(FullTable, SearchEndsAtTheHundredthSolution) {
    Design fresh = d;
    search_standard_series(fresh);
    ASSERT_EQ(fresh.a, 100.0f);
    ASSERT_GT(fresh.sol_count, 5.0f);

    d.sol_count = 95;
    for (int k = 1; k <= 95; ++k) d.sol_z2[static_cast<size_t>(k)] = kUntouched;
    CountingListener listener;
    search_standard_series(d, &listener);
    EXPECT_EQ(d.sol_count, 100.0f);
    EXPECT_EQ(d.a, 100.0f);
    EXPECT_EQ(listener.done, 1);
    for (int k = 1; k <= 95; ++k) EXPECT_EQ(d.sol_z2[static_cast<size_t>(k)], kUntouched) << k;
    // Entries 96 to 100 are the first five of the search from an empty
    // table: the same candidates rated from the same state.
    for (size_t k = 1; k <= 5; ++k) {
        EXPECT_EQ(d.sol_z1[k + 95], fresh.sol_z1[k]) << k;
        EXPECT_EQ(d.sol_z2[k + 95], fresh.sol_z2[k]) << k;
        EXPECT_EQ(d.sol_q[k + 95], fresh.sol_q[k]) << k;
        EXPECT_EQ(d.sol_m[k + 95], fresh.sol_m[k]) << k;
        EXPECT_EQ(d.sol_S_T[k + 95], fresh.sol_S_T[k]) << k;
        EXPECT_EQ(d.sol_eta[k + 95], fresh.sol_eta[k]) << k;
    }
    // Nothing was tried after the hundredth: the gear data are still its own.
    EXPECT_EQ(d.z1, d.sol_z1[100]);
    EXPECT_EQ(d.z2, d.sol_z2[100]);
    EXPECT_EQ(d.q, d.sol_q[100]);
    EXPECT_EQ(d.m, d.sol_m[100]);
}

// ---- what the search judged ------------------------------------------------

// Counts the search's judgements from what it tells its listener, each
// candidate classified afresh from the record it leaves: the input check,
// the end of the heat balance, the first factor below 1, a new solution.
class Recount : public SearchListener {
  public:
    std::vector<SearchTally::CentreDistance> by_a;

    void centre_distance_started(const Design& d) override {
        by_a.push_back({d.a, {}});
        solutions_ = d.sol_count;
    }
    void shift_rejected(const Design&, int count) override {
        by_a.back().counts[Verdict::Shift] += count;
    }
    void candidate_judged(const Design& d) override {
        ++by_a.back().counts[classify(d)];
        solutions_ = d.sol_count;
    }

  private:
    Verdict classify(const Design& d) const {
        if (find_input_fault(d) != InputFault::None) return Verdict::Undefined;
        if (d.balance == BalanceEnd::NoOutputPower) return Verdict::NoOutputPower;
        if (d.balance != BalanceEnd::Settled) return Verdict::Unsettled;
        if (d.S_T < 1) return Verdict::S_T;
        if (d.S_f < 1) return Verdict::S_f;
        if (d.S_b < 1) return Verdict::S_b;
        if (d.S_d < 1) return Verdict::S_d;
        EXPECT_EQ(d.sol_count, solutions_ + 1) << "a passing candidate not stored";
        return Verdict::Passed;
    }
    float solutions_ = 0;
};

struct TallyCase {
    const char* name;
    std::function<void(Design&)> limits;
    int16_t searched;
    int32_t judged;
    int32_t stored;
};

void PrintTo(const TallyCase& c, std::ostream* os) {
    *os << c.name;
}

class SearchTallies : public ::testing::TestWithParam<TallyCase> {};

TEST_P(SearchTallies, CountEveryToothCountByWhatEndedIt) {
    const TallyCase& c = GetParam();
    Design d = test::earlier_default_drive();
    test::set_default_limits(d);
    c.limits(d);
    Design quiet = d;
    Recount recount;
    search_standard_series(d, &recount);

    ASSERT_EQ(d.search.tally.searched, c.searched);
    ASSERT_EQ(recount.by_a.size(), static_cast<size_t>(c.searched));
    VerdictCounts total;
    for (size_t k = 0; k < recount.by_a.size(); ++k) {
        EXPECT_EQ(d.search.tally.by_a[k].a, recount.by_a[k].a) << k;
        EXPECT_EQ(d.search.tally.by_a[k].counts, recount.by_a[k].counts)
            << "at " << recount.by_a[k].a;
        total += recount.by_a[k].counts;
    }
    EXPECT_EQ(d.search.tally.total, total);
    EXPECT_EQ(d.search.tally.total.judged(), c.judged);
    EXPECT_EQ(d.search.tally.total[Verdict::Passed], c.stored);
    EXPECT_EQ(static_cast<float>(c.stored), d.sol_count);

    // The listener changes nothing: the same search without one leaves the
    // same table and tally.
    search_standard_series(quiet);
    EXPECT_EQ(quiet.search.tally.total, d.search.tally.total);
    for (size_t k = 1; k <= static_cast<size_t>(d.sol_count); ++k) {
        EXPECT_EQ(quiet.sol_eta[k], d.sol_eta[k]) << k;
        EXPECT_EQ(quiet.sol_S_T[k], d.sol_S_T[k]) << k;
    }
}

const TallyCase kTallies[] = {
    // Twelve solutions at 90 mm; thermal and surface failures before.
    {"default_drive", [](Design&) {}, 8, 45864, 12},
    // Every rated candidate up to 500 mm overheats.
    {"P1_500", [](Design& d) { d.P1 = 500; }, 23, 131859, 0},
    // 43 teeth on one thread with quotient 25: no module brings the profile
    // shift below 0.505 at any centre distance, nothing is rated.
    {"shift_test_alone",
     [](Design& d) {
         d.i_nom = 43;
         d.z2_max = d.z2_min = 43;
         d.z1_max = d.z1_min = 1;
         d.q_first = 13;
     },
     23, 23 * 21, 0},
};

INSTANTIATE_TEST_SUITE_P(Search, SearchTallies, ::testing::ValuesIn(kTallies), CaseName());

TEST(SearchTallies, ShiftTestAloneRatesNothing) {
    Design d = test::earlier_default_drive();
    test::set_default_limits(d);
    kTallies[2].limits(d);
    search_standard_series(d);
    EXPECT_EQ(d.search.tally.total[Verdict::Shift], d.search.tally.total.judged());
    EXPECT_FALSE(d.search.tally.nearest.found);
}

// Nothing passes up to 500 mm at 500 kW: every candidate overheats, the
// least at 500 mm with the largest quotient and module.
TEST(SearchTallies, NearestMissOfTheP1_500Search) {
    Design d = test::earlier_default_drive();
    test::set_default_limits(d);
    d.P1 = 500;
    search_standard_series(d);
    const NearestMiss& miss = d.search.tally.nearest;
    ASSERT_TRUE(miss.found);
    EXPECT_EQ(std::make_tuple(miss.a, miss.z1, miss.z2, miss.q, miss.m),
              std::make_tuple(500.0f, 2.0f, 38.0f, 25.0f, 16.0f));
    EXPECT_EQ(miss.failed, Verdict::S_T);
    EXPECT_EQ(miss.rated, 1);
    EXPECT_NEAR(miss.factor[0], 0.2493, 0.00005);
}

// The default drive's search: the nearest miss passed the thermal rating
// and failed the surface one, so it beats every candidate that overheated.
TEST(SearchTallies, NearestMissPassedTheMostRatings) {
    Design d = test::earlier_default_drive();
    test::set_default_limits(d);
    search_standard_series(d);
    const NearestMiss& miss = d.search.tally.nearest;
    ASSERT_TRUE(miss.found);
    EXPECT_EQ(miss.failed, Verdict::S_f);
    EXPECT_EQ(miss.rated, 2);
    EXPECT_GE(miss.factor[0], 1.0f);
    EXPECT_LT(miss.factor[1], 1.0f);
    EXPECT_EQ(std::make_tuple(miss.a, miss.z1, miss.z2, miss.q, miss.m),
              std::make_tuple(90.0f, 2.0f, 42.0f, 16.0f, 3.15f));
    EXPECT_NEAR(miss.factor[1], 0.9186, 0.00005);
}

// What kept the drive from being smaller: the most frequent rejection among
// the rated candidates one centre distance below the solutions.
TEST(GoverningRating, IsTheMostFrequentRejectionJustBelowTheSolutions) {
    struct Case {
        const char* name;
        std::function<void(Design&)> change;
        bool found;
        std::optional<Verdict> governing;
    };
    const Case cases[] = {
        // 90 mm; at 80 mm 37 candidates overheat and 15 fail on the flanks.
        {"default drive", [](Design&) {}, true, Verdict::S_T},
        // 80 mm; at 71 mm a hot oil bath is allowed, the flanks fail 55 times.
        {"oil up to 200 °C", [](Design& d) { d.theta_max = 200; }, true, Verdict::S_f},
        // Found at the first centre distance searched: nothing below it.
        {"first centre distance",
         [](Design& d) {
             d.q_first = 9;  // 16
             d.a_first = 8;  // 90 mm
         },
         true, std::nullopt},
        {"no solution", [](Design& d) { d.P1 = 500; }, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Design d = test::earlier_default_drive();
        test::set_default_limits(d);
        c.change(d);
        search_standard_series(d);
        EXPECT_EQ(d.sol_count > 0, c.found);
        EXPECT_EQ(governing_rating(d), c.governing);
    }
}

}  // namespace
}  // namespace teklor
