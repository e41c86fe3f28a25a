// Time of whole sizing searches from the default limits, each by the plain
// and by the cached method side by side, with the progress the screen shows
// (on the scripted console) and with no listener at all.  Counters: centre
// distances searched, wheel tooth counts judged, candidates rated (past the
// profile shift test) and heat-balance passes, per search.  Then the two
// methods alternately on the named searches and on 128 random ones, with
// the ratio cached / plain (median and 90th percentile) and how often the
// cached friction power fell back to powl.
// Sizings under requirements (a bearing span among them) beside the same
// sizings without: their time per candidate judged and per candidate rated.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/design.h"
#include "rating/terms.h"
#include "screens/sizing_screens.h"
#include "search/search.h"
#include "support/default_drive.h"
#include "support/random_drives.h"
#include "support/scripted_console.h"

namespace {

using teklor::Design;

// The default drive with the limits form's defaults.
Design default_sizing() {
    Design d = teklor::test::default_drive();
    teklor::test::set_default_limits(d);
    return d;
}

// Counts what one search does; the passes of every balance it runs.
class Tally : public teklor::SearchListener {
  public:
    void centre_distance_started(const Design&) override { ++centre_distances; }
    void candidate_judged(const Design& d) override {
        ++judged;
        if (d.search.verdict == teklor::Verdict::Shift ||
            d.search.verdict == teklor::Verdict::Undefined)
            return;
        ++rated;
        passes += d.thermal_passes;
    }
    int64_t centre_distances = 0, judged = 0, rated = 0, passes = 0;
};

void count(benchmark::State& state, const Design& start) {
    Design d = start;
    Tally t;
    teklor::search_standard_series(d, &t);
    state.counters["a"] = d.a;
    state.counters["solutions"] = d.sol_count;
    state.counters["centre_distances"] = static_cast<double>(t.centre_distances);
    state.counters["judged"] = static_cast<double>(t.judged);
    state.counters["rated"] = static_cast<double>(t.rated);
    state.counters["passes"] = static_cast<double>(t.passes);
}

// Each search starts from the same record, oil temperature included.
void search(benchmark::State& state, const std::function<void(Design&)>& operating,
            teklor::SearchMethod method, bool on_screen) {
    Design start = default_sizing();
    operating(start);
    teklor::ScriptedConsole con;
    teklor::SearchProgress progress(con);
    for (auto _ : state) {
        Design d = start;
        teklor::search_standard_series(d, on_screen ? &progress : nullptr, method);
        benchmark::DoNotOptimize(d.sol_count);
    }
    count(state, start);
}

void default_drive(Design&) {}
// Nothing passes up to 500 mm: every centre distance is searched.
void p1_500(Design& d) {
    d.P1 = 500;
}
// No output power anywhere: the idle loss takes the input power.
void n1_200_p1_01(Design& d) {
    d.n1 = 200;
    d.P1 = 0.1f;
}

// One centre distance (the largest), one thread count and one quotient:
// two candidates among 63 tooth counts.
void tiny(Design& d) {
    d.i_nom = 38;
    d.a_first = 23;
    d.z1_max = 1;
    d.q_first = 13;
}

constexpr auto kPlain = teklor::SearchMethod::Plain;
constexpr auto kCached = teklor::SearchMethod::Cached;

#define SEARCH_SIDE_BY_SIDE(name, operating)                                  \
    BENCHMARK_CAPTURE(search, name##_plain, operating, kPlain, false)         \
        ->Unit(benchmark::kMillisecond);                                      \
    BENCHMARK_CAPTURE(search, name##_cached, operating, kCached, false)       \
        ->Unit(benchmark::kMillisecond);                                      \
    BENCHMARK_CAPTURE(search, name##_screen_plain, operating, kPlain, true)   \
        ->Unit(benchmark::kMillisecond);                                      \
    BENCHMARK_CAPTURE(search, name##_screen_cached, operating, kCached, true) \
        ->Unit(benchmark::kMillisecond)

SEARCH_SIDE_BY_SIDE(default_drive, default_drive);
SEARCH_SIDE_BY_SIDE(P1_500, p1_500);
SEARCH_SIDE_BY_SIDE(n1_200_P1_0_1, n1_200_p1_01);
SEARCH_SIDE_BY_SIDE(tiny, tiny);

// ---- alternately, with ratios ---------------------------------------------

// The value below which a share q of the sorted values lies.
double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

double seconds_of(const Design& start, teklor::SearchMethod method) {
    Design d = start;
    const auto t0 = std::chrono::steady_clock::now();
    teklor::search_standard_series(d, nullptr, method);
    const auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(d.sol_count);
    return std::chrono::duration<double>(t1 - t0).count();
}

struct Alternated {
    std::vector<double> plain, cached;  // seconds, one per round
};

// Plain, then cached, round after round, so that both meet the same load.
Alternated alternate(const Design& start, int rounds) {
    Alternated a;
    for (int k = 0; k < rounds; ++k) {
        a.plain.push_back(seconds_of(start, kPlain));
        a.cached.push_back(seconds_of(start, kCached));
    }
    return a;
}

constexpr int kRounds = 15;

// One named search: the medians and the ratio of each round.
void side_by_side(benchmark::State& state, const std::function<void(Design&)>& operating) {
    Design start = default_sizing();
    operating(start);
    for (auto _ : state) {
        const Alternated a = alternate(start, kRounds);
        std::vector<double> ratios;
        for (size_t k = 0; k < a.plain.size(); ++k) ratios.push_back(a.cached[k] / a.plain[k]);
        state.counters["plain_ms"] = 1e3 * quantile(a.plain, 0.5);
        state.counters["cached_ms"] = 1e3 * quantile(a.cached, 0.5);
        state.counters["ratio_median"] = quantile(ratios, 0.5);
        state.counters["ratio_p90"] = quantile(ratios, 0.9);
    }
}

#define ALTERNATELY(name, operating) \
    BENCHMARK_CAPTURE(side_by_side, name, operating)->Iterations(1)->Unit(benchmark::kMillisecond)

ALTERNATELY(default_drive, default_drive);
ALTERNATELY(P1_500, p1_500);
ALTERNATELY(n1_200_P1_0_1, n1_200_p1_01);
ALTERNATELY(tiny, tiny);

// 128 random searches inside the forms' ranges (a fixed seed), each of them
// rating at least one candidate: the ratio of each search's median times,
// its median and 90th percentile over the searches.
std::vector<Design> random_searches() {
    teklor::test::Draw r(30);
    std::vector<Design> searches;
    while (searches.size() < 128) {
        Design d = teklor::test::default_drive();
        teklor::test::draw_operating_data(r, d);
        teklor::test::draw_limits(r, d);
        Design probe = d;
        Tally t;
        teklor::search_standard_series(probe, &t, kCached);
        if (t.rated > 0) searches.push_back(d);
    }
    return searches;
}

void BM_RandomSearchesSideBySide(benchmark::State& state) {
    const std::vector<Design> searches = random_searches();
    for (auto _ : state) {
        std::vector<double> ratios, plain, cached;
        for (const Design& start : searches) {
            const Alternated a = alternate(start, 5);
            plain.push_back(quantile(a.plain, 0.5));
            cached.push_back(quantile(a.cached, 0.5));
            ratios.push_back(cached.back() / plain.back());
        }
        state.counters["plain_ms_median"] = 1e3 * quantile(plain, 0.5);
        state.counters["cached_ms_median"] = 1e3 * quantile(cached, 0.5);
        state.counters["ratio_median"] = quantile(ratios, 0.5);
        state.counters["ratio_p90"] = quantile(ratios, 0.9);
    }
    // One cached run of each search: the powers taken by exp2l and those
    // that fell back to powl.
    teklor::rating_terms::PowerCounts& counts = teklor::rating_terms::power_counts();
    counts = {};
    for (const Design& start : searches) {
        Design d = start;
        teklor::search_standard_series(d, nullptr, kCached);
    }
    state.counters["proven_powers"] = static_cast<double>(counts.by_exp2 + counts.fallbacks);
    state.counters["fallbacks"] = static_cast<double>(counts.fallbacks);
}
BENCHMARK(BM_RandomSearchesSideBySide)->Iterations(1)->Unit(benchmark::kSecond);

// The 128 random searches, each once by one method, in Google Benchmark's
// own loop: a steady load for a profiler (perf record) of either method.
void random_searches_by(benchmark::State& state, teklor::SearchMethod method) {
    const std::vector<Design> searches = random_searches();
    for (auto _ : state) {
        for (const Design& start : searches) {
            Design d = start;
            teklor::search_standard_series(d, nullptr, method);
            benchmark::DoNotOptimize(d.sol_count);
        }
    }
}
BENCHMARK_CAPTURE(random_searches_by, plain, kPlain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(random_searches_by, cached, kCached)->Unit(benchmark::kMillisecond);

// The hoist: 4 kW at 1450 rpm, ratio 40.
void hoist(Design& d) {
    d.P1 = 4;
    d.n1 = 24.17f;
    d.i_nom = 40;
}
void hoist_locks_at_rest(Design& d) {
    hoist(d);
    d.require.self_locking_static = true;
}
// Minimums every passing drive meets: the requirements are judged, the
// search is the one without them.
void default_minimums_of_one(Design& d) {
    d.require.min_factor = {1, 1, 1, 1};
}
void default_S_T_1_5(Design& d) {
    d.require.min_factor[0] = 1.5f;
}
// The AGMA rating required: computed for every candidate that passes the
// ratings.
void default_S_agma_1(Design& d) {
    d.require.min_agma = 1;
}

// The worm's span given: judged for every candidate that passes the
// ratings, the deflection at l1 with it.
void default_l1_120(Design& d) {
    d.l1 = 120;
    d.l1_given = true;
}

// A cached search, timed as a whole and per candidate.
void per_candidate(benchmark::State& state, const std::function<void(Design&)>& sizing) {
    search(state, sizing, kCached, false);
    const auto per = [](double n) {
        return benchmark::Counter(
            n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    };
    state.counters["s_per_judged"] = per(state.counters["judged"]);
    state.counters["s_per_rated"] = per(state.counters["rated"]);
}

BENCHMARK_CAPTURE(per_candidate, requirement_none_default, default_drive)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(per_candidate, requirement_minimums_of_one_default, default_minimums_of_one)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(per_candidate, requirement_S_T_1_5_default, default_S_T_1_5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(per_candidate, requirement_S_agma_1_default, default_S_agma_1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(per_candidate, requirement_l1_120_default, default_l1_120)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(per_candidate, requirement_none_hoist, hoist)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(per_candidate, requirement_locks_at_rest_hoist, hoist_locks_at_rest)
    ->Unit(benchmark::kMillisecond);

}  // namespace
