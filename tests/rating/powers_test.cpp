// The friction coefficient's faster power against powl: where it answers it
// stores powl's float, where the power lies too near a rounding point or
// outside its proven range it leaves the power to powl.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "rating/terms.h"

namespace teklor {
namespace {

using rating_terms::friction_decay_by_exp2;
using rating_terms::friction_decay_by_pow;

bool same_bits(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

TEST(FrictionPower, AnswersOnlyWhereItIsProven) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        float mu_0, mu_inf, v_s, mu_exp;
        bool answers;
    };
    // With v_s = 1 and mu_exp = 1 the power is 1/2 exactly, so the stored
    // float is that of (mu_0 - mu_inf) / 2.
    const Case cases[] = {
        {"product on a float", 0x1.000002p+1f, 0, 1, 1, true},
        {"product halfway between two floats", 0x1.000002p+1f, 0x1p-23f, 1, 1, false},
        {"no sliding: the power is 1", 0.1f, 0.03f, 0, 0.7f, true},
        {"base zero", 0.1f, 0.03f, -1, 0.7f, false},
        {"negative base", 0.1f, 0.03f, -3, 0.7f, false},
        {"infinite speed", 0.1f, 0.03f, kInf, 0.7f, false},
        {"speed not a number", 0.1f, 0.03f, kNaN, 0.7f, false},
        {"exponent not a number", 0.1f, 0.03f, 2, kNaN, false},
        {"power below the normal range", 0.1f, 0.03f, 3, 1e30f, false},
    };
    for (const Case& c : cases) {
        float decay = -7;
        const bool answers = friction_decay_by_exp2(c.mu_0, c.mu_inf, c.v_s, c.mu_exp, decay);
        EXPECT_EQ(answers, c.answers) << c.what;
        if (answers) {
            EXPECT_TRUE(same_bits(decay, friction_decay_by_pow(c.mu_0, c.mu_inf, c.v_s, c.mu_exp)))
                << c.what;
        } else {
            EXPECT_EQ(decay, -7) << c.what << ": left untouched";
        }
    }
}

// Random friction laws: the coefficients the ratings give (mu_inf from 0.005
// to 0.1, its exponent) and exponents far beyond them, at speeds from a
// standstill to far beyond any drive.  Every answer is powl's float, and the
// fallback is rare (a bound that always failed would go unnoticed otherwise).
TEST(FrictionPower, GivesPowlsFloatWhereverItAnswers) {
    std::mt19937 rng(20261225);
    std::uniform_real_distribution<float> mu_inf_of(0.005f, 0.1f);
    std::uniform_real_distribution<float> log_speed(-12, 7);
    std::uniform_real_distribution<float> wide_exponent(0, 60);
    constexpr int kDraws = 200'000;
    int answered = 0;
    for (int k = 0; k < kDraws; ++k) {
        const float mu_inf = mu_inf_of(rng);
        const float v_s = std::exp(log_speed(rng));
        const float mu_exp =
            k % 2 == 0 ? rating_terms::friction_exponent(mu_inf) : wide_exponent(rng);
        float decay = 0;
        if (!friction_decay_by_exp2(0.1f, mu_inf, v_s, mu_exp, decay)) continue;
        ++answered;
        const float by_pow = friction_decay_by_pow(0.1f, mu_inf, v_s, mu_exp);
        ASSERT_TRUE(same_bits(decay, by_pow)) << "mu_inf " << mu_inf << " v_s " << v_s << " mu_exp "
                                              << mu_exp << ": " << decay << " and " << by_pow;
    }
    EXPECT_GE(answered, kDraws - kDraws / 1000);
}

}  // namespace
}  // namespace teklor
