// The cached ratings' powers against powl: where the faster form answers it
// stores powl's float, where the power lies too near a rounding point or
// outside its proven range powl decides.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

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

}  // namespace
}  // namespace teklor
