// The cached ratings' powers against powl: where the faster form answers it
// stores powl's float, where the power lies too near a rounding point or
// outside its proven range powl decides.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "model/reference.h"
#include "rating/exp2_log2.h"
#include "rating/terms.h"

namespace teklor {
namespace {

using rating_terms::power_counts;
using rating_terms::PowerCounts;
using rating_terms::Powers;
using rating_terms::stored_power;

bool same_bits(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

// The way a power was taken, from the counts it left.
enum class Way { Exp2, Fallback, Pow };

Way way_taken(const PowerCounts& before) {
    const PowerCounts& now = power_counts();
    if (now.by_exp2 > before.by_exp2) return Way::Exp2;
    if (now.fallbacks > before.fallbacks) return Way::Fallback;
    return Way::Pow;
}

TEST(ProvenPower, AnswersOnlyWhereItIsProven) {
    constexpr long double kInf = std::numeric_limits<long double>::infinity();
    constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
    struct Case {
        const char* what;
        long double factor, x, y;
        Powers powers;
        Way way;
    };
    // The stored float is that of factor x^y; 2^-1 is exact, so the product
    // lands where the factor puts it.
    const Case cases[] = {
        {"product on a float", 0x1.000002p+1L, 2, -1, Powers::Proven, Way::Exp2},
        {"product halfway between two floats", 0x1.000001p+1L, 2, -1, Powers::Proven,
         Way::Fallback},
        {"halfway, by powl alone", 0x1.000001p+1L, 2, -1, Powers::ByPow, Way::Pow},
        {"a power of 1", 0.07L, 1, -0.7L, Powers::Proven, Way::Exp2},
        {"the friction law's", 0.07L, 3.04358L, -1.5892L, Powers::Proven, Way::Exp2},
        {"base zero", 0.07L, 0, -0.7L, Powers::Proven, Way::Pow},
        {"negative base", 0.07L, -2, 3, Powers::Proven, Way::Pow},
        {"infinite base", 0.07L, kInf, -0.7L, Powers::Proven, Way::Pow},
        {"base not a number", 0.07L, kNaN, -0.7L, Powers::Proven, Way::Pow},
        {"exponent not a number", 0.07L, 3, kNaN, Powers::Proven, Way::Pow},
        {"power below the normal range", 0.07L, 4, -1e30L, Powers::Proven, Way::Pow},
    };
    for (const Case& c : cases) {
        const auto use = [&](long double p) { return static_cast<float>(c.factor * p); };
        const PowerCounts before = power_counts();
        const float stored = stored_power(c.x, c.y, c.powers, use);
        EXPECT_EQ(way_taken(before), c.way) << c.what;
        EXPECT_TRUE(same_bits(stored, use(std::pow(c.x, c.y)))) << c.what;
    }
}

// Random powers of the forms the ratings raise: bases over forty octaves,
// exponents far beyond the ratings' own, stored as they are, as a product
// and as a product less a term.  Every answer is powl's float, and the
// fallback is rare (a bound that always failed would go unnoticed
// otherwise).
TEST(ProvenPower, GivesPowlsFloatWhereverItAnswers) {
    std::mt19937 rng(20261225);
    std::uniform_real_distribution<float> octave(-20, 20);
    std::uniform_real_distribution<float> exponent(-60, 60);
    std::uniform_real_distribution<float> factor(0.001f, 1000);
    constexpr int kDraws = 200'000;
    const PowerCounts before = power_counts();
    for (int k = 0; k < kDraws; ++k) {
        const long double x = std::exp2(octave(rng));
        const long double y = exponent(rng);
        const long double c = factor(rng);
        const long double e = factor(rng) * std::pow(x, y) / 2;
        const auto check = [&](const char* form, const auto& use) {
            const float stored = stored_power(x, y, Powers::Proven, use);
            const float by_pow = use(std::pow(x, y));
            ASSERT_TRUE(same_bits(stored, by_pow))
                << form << " x " << static_cast<double>(x) << " y " << static_cast<double>(y);
        };
        check("power", [](long double p) { return static_cast<float>(p); });
        check("product", [c](long double p) { return static_cast<float>(c * p); });
        check("product less a term",
              [c, e](long double p) { return static_cast<float>(p * c - e); });
        if (HasFatalFailure()) return;
    }
    const uint64_t by_exp2 = power_counts().by_exp2 - before.by_exp2;
    const uint64_t fallbacks = power_counts().fallbacks - before.fallbacks;
    EXPECT_EQ(by_exp2 + fallbacks, uint64_t{3 * kDraws});
    EXPECT_LE(fallbacks, uint64_t{3 * kDraws / 1000});
}

// The ten bytes of an x87 long double: the same value and the same sign.
bool same_bits(long double a, long double b) {
    return std::memcmp(&a, &b, 10) == 0;
}

// The inline x87 sequences against the C library's log2l and exp2l: near
// the points where a sequence changes its way (|x - 1| = 0.29, |y| = 2^-65,
// the halves where frndint turns, the end of the normal range) and at random
// long doubles over the whole range of the ratings' arguments.
TEST(InlinePowers, GiveTheLibrarysLongDouble) {
    using rating_terms::inline_exp2;
    using rating_terms::inline_log2;
    constexpr long double kInf = std::numeric_limits<long double>::infinity();
    const auto around = [](long double v) {
        return std::vector<long double>{std::nextafter(v, -kInf), v, std::nextafter(v, kInf)};
    };
    std::vector<long double> bases = {1, 2, 0.5L, 40.0L / 75, 0x1p-16000L, 0x1p16000L, 1e-4000L};
    for (long double v : {1 + static_cast<long double>(0.29), 1 - static_cast<long double>(0.29),
                          1.0L, 0x1p-16382L, std::numeric_limits<long double>::max()}) {
        for (long double w : around(v)) bases.push_back(w);
    }
    std::vector<long double> exponents = {0, -0.0L, 0.5L, -0.5L, 1.5L, -2.5L, 16000, -16000};
    for (long double v : {0x1p-65L, -0x1p-65L, 0.5L, -0.5L, 1.5L, 16000.0L, -16000.0L, 0x1p-16382L,
                          -16381.0L, 16383.5L, -16445.0L}) {
        for (long double w : around(v)) exponents.push_back(w);
    }
    std::mt19937_64 rng(20270104);
    std::uniform_real_distribution<double> octave(-200, 200), power(-700, 700);
    for (int k = 0; k < 200'000; ++k) {
        // A full 64-bit significand, not only a double's.
        const long double tail = static_cast<long double>(rng() >> 11) * 0x1p-116L;
        bases.push_back(std::exp2(static_cast<long double>(octave(rng))) * (1 + tail));
        exponents.push_back(static_cast<long double>(power(rng)) * (1 + tail));
        exponents.push_back(static_cast<long double>(power(rng) / 700) * (1 + tail));
    }
    for (long double x : bases) {
        ASSERT_TRUE(same_bits(inline_log2(x), std::log2(x))) << static_cast<double>(x);
    }
    for (long double y : exponents) {
        ASSERT_TRUE(same_bits(inline_exp2(y), std::exp2(y))) << static_cast<double>(y);
    }
}

// The bearing size from its table is powl's long double at every standard
// centre distance, and powl's own between them; the plain rating's is
// powl's everywhere.
TEST(BearingSize, IsPowlsPowerAtEveryCentreDistance) {
    const ReferenceData& ref = reference_data();
    const auto by_powl = [](float a) {
        return std::pow(static_cast<long double>(a) / 100, static_cast<long double>(0.44f));
    };
    std::vector<float> centre_distances = {1.0f, 39.0f, 101.5f, 501.0f, 1e6f};
    for (int k = 1; k <= static_cast<int>(ref.std_a_n); ++k) {
        const float a = ref.std_a[static_cast<size_t>(k)];
        centre_distances.push_back(a);
        centre_distances.push_back(std::nextafter(a, 0.0f));
    }
    for (float a : centre_distances) {
        for (Powers powers : {Powers::Proven, Powers::ByPow}) {
            EXPECT_TRUE(same_bits(rating_terms::bearing_size(a, powers), by_powl(a))) << a;
        }
    }
}

// The viscosity from the tables of powers is powl's float at the ends of
// the temperatures they cover, at both ends of every step of the tables
// (the series' argument at 0 and at its largest) and at random temperatures;
// a memo gives powl's float inside and outside that range.
TEST(ViscosityTable, GivesPowlsFloatOverTheTemperaturesItCovers) {
    struct Oil {
        float nu40, visc_exp;
    };
    const Oil oils[] = {{150, 2.75f}, {68, 2.47f}};
    const float first = 0.0625f, end = 4096;
    EXPECT_TRUE(rating_terms::viscosity_table_covers(first));
    EXPECT_FALSE(rating_terms::viscosity_table_covers(std::nextafter(first, 0.0f)));
    EXPECT_TRUE(rating_terms::viscosity_table_covers(std::nextafter(end, 0.0f)));
    EXPECT_FALSE(rating_terms::viscosity_table_covers(end));

    std::vector<float> temperatures = {first, std::nextafter(end, 0.0f), 1, 40, 75, 100};
    // Both ends of every step, in three binades (the step is the leading ten
    // bits of the significand).
    for (float binade : {0.0625f, 64.0f, 2048.0f}) {
        const uint32_t b = std::bit_cast<uint32_t>(binade);
        for (uint32_t j = 0; j < 1024; ++j) {
            temperatures.push_back(std::bit_cast<float>(b + (j << 13)));
            temperatures.push_back(std::bit_cast<float>(b + (j << 13) + (1u << 13) - 1));
        }
    }
    std::mt19937 rng(7);
    std::uniform_int_distribution<uint32_t> covered(std::bit_cast<uint32_t>(first),
                                                    std::bit_cast<uint32_t>(end) - 1);
    for (int k = 0; k < 100000; ++k) temperatures.push_back(std::bit_cast<float>(covered(rng)));
    for (const Oil& oil : oils) {
        for (float theta : temperatures) {
            ASSERT_TRUE(rating_terms::viscosity_table_covers(theta)) << theta;
            ASSERT_TRUE(same_bits(rating_terms::viscosity_by_table(theta, oil.nu40, oil.visc_exp),
                                  rating_terms::viscosity_by_pow(theta, oil.nu40, oil.visc_exp)))
                << oil.nu40 << " at " << theta;
        }
        for (float theta : {1e-30f, 0.01f, std::nextafter(first, 0.0f), first, 75.0f,
                            std::nextafter(end, 0.0f), end, 1e5f}) {
            rating_terms::ViscosityMemo memo;
            EXPECT_TRUE(same_bits(memo.at(theta, oil.nu40, oil.visc_exp),
                                  rating_terms::viscosity_by_pow(theta, oil.nu40, oil.visc_exp)))
                << oil.nu40 << " at " << theta;
        }
    }
}

}  // namespace
}  // namespace teklor
