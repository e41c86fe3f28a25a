// Time of one full rating of the default drive: geometry, friction, heat
// balance, surface, root and deflection.

#include <benchmark/benchmark.h>

#include "model/design.h"
#include "rating/rating.h"
#include "rating/rating_cache.h"
#include "support/rate_all.h"

namespace {

teklor::Design default_drive() {
    teklor::Design d;
    teklor::assign_defaults(d);
    d.k_cool = 0.8f;
    return d;
}

void rate_default_drive(teklor::Design& d) {
    teklor::calc_geometry(d);
    teklor::calc_friction(d);
    teklor::rate_thermal(d);
    teklor::rate_surface(d);
    teklor::rate_root(d);
    teklor::rate_deflection(d);
}

// Rated again and again on one record, as in a run: the oil temperature
// carries over, so the balance settles in one pass.
void BM_RateDefaultDrive(benchmark::State& state) {
    teklor::Design d = default_drive();
    for (auto _ : state) {
        rate_default_drive(d);
        benchmark::DoNotOptimize(d.S_d);
    }
    state.counters["passes"] = d.thermal_passes;
}
BENCHMARK(BM_RateDefaultDrive);

// Every rating from the start temperature of 75 °C: three passes.
void BM_RateDefaultDriveFromStart(benchmark::State& state) {
    teklor::Design d = default_drive();
    for (auto _ : state) {
        d.theta_oil = d.theta_oil_prev = 75;
        rate_default_drive(d);
        benchmark::DoNotOptimize(d.S_d);
    }
    state.counters["passes"] = d.thermal_passes;
}
BENCHMARK(BM_RateDefaultDriveFromStart);

// The same through a rating cache that holds every term of the drive: what
// is left is what the search computes for each candidate.
void BM_RateDefaultDriveCached(benchmark::State& state) {
    teklor::Design d = default_drive();
    teklor::RatingCache cache;
    for (auto _ : state) {
        cache.calc_geometry(d);
        cache.calc_friction(d);
        cache.rate_thermal(d);
        cache.rate_surface(d);
        cache.rate_root(d);
        cache.rate_deflection(d);
        benchmark::DoNotOptimize(d.S_d);
    }
    state.counters["passes"] = d.thermal_passes;
}
BENCHMARK(BM_RateDefaultDriveCached);

// The rating of BM_RateDefaultDrive with the AGMA rating after it, as a
// check rates and as a sizing that requires S_agma rates a candidate that
// met every other requirement.
void BM_RateDefaultDriveWithAgma(benchmark::State& state) {
    teklor::Design d = default_drive();
    for (auto _ : state) {
        rate_default_drive(d);
        teklor::rate_agma(d);
        benchmark::DoNotOptimize(d.S_agma);
    }
}
BENCHMARK(BM_RateDefaultDriveWithAgma);

// The cached rating of BM_RateDefaultDriveCached with the AGMA rating after
// it: a candidate of a sizing under --min S_agma.
void BM_RateDefaultDriveCachedWithAgma(benchmark::State& state) {
    teklor::Design d = default_drive();
    teklor::RatingCache cache;
    for (auto _ : state) {
        cache.calc_geometry(d);
        cache.calc_friction(d);
        cache.rate_thermal(d);
        cache.rate_surface(d);
        cache.rate_root(d);
        cache.rate_deflection(d);
        teklor::rate_agma(d, teklor::AgmaParts::Safety);
        benchmark::DoNotOptimize(d.S_agma);
    }
}
BENCHMARK(BM_RateDefaultDriveCachedWithAgma);

// The AGMA rating alone, of a rated drive: all of it, and the part a
// sizing computes for S_agma.
void BM_RateAgma(benchmark::State& state) {
    teklor::Design d = default_drive();
    rate_default_drive(d);
    for (auto _ : state) {
        teklor::rate_agma(d);
        benchmark::DoNotOptimize(d.S_agma);
    }
}
BENCHMARK(BM_RateAgma);

void BM_RateAgmaSafety(benchmark::State& state) {
    teklor::Design d = default_drive();
    rate_default_drive(d);
    for (auto _ : state) {
        teklor::rate_agma(d, teklor::AgmaParts::Safety);
        benchmark::DoNotOptimize(d.S_agma);
    }
}
BENCHMARK(BM_RateAgmaSafety);

// The same with the input check in front, as the sizing search rates.
void BM_RateAllDefaultDrive(benchmark::State& state) {
    teklor::Design d = default_drive();
    for (auto _ : state) {
        benchmark::DoNotOptimize(teklor::test::rate_all(d));
    }
}
BENCHMARK(BM_RateAllDefaultDrive);

}  // namespace
