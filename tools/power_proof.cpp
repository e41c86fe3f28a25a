// Exhaustive checks of faster forms of a computation, each against the form
// it replaces at every positive finite single-precision argument:
// - viscosity: for each oil the ratings choose (150 mm²/s with exponent 2.75,
//   68 mm²/s with 2.47) and every oil temperature, the viscosity law with
//   the power from exp2 and log2 must give the very float that the law with
//   powl gives;
// - viscosity-table: the same law for both oils from the tables of powers
//   and the series, at every temperature the tables cover, against the law
//   with powl;
// - speed: the surface rating's speed factor 2 / (v_s^0.85 + 2) likewise at
//   every sliding speed;
// - digits: the general number form's seven significant digits, converted
//   from the single as a double (to_chars' exact conversion of doubles)
//   must be those converted from it as a long double (printf's multiple
//   precision): the screens show every single in that form and a number
//   typed into a field is read back through it (its mantissa cut to the
//   field), so the same digits keep every stored single.
// The powers are the rating library's own functions, as built.  Prints the
// count checked and every argument that differs (the first few); exit
// status 0 when none does.  Arguments name the checks to run (viscosity,
// viscosity-table, speed, digits), all of them without any.  Threads: TEKLOR_PROOF_THREADS
// (default 8).
//
//   cmake --build build --target power_proof && ./build/power_proof [speed]

#include <algorithm>
#include <atomic>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string_view>
#include <thread>
#include <vector>

#include "rating/terms.h"

namespace {

namespace terms = teklor::rating_terms;

// Bit patterns of the positive finite floats, subnormals included.
constexpr uint32_t kFirst = 1;
constexpr uint32_t kEnd = 0x7F800000u;  // +infinity, not included

// One computation with its two forms, checked over a range of bit patterns.
struct Law {
    const char* name;
    std::function<void(uint32_t from, uint32_t to)> check;
    // The bit patterns checked: every positive finite float unless narrowed.
    uint32_t first = kFirst, end = kEnd;
};

std::atomic<uint64_t> differing{0};

// A law of two forms of a float of one float, which must be the same float.
Law float_law(const char* name, std::function<float(float)> by_pow,
              std::function<float(float)> by_exp2) {
    return {name, [=](uint32_t from, uint32_t to) {
                for (uint32_t b = from; b < to; ++b) {
                    const float x = std::bit_cast<float>(b);
                    const float p = by_pow(x);
                    const float e = by_exp2(x);
                    if (std::bit_cast<uint32_t>(p) == std::bit_cast<uint32_t>(e)) continue;
                    if (differing.fetch_add(1) < 20) {
                        std::printf("differs: %s at %.9g (%a): %.9g and %.9g\n", name, x, x, p, e);
                    }
                }
            }};
}

// The seven significant digits of every single, through both conversions.
void check_digits(uint32_t from, uint32_t to) {
    constexpr int kPrecision = 6;
    char by_double[64], by_long_double[64];
    for (uint32_t b = from; b < to; ++b) {
        const float x = std::bit_cast<float>(b);
        const std::string_view d(
            by_double, static_cast<size_t>(std::to_chars(by_double, by_double + sizeof by_double,
                                                         static_cast<double>(x),
                                                         std::chars_format::scientific, kPrecision)
                                               .ptr -
                                           by_double));
        const std::string_view l(
            by_long_double,
            static_cast<size_t>(std::to_chars(by_long_double,
                                              by_long_double + sizeof by_long_double,
                                              static_cast<long double>(x),
                                              std::chars_format::scientific, kPrecision)
                                    .ptr -
                                by_long_double));
        if (d == l) continue;
        if (differing.fetch_add(1) < 20) {
            std::printf("differs: digits at %a: %.*s and %.*s\n", static_cast<double>(x),
                        static_cast<int>(d.size()), d.data(), static_cast<int>(l.size()), l.data());
        }
    }
}

// Every positive finite float through one law, in interleaved slices so
// that every thread gets arguments of every magnitude.
uint64_t check_all(const Law& law, unsigned threads) {
    std::vector<std::thread> pool;
    constexpr uint32_t kSlice = 1u << 20;
    std::atomic<uint32_t> next{law.first};
    for (unsigned k = 0; k < threads; ++k) {
        pool.emplace_back([&] {
            for (;;) {
                const uint32_t from = next.fetch_add(kSlice);
                if (from >= law.end) return;
                const uint32_t to = law.end - from < kSlice ? law.end : from + kSlice;
                law.check(from, to);
            }
        });
    }
    for (std::thread& th : pool) th.join();
    std::printf("%s: %u arguments checked\n", law.name, law.end - law.first);
    return law.end - law.first;
}

Law viscosity_law(const char* name, float nu40, float visc_exp) {
    return float_law(
        name, [=](float theta) { return terms::viscosity_by_pow(theta, nu40, visc_exp); },
        [=](float theta) { return terms::viscosity_by_exp2(theta, nu40, visc_exp); });
}

// The tables' form over the temperatures it covers, which are one range of
// bit patterns.
Law viscosity_table_law(const char* name, float nu40, float visc_exp) {
    Law law = float_law(
        name, [=](float theta) { return terms::viscosity_by_pow(theta, nu40, visc_exp); },
        [=](float theta) { return terms::viscosity_by_table(theta, nu40, visc_exp); });
    law.first = kEnd;
    law.end = kFirst;
    for (uint32_t b = kFirst; b < kEnd; b += 1u << 16) {
        if (!terms::viscosity_table_covers(std::bit_cast<float>(b))) continue;
        law.first = std::min(law.first, b);
        law.end = b + (1u << 16);
    }
    // The range found on a coarse grid, made exact at both ends.
    while (law.first > kFirst && terms::viscosity_table_covers(std::bit_cast<float>(law.first - 1)))
        --law.first;
    while (law.end > law.first && !terms::viscosity_table_covers(std::bit_cast<float>(law.end - 1)))
        --law.end;
    return law;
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
        {"viscosity-table",
         {viscosity_table_law("viscosity by tables, nu40 150, exponent 2.75", 150, 2.75f),
          viscosity_table_law("viscosity by tables, nu40 68, exponent 2.47", 68, 2.47f)}},
        {"speed",
         {float_law("speed factor", terms::speed_factor_by_pow, terms::speed_factor_by_exp2)}},
        {"digits", {{"general number form's digits", check_digits}}},
    };
    for (int k = 1; k < argc; ++k) {
        bool known = false;
        for (const Check& c : checks) known = known || std::strcmp(argv[k], c.name) == 0;
        if (!known) {
            std::fprintf(
                stderr,
                "power_proof: no check named %s (viscosity, viscosity-table, speed, digits)\n",
                argv[k]);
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
