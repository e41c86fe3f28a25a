// The names of the reference tables' entries and of the verdicts, in every
// language: each table name fills its 27 columns, stands on its own folded,
// and a number outside the tables has no name.
#include "frame/names.h"

#include <gtest/gtest.h>

#include "console/texts.h"

namespace teklor {
namespace {

class Names : public ::testing::Test {
  protected:
    void TearDown() override { set_language(Lang::hu); }
};

TEST_F(Names, EveryTableNameFillsItsColumnsInEveryLanguage) {
    for (std::size_t l = 0; l < kLanguageCount; ++l) {
        set_language(static_cast<Lang>(l));
        for (int j = kWormGroup; j <= kFlankGroup; ++j) {
            for (int k = 1; k <= 3; ++k) {
                EXPECT_EQ(choice_name(k, j).size(), 27u) << l << ": name " << k << ", group " << j;
                const std::string text = choice_text(k, j);
                EXPECT_FALSE(text.empty());
                EXPECT_EQ(text.find("  "), std::string::npos) << text;
                EXPECT_NE(text.back(), ' ') << text;
            }
        }
    }
}

TEST_F(Names, FoldedNamesAndTheFlankFormsShortNames) {
    const struct {
        Lang lang;
        int k, j;
        const char* text;
    } cases[] = {
        {Lang::hu, 1, kWormGroup, "Edzett, köszörült ACÉL"},
        {Lang::hu, 1, kWheelGroup, "BRONZ /Cu - Sn /"},
        {Lang::hu, 1, kFlankGroup, "ARCHIMEDESZI /ZA/"},
        {Lang::en, 3, kFlankGroup, "INVOLUTE /ZI/"},
        {Lang::en, 1, kWheelGroup, "Tin BRONZE /Cu - Sn /"},
    };
    for (const auto& c : cases) {
        set_language(c.lang);
        EXPECT_EQ(choice_text(c.k, c.j), c.text);
    }
    set_language(Lang::hu);
    // The geometry's heading names the flank form by the first word of its
    // table name.
    for (int k = 1; k <= 3; ++k) {
        const std::string_view name = choice_name(k, kFlankGroup);
        EXPECT_EQ(name.substr(0, name.find(' ')), flank_short_name(k)) << k;
    }
}

TEST_F(Names, NumbersOutsideTheTablesHaveNoName) {
    for (const auto& [k, j] : {std::pair{0, 0}, {4, 1}, {1, 3}, {-1, 0}, {2, -1}}) {
        EXPECT_TRUE(choice_name(k, j).empty()) << k << "," << j;
        EXPECT_TRUE(choice_text(k, j).empty()) << k << "," << j;
    }
    EXPECT_TRUE(flank_short_name(0).empty());
    EXPECT_TRUE(flank_short_name(4).empty());
}

TEST_F(Names, EveryVerdictHasItsTextAndEveryFactorItsTwoLines) {
    for (std::size_t v = 0; v < kVerdicts; ++v) {
        EXPECT_FALSE(verdict_text(static_cast<Verdict>(v)).empty()) << v;
    }
    for (Verdict v : {Verdict::S_T, Verdict::S_f, Verdict::S_b, Verdict::S_d}) {
        EXPECT_NE(factor_line(v, false), factor_line(v, true));
    }
}

}  // namespace
}  // namespace teklor
