// Inputs given in an @FILE: the expansion of a file of N words, each name
// given many times over (the override is decided for every word), at
// growing N.  The time per word stays flat: the expansion is linear.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "cli/input_files.h"

namespace {

void BM_expand_inputs(benchmark::State& state) {
    const auto words = static_cast<int>(state.range(0));
    const std::string path = "/tmp/teklor-bench-inputs-" + std::to_string(words) + ".txt";
    {
        std::ofstream file(path);
        const char* names[] = {"P1", "n1", "i_nom", "life_h", "theta_amb", "a", "z2", "q"};
        for (int k = 0; k < words; ++k) file << names[k % 8] << '=' << 1 + k % 9 << '\n';
    }
    for (auto _ : state) {
        std::vector<std::string> assignments{"P1=3", "@" + path, "n1=24"};
        const auto fault = teklor::cli::expand_inputs(assignments);
        benchmark::DoNotOptimize(fault);
        benchmark::DoNotOptimize(assignments.data());
    }
    state.SetItemsProcessed(state.iterations() * words);
    state.SetComplexityN(words);
    std::remove(path.c_str());
}
BENCHMARK(BM_expand_inputs)->RangeMultiplier(4)->Range(2500, 160000)->Complexity();

}  // namespace
