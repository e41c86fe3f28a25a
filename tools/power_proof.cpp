// Exhaustive check of the ratings' faster powers, each against powl at every
// positive finite single-precision argument:
// - viscosity: for each oil the ratings choose (150 mm²/s with exponent 2.75,
//   68 mm²/s with 2.47) and every oil temperature, the viscosity law with
//   the power from exp2 and log2 must give the very float that the law with
//   powl gives;
// - speed: the surface rating's speed factor 2 / (v_s^0.85 + 2) likewise at
//   every sliding speed.
// The rating library's own functions are compared, as built.  Prints the
// count checked and every argument that differs (the first few); exit
// status 0 when none does.  Arguments name the checks to run (viscosity,
// speed), all of them without any.  Threads: TEKLOR_PROOF_THREADS (default 8).
//
//   cmake --build build --target power_proof && ./build/power_proof [speed]

#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "rating/terms.h"

namespace {

namespace terms = teklor::rating_terms;

// Bit patterns of the positive finite floats, subnormals included.
constexpr uint32_t kFirst = 1;
constexpr uint32_t kEnd = 0x7F800000u;  // +infinity, not included

// One law with its two forms of the power, as floats of one argument.
struct Law {
    const char* name;
    std::function<float(float)> by_pow, by_exp2;
};

std::atomic<uint64_t> differing{0};

void check(const Law& law, uint32_t from, uint32_t to) {
    for (uint32_t b = from; b < to; ++b) {
        const float x = std::bit_cast<float>(b);
        const float by_pow = law.by_pow(x);
        const float by_exp2 = law.by_exp2(x);
        if (std::bit_cast<uint32_t>(by_pow) == std::bit_cast<uint32_t>(by_exp2)) continue;
        if (differing.fetch_add(1) < 20) {
            std::printf("differs: %s at %.9g (%a): %.9g and %.9g\n", law.name, x, x, by_pow,
                        by_exp2);
        }
    }
}

// Every positive finite float through one law, in interleaved slices so
// that every thread gets arguments of every magnitude.
uint64_t check_all(const Law& law, unsigned threads) {
    std::vector<std::thread> pool;
    constexpr uint32_t kSlice = 1u << 20;
    std::atomic<uint32_t> next{kFirst};
    for (unsigned k = 0; k < threads; ++k) {
        pool.emplace_back([&] {
            for (;;) {
                const uint32_t from = next.fetch_add(kSlice);
                if (from >= kEnd) return;
                const uint32_t to = kEnd - from < kSlice ? kEnd : from + kSlice;
                check(law, from, to);
            }
        });
    }
    for (std::thread& th : pool) th.join();
    std::printf("%s: %u arguments checked\n", law.name, kEnd - kFirst);
    return kEnd - kFirst;
}

Law viscosity_law(const char* name, float nu40, float visc_exp) {
    return {name, [=](float theta) { return terms::viscosity_by_pow(theta, nu40, visc_exp); },
            [=](float theta) { return terms::viscosity_by_exp2(theta, nu40, visc_exp); }};
}

struct Check {
    const char* name;
    std::vector<Law> laws;
};

}  // namespace

int main(int argc, char** argv) {
    const char* t = std::getenv("TEKLOR_PROOF_THREADS");
    const unsigned threads =
        t != nullptr && std::atoi(t) > 0 ? static_cast<unsigned>(std::atoi(t)) : 8;
    const Check checks[] = {
        {"viscosity",
         {viscosity_law("viscosity, nu40 150, exponent 2.75", 150, 2.75f),
          viscosity_law("viscosity, nu40 68, exponent 2.47", 68, 2.47f)}},
        {"speed", {{"speed factor", terms::speed_factor_by_pow, terms::speed_factor_by_exp2}}},
    };
    for (int k = 1; k < argc; ++k) {
        bool known = false;
        for (const Check& c : checks) known = known || std::strcmp(argv[k], c.name) == 0;
        if (!known) {
            std::fprintf(stderr, "power_proof: no check named %s (viscosity, speed)\n", argv[k]);
            return 2;
        }
    }
    uint64_t checked = 0;
    for (const Check& c : checks) {
        bool wanted = argc == 1;
        for (int k = 1; k < argc; ++k) wanted = wanted || std::strcmp(argv[k], c.name) == 0;
        if (!wanted) continue;
        for (const Law& law : c.laws) checked += check_all(law, threads);
    }
    std::printf("%llu arguments checked, %llu differ\n", static_cast<unsigned long long>(checked),
                static_cast<unsigned long long>(differing.load()));
    return differing.load() == 0 ? 0 : 1;
}
