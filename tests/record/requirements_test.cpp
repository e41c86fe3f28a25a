#include "record/requirements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "forms/inputs.h"
#include "record/properties.h"
#include "search/requirements.h"

// The requirements a sizing asked, in the search's order whatever order
// they were given in, each judged on the rated drive as the search judges a
// candidate: at its bound it passes, an AGMA rating that does not apply
// meets no minimum, and with the worm's span given the minimum of S_d holds
// at that span.
namespace teklor {
namespace {

using cli::AskedRequirement;
using cli::count_properties;
using cli::Property;
using cli::Rejection;
using cli::rejections;
using cli::requirement_names;
using cli::RequirementName;

std::vector<std::string> keys_of(const Design& d) {
    std::vector<std::string> keys;
    for (const AskedRequirement& a : cli::asked_requirements(d)) {
        keys.emplace_back(cli::rejection_key(a.verdict));
        EXPECT_EQ(a.bound.has_value(), a.named == nullptr) << keys.back();
    }
    return keys;
}

TEST(Requirements, AskedInTheSearchesOrderByTheirKeys) {
    Design d;
    EXPECT_TRUE(keys_of(d).empty());
    d.require.min_agma = 1.2f;
    d.require.self_locking_dynamic = true;
    d.require.min_factor[2] = 1.5f;  // S_b
    d.require.min_factor[3] = 1.2f;  // S_d
    EXPECT_EQ(keys_of(d), (std::vector<std::string>{"S_b_min", "S_d_min", "self_locking_dynamic",
                                                    "S_agma_min"}));
    d.l1_given = true;
    d.l1 = 150;
    d.l2_given = true;
    d.l2 = 120;
    EXPECT_EQ(keys_of(d), (std::vector<std::string>{"S_b_min", "self_locking_dynamic", "l1_short",
                                                    "l2_short", "S_d_l1_min", "S_agma_min"}));
    const std::vector<AskedRequirement> asked = cli::asked_requirements(d);
    EXPECT_EQ(*asked[2].bound, 150);
    EXPECT_TRUE(asked[2].at_most);
    EXPECT_EQ(*asked[4].bound, 1.2f);  // S_d's minimum, at the span
    d.require.min_factor[3] = 0;
    EXPECT_EQ(*cli::asked_requirements(d)[4].bound, 1);  // S_d_l1 at least 1 without one
}

TEST(Requirements, MetAsTheSearchJudgesThem) {
    Design asking;
    asking.require.min_factor[1] = 1.5f;  // S_f
    asking.require.self_locking_static = true;
    asking.require.min_agma = 1.2f;
    asking.l1_given = true;
    asking.l1 = 150;
    const std::vector<AskedRequirement> asked = cli::asked_requirements(asking);
    const struct {
        const char* what;
        Verdict requirement;
        void (*set)(Design&);
        bool met;
    } cases[] = {
        {"S_f at its minimum", Verdict::S_f_min, [](Design& d) { d.S_f = 1.5f; }, true},
        {"S_f just below it", Verdict::S_f_min, [](Design& d) { d.S_f = 1.4999999f; }, false},
        {"locks at rest", Verdict::SelfLockingStatic,
         [](Design& d) { d.self_locking_static = true; }, true},
        {"does not lock at rest", Verdict::SelfLockingStatic,
         [](Design& d) { d.self_locking_static = false; }, false},
        {"the least span at l1", Verdict::L1Short, [](Design& d) { d.l_span = 150; }, true},
        {"the least span beyond l1", Verdict::L1Short, [](Design& d) { d.l_span = 150.00002f; },
         false},
        {"deflection safe at l1", Verdict::S_d_l1_min, [](Design& d) { d.S_d_l1 = 1; }, true},
        {"deflection not safe at l1", Verdict::S_d_l1_min, [](Design& d) { d.S_d_l1 = 0.99f; },
         false},
        {"S_agma above its minimum", Verdict::S_agma_min,
         [](Design& d) {
             d.agma_applies = true;
             d.S_agma = 3;
         },
         true},
        {"the AGMA rating does not apply", Verdict::S_agma_min,
         [](Design& d) {
             d.agma_applies = false;
             d.S_agma = 3;
         },
         false},
    };
    for (const auto& c : cases) {
        Design d = asking;
        c.set(d);
        int judged = 0;
        for (const AskedRequirement& a : asked) {
            if (a.verdict != c.requirement) continue;
            EXPECT_EQ(cli::meets(d, a), c.met) << c.what;
            ++judged;
        }
        EXPECT_EQ(judged, 1) << c.what;
    }
}

// Every name of the requirements' table names something real, once: the
// result field each is judged on, the input of each span, and the keys of
// the counts; a count's meaning says what asks it.
TEST(Requirements, NamesOfTheTableAreRealAndCountsSayWhatAsksThem) {
    std::set<std::string> inputs;
    for (const InputField& f : inputs_of(Task::Size, true)) inputs.insert(f.name);
    for (const SizingRequirement& r : kSizingRequirements) {
        EXPECT_NE(find_result_field(r.field), nullptr) << r.field;
        EXPECT_TRUE(r.span == nullptr || inputs.contains(r.span)) << r.field;
    }
    std::set<std::string> keys;
    for (const Rejection& r : rejections()) EXPECT_TRUE(keys.insert(r.key).second) << r.key;
    std::vector<std::string> named;
    for (const RequirementName& n : requirement_names()) named.emplace_back(n.name);
    EXPECT_EQ(named, (std::vector<std::string>{"self_locking_static", "self_locking_dynamic"}));

    const struct {
        const char* key;
        const char* meaning;
    } cases[] = {
        {"shift", "elvetve: shift"},
        {"S_f_min", "elvetve: S_f_min (ha a követelményt megadták)"},
        {"self_locking_static", "elvetve: self_locking_static (ha a követelményt megadták)"},
        {"l1_short", "elvetve: l1_short (ha az l1 csapágytávolságot megadták)"},
        {"l2_short", "elvetve: l2_short (ha az l2 csapágytávolságot megadták)"},
        {"S_d_l1_min", "elvetve: S_d_l1_min (ha az l1 csapágytávolságot megadták)"},
        {"S_agma_min", "elvetve: S_agma_min (ha a követelményt megadták)"},
    };
    const std::vector<Property> counts = count_properties();
    for (const auto& c : cases) {
        const auto at = std::find_if(counts.begin(), counts.end(),
                                     [&](const Property& p) { return p.name == c.key; });
        ASSERT_NE(at, counts.end()) << c.key;
        EXPECT_EQ(at->meaning, c.meaning) << c.key;
    }
}

}  // namespace
}  // namespace teklor
