// The cached sizing search and the rating cache against the plain search and
// the plain ratings: the whole design record after each, byte for byte (so
// every stored float bit for bit), and every call the search makes to its
// listener.  Random data are drawn inside the forms' ranges (hence a test of
// this layer, which sees both the forms and the engine) from a new seed in
// every run; the seed is printed, and TEKLOR_EQUIVALENCE_SEED=N repeats a run.
// TEKLOR_EQUIVALENCE_SEARCHES sets how many random searches (default 1000).

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "forms/forms.h"
#include "forms/ranges.h"
#include "model/design.h"
#include "model/reference.h"
#include "rating/rating.h"
#include "rating/rating_cache.h"
#include "screens/sizing_screens.h"
#include "search/preparation.h"
#include "search/search.h"
#include "support/default_drive.h"
#include "support/random_drives.h"
#include "support/scripted_console.h"

namespace teklor {
namespace {

using test::Draw;
using test::draw_gear_data;
using test::draw_limits;
using test::draw_operating_data;

static_assert(std::is_trivially_copyable_v<Design>, "records are compared as bytes");

// The first byte at which two records differ, with the float there, or
// nothing when they are alike.
std::string difference(const Design& a, const Design& b) {
    const auto* pa = reinterpret_cast<const unsigned char*>(&a);
    const auto* pb = reinterpret_cast<const unsigned char*>(&b);
    for (size_t k = 0; k < sizeof(Design); ++k) {
        if (pa[k] == pb[k]) continue;
        const size_t at = k & ~size_t{3};
        float fa = 0, fb = 0;
        std::memcpy(&fa, pa + at, sizeof fa);
        std::memcpy(&fb, pb + at, sizeof fb);
        std::ostringstream os;
        os.precision(9);
        os << "records differ at byte " << k << " of " << sizeof(Design) << " (as floats " << fa
           << " and " << fb << ")";
        return os.str();
    }
    return "";
}

// Every call of the search, with what the record says of the candidate.
class CallLog : public SearchListener {
  public:
    std::vector<std::string> calls;

    void centre_distance_started(const Design& d) override { note("start", d, 0); }
    void candidate_started(const Design& d) override { note("candidate", d, 0); }
    void candidate_judged(const Design& d) override { note("judged", d, 0); }
    void shift_rejected(const Design& d, int count) override { note("shift", d, count); }
    void centre_distance_done(const Design& d) override { note("done", d, 0); }

