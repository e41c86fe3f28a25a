// Measures powl's error against a quadruple-precision power over the
// arguments the ratings raise to a power, and checks that powl's result lies
// inside the interval that the ratings' faster power allows it
// (power_interval): the interval assumes powl within 32 ulps of the true
// power, a bound its makers do not prove, so this is its measured support.
//
// For each family of arguments (the friction coefficient's 1 + v_s to
// -mu_exp, the lead-angle, life, cooling and heat factors, the root
// section's fourth power, the shaft's spans, and a wide sample of any
// positive base and exponent) it draws random single-precision arguments
// from the family's range, computes powl(x, y) and powq(x, y) (113-bit
// significand, its own error far below one long double ulp), and prints
// the largest error found in ulps of powl's result and how many results
// fell outside the interval; and the faster power's largest error as a
// share of the bound the interval gives it.  Exit status 0 when no result
// fell outside and no error reached its bound.
//
//   cmake --build build --target powl_error && ./build/powl_error [samples per family]
// Threads: TEKLOR_PROOF_THREADS (default 8).

#include <quadmath.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "rating/terms.h"

namespace {

namespace terms = teklor::rating_terms;

// A range of floats to draw from: uniform in value, or uniform in the
// logarithm for ranges over several decades.
struct Range {
    float low, high;
    bool logarithmic = false;
    float draw(std::mt19937_64& g) const {
        if (logarithmic) {
            std::uniform_real_distribution<double> u(std::log(low), std::log(high));
            return static_cast<float>(std::exp(u(g)));
        }
        std::uniform_real_distribution<double> u(low, high);
        return static_cast<float>(u(g));
    }
};

// A family of powers x^y as the ratings form them from their floats.
struct Family {
    const char* name;
    Range base, exponent;
    long double (*x)(float b);
    long double (*y)(float e);
};

long double same(float v) {
    return v;
}
long double one_plus(float v) {
    return 1 + static_cast<long double>(v);
}
long double negated(float v) {
    return -static_cast<long double>(v);
}
long double fifteen(float) {
    return 15;
}
long double twenty_six(float) {
    return 26;
}
long double fixed_third(float) {
    return 0.33333334f;
}
long double per_hundred(float v) {
    return static_cast<long double>(v) / 100;
}
long double idle_speed(float v) {
    return static_cast<long double>(0.06f) * v;
}
long double twelve_thousand_per(float v) {
    return 12000 / static_cast<long double>(v);
}
long double fixed(float e) {
    return e;
}

const Family kFamilies[] = {
    {"friction (1 + v_s)^-mu_exp", {0.0f, 60.0f}, {0.3f, 4.0f}, one_plus, negated},
    {"lead-angle factor 15^-tan(gamma)", {1, 1}, {0.0f, 3.0f}, fifteen, negated},
    {"heat factor 26^-tan(gamma)", {1, 1}, {0.0f, 3.0f}, twenty_six, negated},
    {"life factor (12000 / life)^(1/3)",
     {1.0f, 1e7f, true},
     {1, 1},
     twelve_thousand_per,
     fixed_third},
    {"idle factor (0.06 n1)^1.55", {0.01f, 2000.0f, true}, {1.55f, 1.55f}, idle_speed, fixed},
    {"cooling factors (a / 100)^1.8 and ^2.5",
     {10.0f, 5000.0f, true},
     {1.8f, 2.5f},
     per_hundred,
     fixed},
    {"root section df1^4", {0.1f, 5000.0f, true}, {4, 4}, same, fixed},
    {"shaft spans l^(1/3) and l^3", {1e-6f, 1e9f, true}, {0.33333334f, 3.0f}, same, fixed},
    {"any base 2^-30..2^30, exponent -6..6", {0x1p-30f, 0x1p30f, true}, {-6.0f, 6.0f}, same, fixed},
};

struct Found {
    double max_ulps = 0;
    double max_share = 0;  // the faster power's largest error, a share of its bound
    float at_base = 0, at_exponent = 0;
    uint64_t outside = 0, checked = 0;
};

// powl's error in ulps of its result (2^-63 of the power of two below it).
double ulps(long double by_powl, __float128 exact) {
    int e = 0;
    std::frexp(by_powl, &e);
    const __float128 ulp = ldexpq(1, e - 64);
    return static_cast<double>(fabsq(static_cast<__float128>(by_powl) - exact) / ulp);
}

Found measure(const Family& f, uint64_t samples, uint64_t seed) {
    std::mt19937_64 g(seed);
    Found found;
    for (uint64_t k = 0; k < samples; ++k) {
        const float b = f.base.draw(g), e = f.exponent.draw(g);
        const long double x = f.x(b), y = f.y(e);
        if (!(x > 0)) continue;
        const long double by_powl = std::pow(x, y);
        if (!std::isnormal(by_powl)) continue;
        ++found.checked;
        const double err =
            ulps(by_powl, powq(static_cast<__float128>(x), static_cast<__float128>(y)));
        if (err > found.max_ulps) {
            found.max_ulps = err;
            found.at_base = b;
            found.at_exponent = e;
        }
        // The faster power's own bound: 2^-62 (|Y| + 1) of the power, Y the
        // exponent of 2.
        const long double exponent = y * std::log2(x);
        const __float128 fast = std::exp2(exponent);
        const __float128 exact = powq(static_cast<__float128>(x), static_cast<__float128>(y));
        const double share = static_cast<double>(fabsq(fast - exact) / exact /
                                                 (ldexpq(1, -62) * (fabsl(exponent) + 1)));
        found.max_share = std::max(found.max_share, share);
        long double low = 0, high = 0;
        if (terms::power_interval(x, y, low, high) && !(low <= by_powl && by_powl <= high)) {
            ++found.outside;
        }
    }
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    const uint64_t samples = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 4'000'000;
    const char* t = std::getenv("TEKLOR_PROOF_THREADS");
    const unsigned threads =
        t != nullptr && std::atoi(t) > 0 ? static_cast<unsigned>(std::atoi(t)) : 8;
    uint64_t outside = 0;
    for (const Family& f : kFamilies) {
        std::vector<Found> parts(threads);
        std::vector<std::thread> pool;
        for (unsigned k = 0; k < threads; ++k) {
            pool.emplace_back(
                [&, k] { parts[k] = measure(f, samples / threads, 1000003 * k + 7); });
        }
        for (std::thread& th : pool) th.join();
        Found all;
        for (const Found& p : parts) {
            if (p.max_ulps > all.max_ulps) all = p;
        }
        all.outside = all.checked = 0;
        for (const Found& p : parts) {
            all.outside += p.outside;
            all.checked += p.checked;
            all.max_share = std::max(all.max_share, p.max_share);
        }
        std::printf(
            "%s: %llu powers; powl's largest error %.3f ulp (at %.9g, %.9g), %llu outside the "
            "interval; exp2l(y log2l x) at most %.3f of its bound\n",
            f.name, static_cast<unsigned long long>(all.checked), all.max_ulps, all.at_base,
            all.at_exponent, static_cast<unsigned long long>(all.outside), all.max_share);
        if (all.max_share >= 1) ++outside;
        outside += all.outside;
    }
    return outside == 0 ? 0 : 1;
}
