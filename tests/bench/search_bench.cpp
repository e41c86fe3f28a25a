// Time of whole sizing searches from the default limits, each by the plain
// and by the cached method side by side, with the progress the screen shows
// (on the scripted console) and with no listener at all.  Counters: centre
// distances searched, wheel tooth counts judged, candidates rated (past the
// profile shift test) and heat-balance passes, per search.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>

#include "console/scripted.h"
#include "model/design.h"
#include "screens/sizing_screens.h"
#include "search/search.h"
#include "support/default_drive.h"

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

}  // namespace