  private:
    void note(const char* what, const Design& d, int count) {
        std::ostringstream os;
        os.precision(9);
        os << what << ' ' << count << ' ' << d.a << ' ' << d.z1 << ' ' << d.z2 << ' ' << d.q << ' '
           << d.m << ' ' << static_cast<int>(d.search.verdict) << ' ' << d.sol_count << ' '
           << d.theta_oil;
        calls.push_back(os.str());
    }
};

// Both searches from the same record: the records after them and the calls
// they made must be alike.
void expect_same_search(const Design& start, const std::string& what) {
    Design plain = start;
    Design cached = start;
    CallLog plain_calls;
    CallLog cached_calls;
    search_standard_series(plain, &plain_calls, SearchMethod::Plain);
    search_standard_series(cached, &cached_calls, SearchMethod::Cached);
    EXPECT_EQ(difference(plain, cached), "") << what;
    ASSERT_EQ(plain_calls.calls.size(), cached_calls.calls.size()) << what;
    for (size_t k = 0; k < plain_calls.calls.size(); ++k) {
        ASSERT_EQ(plain_calls.calls[k], cached_calls.calls[k]) << what << ", call " << k;
    }
}

uint64_t run_seed() {
    if (const char* s = std::getenv("TEKLOR_EQUIVALENCE_SEED"))
        return std::strtoull(s, nullptr, 10);
    return std::random_device{}() * uint64_t{0x100000001} ^ std::random_device{}();
}

int searches_to_run() {
    if (const char* s = std::getenv("TEKLOR_EQUIVALENCE_SEARCHES")) return std::atoi(s);
    return 1000;
}

TEST(SearchEquivalence, RandomLimitsAndOperatingData) {
    const uint64_t seed = run_seed();
    const int searches = searches_to_run();
    std::cout << "random searches: " << searches << ", TEKLOR_EQUIVALENCE_SEED=" << seed << '\n';
    RecordProperty("seed", std::to_string(seed));
    Draw r(seed);
    for (int k = 0; k < searches; ++k) {
        Design d = test::default_drive();
        draw_operating_data(r, d);
        draw_limits(r, d);
        if (r.chance(0.3)) d.efficiency = Efficiency::Earlier;
        // Now and then requirements beyond the ratings.
        if (r.chance(0.2)) {
            for (float& least : d.require.min_factor) least = r.chance(0.5) ? r.uniform({1, 3}) : 0;
            d.require.self_locking_static = r.chance(0.3);
            d.require.self_locking_dynamic = r.chance(0.3);
        }
        // Now and then bearing spans, which judge the candidates too.
        if (r.chance(0.2)) {
            d.l1 = r.uniform({60, 600});
            d.l1_given = r.chance(0.7);
            d.l2 = r.uniform({10, 120});
            d.l2_given = !d.l1_given || r.chance(0.5);
        }
        expect_same_search(d, "search " + std::to_string(k) + " of seed " + std::to_string(seed));
        if (HasFatalFailure()) return;
    }
}

// With spans given, every solution of a random sizing, rated as choosing it
// rates it, fits them and bends no more than allowed at l1: what the search
// judged is the chosen drive, so that rating each solution with its spans
// (--choose all) never meets a span its geometry refuses.
TEST(SearchWithSpans, EverySolutionChosenFitsTheSpans) {
    Draw r(20270104);
    int solutions = 0;
    for (int k = 0; k < 200; ++k) {
        Design d = test::default_drive();
        draw_operating_data(r, d);
        draw_limits(r, d);
        d.l1 = r.uniform({60, 600});
        d.l1_given = r.chance(0.7);
        d.l2 = r.uniform({10, 120});
        d.l2_given = !d.l1_given || r.chance(0.5);
        if (r.chance(0.3)) d.require.min_factor[3] = r.uniform({1, 3});
        search_standard_series(d);
        for (int16_t s = 1; s <= d.sol_count; ++s) {
            SCOPED_TRACE("sizing " + std::to_string(k) + ", solution " + std::to_string(s));
            Design c = d;
            load_solution(c, s);
            calc_geometry(c);
            ASSERT_EQ(find_span_fault(c).kind, SpanFault::Kind::None);
            rate_drive(c);
            if (c.l1_given) {
                EXPECT_GE(c.S_d_l1, least_S_d_l1(c));
            }
            ++solutions;
        }
    }
    EXPECT_GT(solutions, 100);
}

struct FixedSearch {
    const char* name;
    std::function<void(Design&)> set;
};

const FixedSearch kFixedSearches[] = {
    {"default_drive", [](Design&) {}},
    {"P1_500", [](Design& d) { d.P1 = 500; }},
    {"n1_200_P1_0_1",
     [](Design& d) {
         d.n1 = 200;
         d.P1 = 0.1f;
     }},
    {"natural_cooling", [](Design& d) { d.k_cool = 0.14f; }},
    {"one_candidate_tiny",
     [](Design& d) {
         d.i_nom = 38;
         d.a_first = 23;
         d.z1_max = 1;
         d.q_first = 13;
     }},
    // The table fills up in the middle of a centre distance.
    {"table_fills",
     [](Design& d) {
         d.a_first = 9;
         d.sol_count = 95;
     }},
    // Carried temperatures outside the viscosity law and one far off.
    {"carried_below_zero", [](Design& d) { d.theta_oil = d.theta_oil_prev = -5; }},
    {"carried_hot", [](Design& d) { d.theta_oil = d.theta_oil_prev = 400; }},
    // Limits only Esc lets through: a window of tooth counts that are not
    // whole, and one beyond the form's largest.
    {"limits_not_whole",
     [](Design& d) {
         d.z2_min = 29.5f;
         d.z2_max = 80.25f;
     }},
    {"limits_beyond_the_form", [](Design& d) { d.z2_max = 300; }},
    // Operating data no rating is defined for: every candidate is skipped.
    {"no_rating_defined", [](Design& d) { d.life_h = 0; }},
    // Requirements beyond the ratings: a hoist that must lock at rest, and
    // safety factors above 1.
    {"hoist_locks_at_rest",
     [](Design& d) {
         d.P1 = 4;
         d.n1 = 24.17f;
         d.i_nom = 40;
         d.require.self_locking_static = true;
     }},
    {"minimum_factors",
     [](Design& d) {
         d.require.min_factor = {1.2f, 1.3f, 2, 0};
         d.require.self_locking_dynamic = true;
     }},
    // Bearing spans: the worm's too short at small centre distances, a
    // deflection minimum held at it, the wheel's below some face widths.
    {"bearing_spans",
     [](Design& d) {
         d.l1 = 300;
         d.l1_given = true;
         d.l2 = 20;
         d.l2_given = true;
         d.require.min_factor[3] = 1.5f;
     }},
};

TEST(SearchEquivalence, FixedSearches) {
    for (const FixedSearch& c : kFixedSearches) {
        Design d = test::default_drive();
        test::set_default_limits(d);
        c.set(d);
        expect_same_search(d, c.name);
    }
}

// The progress on the screen is drawn from the listener's calls alone; the
// screens and tones of the two searches are the same.
TEST(SearchEquivalence, ProgressOnTheScreen) {
    for (const FixedSearch& c : kFixedSearches) {
        Design d = test::default_drive();
        test::set_default_limits(d);
        c.set(d);
        ScriptedConsole plain_con, cached_con;
        SearchProgress plain_progress(plain_con), cached_progress(cached_con);
        Design plain = d, cached = d;
        search_standard_series(plain, &plain_progress, SearchMethod::Plain);
        search_standard_series(cached, &cached_progress, SearchMethod::Cached);
        EXPECT_EQ(plain_con.screen(), cached_con.screen()) << c.name;
        EXPECT_EQ(plain_con.tones(), cached_con.tones()) << c.name;
    }
}

// ---- the ratings --------------------------------------------------------

void rate_plain(Design& d) {
    if (find_input_fault(d) != InputFault::None) return;
    calc_geometry(d);
    calc_friction(d);
    rate_thermal(d);
    rate_surface(d);
    rate_root(d);
    rate_deflection(d);
}

void rate_cached(Design& d, RatingCache& cache) {
    if (cache.find_input_fault(d) != InputFault::None) return;
    cache.calc_geometry(d);
    cache.calc_friction(d);
    cache.rate_thermal(d);
    cache.rate_surface(d);
    cache.rate_root(d);
    cache.rate_deflection(d);
}

// Drive after drive on one record and one cache, as a search rates them, but
// each rated in full: gear data mostly from the standard series (so that
// terms come round again), sometimes anywhere in the gear data form's
// ranges, and now and then other operating data, which the cache must
// notice.
TEST(RatingEquivalence, DriveAfterDriveOnOneCache) {
    const uint64_t seed = run_seed();
    std::cout << "TEKLOR_EQUIVALENCE_SEED=" << seed << '\n';
    RecordProperty("seed", std::to_string(seed));
    Draw r(seed);
    Design plain = test::default_drive();
    Design cached = plain;
    RatingCache cache;
    for (int k = 0; k < 20000; ++k) {
        if (r.chance(0.01)) {
            draw_operating_data(r, plain);
            cached = plain;
        }
        // The relation is no key of the cache: a change of it alone, drive
        // after drive, must give the plain rating's figures.
        if (r.chance(0.05)) {
            plain.efficiency = r.chance(0.5) ? Efficiency::Classical : Efficiency::Earlier;
            cached.efficiency = plain.efficiency;
        }
        draw_gear_data(r, plain);
        cached.a = plain.a;
        cached.z1 = plain.z1;
        cached.q = plain.q;
        cached.m = plain.m;
        cached.z2 = plain.z2;
        rate_plain(plain);
        rate_cached(cached, cache);
        ASSERT_EQ(difference(plain, cached), "") << "drive " << k << " of seed " << seed;
    }
}

}  // namespace
}  // namespace teklor
