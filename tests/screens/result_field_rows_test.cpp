// A result field's screen row is its catalogue entry: the label it names is
// a text of the catalogue in every language, and its number form is one the
// screens write (the record gives the figure to the same decimals).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "console/number_form.h"
#include "console/texts.h"
#include "model/result_fields.h"
#include "screens/result_lines.h"

namespace teklor {
namespace {

TEST(ResultFieldRows, EveryScreenLabelIsACatalogueTextInEveryLanguage) {
    int labelled = 0;
    for (const ResultField& f : result_fields()) {
        if (f.screen.label.empty()) continue;
        ++labelled;
        const std::optional<Text> t = text_named(f.screen.label);
        ASSERT_TRUE(t.has_value()) << f.name << ": " << f.screen.label;
        for (std::size_t l = 0; l < kLanguageCount; ++l) {
            const auto lang = static_cast<Lang>(l);
            EXPECT_TRUE(is_translated(lang, *t)) << f.screen.label << " in " << language_code(lang);
        }
        EXPECT_FALSE(f.screen.form.empty()) << f.name << " has a label and no number form";
    }
    EXPECT_GE(labelled, 60);
}

// A form of hashes with at most one point; a figure it writes has as many
// decimals as the record gives the field.
TEST(ResultFieldRows, EveryFormWritesTheRecordsDecimals) {
    for (const ResultField& f : result_fields()) {
        const std::string_view form = f.screen.form;
        if (form.empty()) continue;
        EXPECT_EQ(form.find_first_not_of("#."), std::string_view::npos) << f.name << ": " << form;
        EXPECT_LE(std::count(form.begin(), form.end(), '.'), 1) << f.name << ": " << form;
        if (f.record.section == RecordSection::None || f.record.decimals != kFromScreen) continue;
        const std::string shown = format_number(1.5, form);
        const std::size_t point = shown.find('.');
        const int decimals =
            point == std::string::npos ? 0 : static_cast<int>(shown.size() - point - 1);
        EXPECT_EQ(decimals, f.record_decimals()) << f.name << ": " << shown;
    }
}

TEST(ResultFieldRows, ANameTheCatalogueLacksIsAFault) {
    EXPECT_THROW(result_lines::result_field("no_such_field"), std::logic_error);
    EXPECT_EQ(result_lines::result_field("p_eq").name, "p_eq");
}

}  // namespace
}  // namespace teklor
