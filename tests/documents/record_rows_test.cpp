// The rows of the calculation record: each made from its result field's
// entry and the catalogue's texts under the field's name, figures to the
// digits the screens give, sections as far as the check got.

#include "documents/record_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "forms/inputs.h"
#include "model/result_fields.h"
#include "rating/rating.h"
#include "rating/safety_factors.h"
#include "support/default_drive.h"

namespace teklor {
namespace {

class RecordRows : public ::testing::Test {
  protected:
    void TearDown() override { set_language(Lang{}); }
};

void expect_text(const std::string& id) {
    const std::optional<Text> t = text_named(id);
    ASSERT_TRUE(t.has_value()) << id << " is not in the catalogue";
    for (std::size_t l = 0; l < kLanguageCount; ++l) {
        const auto lang = static_cast<Lang>(l);
        EXPECT_TRUE(is_translated(lang, *t)) << id << " in " << language_code(lang);
        EXPECT_FALSE(tx_utf8(lang, *t).empty()) << id << " in " << language_code(lang);
    }
}

// A new row of the record is its entry and its texts: a row name and a
// section heading in every language, and a symbol for every figure (a flag
// or a choice is named by its row alone); the inputs and the safety factors
// have their symbols too.
TEST_F(RecordRows, EveryRowHasItsTextsInEveryLanguage) {
    int rows = 0;
    for (int k = 1; k < kRecordSections; ++k) {
        const auto section = static_cast<RecordSection>(k);
        expect_text("cli.record.group." + std::string(record_section_name(section)));
        for (const ResultField* f : record_rows(section)) {
            ++rows;
            expect_text("cli.record.row." + std::string(f->name));
            if (f->kind == FieldKind::Real || f->kind == FieldKind::Whole)
                expect_text("cli.record.symbol." + std::string(f->name));
        }
    }
    EXPECT_GE(rows, 70);
    for (Task task : {Task::Check, Task::Size}) {
        for (const InputField& in : inputs_of(task, true))
            if (in.real) expect_text("cli.record.symbol." + std::string(in.name));
    }
    for (const SafetyFactor& f : kSafetyFactors)
        expect_text("cli.record.symbol." + std::string(f.key));
}

// No symbol or row name stands in the catalogue for a field that is gone,
// renamed or left out of the record.
TEST_F(RecordRows, EachTextNamesARowOrAnInput) {
    const auto is_input = [](std::string_view name) {
        for (Task task : {Task::Check, Task::Size})
            for (const InputField& in : inputs_of(task, true))
                if (name == in.name) return true;
        for (const SafetyFactor& f : kSafetyFactors)
            if (name == f.key) return true;
        return false;
    };
    for (std::string_view prefix : {"cli.record.symbol.", "cli.record.row."}) {
        for (std::size_t i = 0; i < kTextCount; ++i) {
            const std::string_view id = text_id(static_cast<Text>(i));
            if (!id.starts_with(prefix)) continue;
            const std::string_view name = id.substr(prefix.size());
            const ResultField* f = find_result_field(name);
            EXPECT_TRUE((f != nullptr && f->record.section != RecordSection::None) ||
                        (prefix.starts_with("cli.record.symbol") && is_input(name)))
                << id << " names no row of the record";
        }
    }
}

TEST(RecordFigures, ToTheScreensDecimalsOrFourSignificantDigits) {
    const struct {
        double v;
        int decimals;
        const char* shown;
    } cases[] = {
        {1.7702504, 3, "1.770"},
        {30.599998, 3, "30.600"},
        {122.65408, 1, "122.7"},
        {20, 0, "20"},
        {-0.0001, 3, "0.000"},
        {-0.5, 3, "-0.500"},
        {0.0407022, kSignificant, "0.04070"},
        {2.0435824, kSignificant, "2.044"},
        {9.99996, kSignificant, "10.00"},
        {12345.6, kSignificant, "12346"},
        {0.8, kSignificant, "0.8000"},
        {0, kSignificant, "0.000"},
        {-0.000123456, kSignificant, "-0.0001235"},
    };
    for (const auto& c : cases) EXPECT_EQ(cli::figure_text(c.v, c.decimals), c.shown) << c.v;
}

TEST(RecordSymbols, AnUnderscoreStartsTheSubscript) {
    EXPECT_EQ(cli::symbol_html("da1"), "d<sub>a1</sub>");
    EXPECT_EQ(cli::symbol_html("sigma_b_perm"), "σ<sub>b,meg</sub>");
    EXPECT_EQ(cli::symbol_html("gamma"), "γ");
    EXPECT_EQ(cli::symbol_html("self_locking_static"), "");
}

// A check the ratio test stopped shows its geometry and nothing after it;
// a rated one every section, the bearings' only with a span given.
TEST(RecordSections, AsFarAsTheCheckGot) {
    cli::CheckOutcome o;
    o.design = test::default_drive();
    o.design.z2 = 44;
    o.stop = check_stop(o.design);
    ASSERT_EQ(o.stop, CheckStop::Ratio);
    calc_chord(o.design);
    calc_shown_values(o.design);
    std::string html = cli::result_sections_html(o);
    EXPECT_NE(html.find("data-key=\"d1\""), std::string::npos);
    EXPECT_EQ(html.find("data-key=\"P2\""), std::string::npos);
    EXPECT_TRUE(html.starts_with("<section class=\"results first-result\">")) << html.substr(0, 60);

    o.design = test::default_drive();
    o.stop = check_stop(o.design);
    rate_drive(o.design);
    o.rated = cli::Rated::All;
    html = cli::result_sections_html(o);
    for (const char* key : {"d1", "P2", "rho_0", "nu40", "p_eq", "F_t1"})
        EXPECT_NE(html.find("data-key=\"" + std::string(key) + "\""), std::string::npos) << key;
    EXPECT_EQ(html.find("data-key=\"F_ax1\""), std::string::npos);
    EXPECT_EQ(html.find("data-key=\"f_mu_gamma\""), std::string::npos);
}

}  // namespace
}  // namespace teklor
