#include "record/field_meanings.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/texts.h"
#include "forms/inputs.h"
#include "model/result_fields.h"
#include "search/solutions.h"

// The meanings of the record's fields stand in the text catalogue under the
// fields' names: every field the JSON writes has one in every language, and
// the catalogue holds none for a field that is gone or renamed.
namespace teklor {
namespace {

class FieldMeanings : public ::testing::Test {
  protected:
    void TearDown() override { set_language(Lang{}); }
};

// A missing entry shows as the field's bare name; an untranslated one as the
// program's own language standing in.
void expect_meaning(std::string_view name) {
    const std::optional<Text> id = text_named("cli.field." + std::string(name));
    ASSERT_TRUE(id.has_value()) << name << " has no meaning in the catalogue";
    for (std::size_t l = 0; l < kLanguageCount; ++l) {
        const auto lang = static_cast<Lang>(l);
        set_language(lang);
        EXPECT_TRUE(is_translated(lang, *id)) << name << " in " << language_code(lang);
        EXPECT_EQ(cli::field_meaning(name), tx_utf8(lang, *id));
    }
}

TEST_F(FieldMeanings, EveryFieldTheRecordWritesHasOneInEveryLanguage) {
    for (const ResultField& f : result_fields()) {
        if (f.json != JsonPlace::Screen) expect_meaning(f.name);
    }
    for (const SolutionField& c : solution_fields()) expect_meaning(c.name);
}

TEST_F(FieldMeanings, EachNamesAFieldOfTheRecord) {
    const auto is_input = [](std::string_view name) {
        for (const InputField& in : inputs_of(Task::Check))
            if (name == in.name) return true;
        return false;
    };
    constexpr std::string_view kPrefix = "cli.field.";
    for (std::size_t i = 0; i < kTextCount; ++i) {
        const std::string_view id = text_id(static_cast<Text>(i));
        if (!id.starts_with(kPrefix)) continue;
        const std::string_view name = id.substr(kPrefix.size());
        EXPECT_TRUE(find_result_field(name) != nullptr || find_solution_field(name) != nullptr ||
                    is_input(name))
            << id << " names no field of the record";
    }
}

TEST_F(FieldMeanings, AFieldWithoutOneIsNamedByItsName) {
    EXPECT_EQ(cli::field_meaning("no_such_field"), "no_such_field");
}

}  // namespace
}  // namespace teklor
