#include "rating/safety_factors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "model/result_fields.h"
#include "support/drives.h"

namespace teklor {
namespace {

// Each factor's key is the result field of its own member, and its rating
// is the one that sets it: rating the default drive factor by factor, in
// the catalogue's order, each factor changes from a marker only when its
// own rating has run.
TEST(SafetyFactorCatalogue, EachFactorIsItsFieldAndSetByItsRating) {
    Design d = test::default_drive();
    calc_geometry(d);
    calc_chord(d);
    calc_friction(d);
    constexpr float kMarker = -7;
    for (const SafetyFactor& f : kSafetyFactors) d.*f.member = kMarker;
    for (const SafetyFactor& f : kSafetyFactors) {
        const ResultField* field = find_result_field(f.key);
        ASSERT_NE(field, nullptr) << f.key;
        d.*f.member = 3;
        EXPECT_EQ(field->value(d), 3) << f.key << " is not the field of its member";
        d.*f.member = kMarker;
        f.rate(d);
        EXPECT_NE(d.*f.member, kMarker) << f.key << " not set by its rating";
        for (const SafetyFactor& later : kSafetyFactors) {
            if (&later > &f) {
                EXPECT_EQ(d.*later.member, kMarker) << later.key << " set early";
            }
        }
    }
}

// A factor passes at its limit and above; below it, and NaN, it fails.
TEST(SafetyFactorCatalogue, PassesAtTheLimitAndNeverForNaN) {
    for (const SafetyFactor& f : kSafetyFactors) {
        EXPECT_TRUE(passes(f, f.limit)) << f.key;
        EXPECT_TRUE(passes(f, 2 * f.limit)) << f.key;
        EXPECT_FALSE(passes(f, std::nextafter(f.limit, 0.0f))) << f.key;
        EXPECT_FALSE(passes(f, std::numeric_limits<float>::quiet_NaN())) << f.key;
        EXPECT_EQ(safety_factor_of(f.verdict), &f);
    }
    EXPECT_EQ(safety_factor_of(Verdict::Passed), nullptr);
    EXPECT_EQ(safety_factor_of(Verdict::Unsettled), nullptr);
}

}  // namespace
}  // namespace teklor
