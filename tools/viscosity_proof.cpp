// Exhaustive check of the viscosity law's faster power: for each oil the
// ratings choose (150 mm²/s with exponent 2.75, 68 mm²/s with 2.47) and every
// positive finite single-precision oil temperature, the law with the power
// from exp2 and log2 must give the very float that the law with powl gives.
// The rating library's own two functions are compared, as built.  Prints
// the count checked and every temperature that differs (the first few);
// exit status 0 when none does.  Threads: TEKLOR_PROOF_THREADS (default 8).
//
//   cmake --build build --target viscosity_proof && ./build/viscosity_proof

#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "rating/terms.h"

namespace {

using teklor::rating_terms::viscosity_by_exp2;
using teklor::rating_terms::viscosity_by_pow;

struct Oil {
    float nu40, visc_exp;
};
constexpr Oil kOils[] = {{150, 2.75f}, {68, 2.47f}};

// Bit patterns of the positive finite floats, subnormals included.
constexpr uint32_t kFirst = 1;
constexpr uint32_t kEnd = 0x7F800000u;  // +infinity, not included

std::atomic<uint64_t> differing{0};

void check(const Oil& oil, uint32_t from, uint32_t to) {
    for (uint32_t b = from; b < to; ++b) {
        const float theta = std::bit_cast<float>(b);
        const float by_pow = viscosity_by_pow(theta, oil.nu40, oil.visc_exp);
        const float by_exp2 = viscosity_by_exp2(theta, oil.nu40, oil.visc_exp);
        if (std::bit_cast<uint32_t>(by_pow) == std::bit_cast<uint32_t>(by_exp2)) continue;
        if (differing.fetch_add(1) < 20) {
            std::printf("differs: nu40 %g exponent %.9g theta %.9g (%a): %.9g and %.9g\n", oil.nu40,
                        oil.visc_exp, theta, theta, by_pow, by_exp2);
        }
    }
}

}  // namespace

int main() {
    const char* t = std::getenv("TEKLOR_PROOF_THREADS");
    const unsigned threads =
        t != nullptr && std::atoi(t) > 0 ? static_cast<unsigned>(std::atoi(t)) : 8;
    uint64_t checked = 0;
    for (const Oil& oil : kOils) {
        std::vector<std::thread> pool;
        // Interleaved slices, so that every thread gets temperatures of
        // every magnitude.
        constexpr uint32_t kSlice = 1u << 20;
        std::atomic<uint32_t> next{kFirst};
        for (unsigned k = 0; k < threads; ++k) {
            pool.emplace_back([&] {
                for (;;) {
                    const uint32_t from = next.fetch_add(kSlice);
                    if (from >= kEnd) return;
                    const uint32_t to = kEnd - from < kSlice ? kEnd : from + kSlice;
                    check(oil, from, to);
                }
            });
        }
        for (std::thread& th : pool) th.join();
        checked += kEnd - kFirst;
        std::printf("nu40 %g exponent %.9g: %u temperatures checked\n", oil.nu40, oil.visc_exp,
                    kEnd - kFirst);
    }
    std::printf("%llu temperatures checked, %llu differ\n",
                static_cast<unsigned long long>(checked),
                static_cast<unsigned long long>(differing.load()));
    return differing.load() == 0 ? 0 : 1;
}
