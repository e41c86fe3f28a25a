#include "model/result_fields.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <variant>

namespace teklor {
namespace {

// A slip in the catalogue shows as a name or a member given twice, or as a
// field whose kind does not fit its member.
TEST(ResultFieldCatalogue, NamesAndMembersAreEachGivenOnce) {
    std::set<std::string_view> names;
    std::set<const void*> members;
    for (const ResultField& f : result_fields()) {
        EXPECT_TRUE(names.insert(f.name).second) << f.name << " twice";
        // A member is known by the address it has in one record.
        static const Design probe{};
        const void* where =
            std::visit([](auto m) { return static_cast<const void*>(&(probe.*m)); }, f.member);
        EXPECT_TRUE(members.insert(where).second)
            << f.name << " shares its member with another field";
        EXPECT_FALSE(f.unit.empty()) << f.name;
        EXPECT_EQ(f.kind == FieldKind::Flag, std::holds_alternative<bool Design::*>(f.member))
            << f.name;
        EXPECT_EQ(f.kind == FieldKind::Choice, !f.choices.empty()) << f.name;
    }
}

// A field reads the member it names, whatever the member's type, and a
// choice names its value; a value outside the choices has no name.
TEST(ResultFieldCatalogue, ValuesAndChoiceNamesComeFromTheRecord) {
    Design d;
    d.d2 = 160;
    d.gamma_deg = 10.25;
    d.thermal_passes = 17;
    d.grease_ok = true;
    d.oil_grades = 2;
    d.balance = BalanceEnd::Unsettled;
    const auto value = [&](std::string_view name) { return find_result_field(name)->value(d); };
    EXPECT_EQ(value("d2"), 160);
    EXPECT_EQ(value("gamma_deg"), 10.25);
    EXPECT_EQ(value("thermal_passes"), 17);
    EXPECT_EQ(value("grease_ok"), 1);
    EXPECT_EQ(find_result_field("oil_grades")->choice_name(d), "C-90 HY-90 HY-K-90");
    EXPECT_EQ(find_result_field("balance")->choice_name(d), "unsettled");
    d.oil_grades = 0;
    EXPECT_EQ(find_result_field("oil_grades")->choice_name(d), std::nullopt);
    EXPECT_EQ(find_result_field("d2")->choice_name(d), std::nullopt);
    EXPECT_EQ(find_result_field("no_such_field"), nullptr);
    EXPECT_EQ(group_name(find_result_field("oil_min")->group), "lubrication");
}

}  // namespace
}  // namespace teklor
