// A study as a script runs it: 10,000 drives read from standard input by one
// `teklor check -`, written as JSON Lines and as CSV.  The time is per
// drive; compare it with the rating alone (rating_bench).

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace {

constexpr int kDrives = 10000;

// A sweep over ratio, power and speed: every line a drive of its own, the
// tooth count following the ratio, so that most drives pass the ratio test.
std::string sweep() {
    std::string lines;
    for (int k = 0; k < kDrives; ++k) {
        const int i_nom = 10 + k % 40;
        lines += "i_nom=" + std::to_string(i_nom) + " z2=" + std::to_string(2 * i_nom) +
                 " P1=" + std::to_string(1 + k % 7) + " n1=" + std::to_string(8 + k % 17) + "\n";
    }
    return lines;
}

void run_stream(benchmark::State& state, const char* format) {
    const std::string input = sweep();
    const std::vector<std::string> args{"check", "-", format};
    size_t bytes = 0;
    for (auto _ : state) {
        std::istringstream in(input);
        std::ostringstream out, err;
        teklor::cli::Streams io{out, err, false, &in};
        benchmark::DoNotOptimize(teklor::cli::run_command_line(args, io));
        bytes = out.str().size();
    }
    state.SetItemsProcessed(state.iterations() * kDrives);
    state.counters["per_drive"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kDrives,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["out_bytes"] = static_cast<double>(bytes);
}

void BM_CheckStreamJsonLines(benchmark::State& state) {
    run_stream(state, "--json");
}
BENCHMARK(BM_CheckStreamJsonLines)->Unit(benchmark::kMillisecond);

void BM_CheckStreamCsv(benchmark::State& state) {
    run_stream(state, "--csv");
}
BENCHMARK(BM_CheckStreamCsv)->Unit(benchmark::kMillisecond);

}  // namespace
