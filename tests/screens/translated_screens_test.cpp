// The check's screens in every language of the catalogue beyond the
// program's own, over drives of every outcome: each row keeps the Hungarian
// layout (its "=" and every figure after it in the same columns), and no
// Hungarian word is left on an English or a German screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/texts.h"
#include "screen_support.h"
#include "screens/check_screens.h"
#include "screens/screens.h"
#include "screens/sizing_screens.h"
#include "support/case_name.h"
#include "support/screen_table.h"
#include "support/scripted_console.h"

namespace teklor {
namespace {

struct Drive {
    const char* name;
    void (*set)(Design& d);
    friend void PrintTo(const Drive& drive, std::ostream* os) { *os << drive.name; }
};

const Drive kDrives[] = {
    {"default_drive", [](Design&) {}},
    {"failing_factors",
     [](Design& d) {
         d.cooling = 1;
         d.k_cool = 0.14f;
         d.P1 = 9;
         d.life_h = 500000;
     }},
    {"worm_above_fast",
     [](Design& d) {
         d.layout = 2;
         d.n1 = 60;
     }},
    {"slow_grease",
     [](Design& d) {
         d.n1 = 2;
         d.P1 = 0.5f;
     }},
    {"za_cast_iron",
     [](Design& d) {
         d.flank_form = 1;
         d.wheel_mat = 3;
         d.worm_mat = 2;
     }},
    {"no_output_power",
     [](Design& d) {
         d.P1 = 0.1f;
         d.n1 = 200;
     }},
    {"unsettled",
     [](Design& d) {
         d.P1 = 0.8f;
         d.theta_amb = -20;
     }},
    {"ratio_stop", [](Design& d) { d.z2 = 44; }},
    {"root_diameter", [](Design& d) { d.q = 2; }},
};

// Every screen a check of the drive shows, in the language set, one work
// area after another.
std::vector<std::string> check_pages(const Drive& drive) {
    Design d;
    assign_defaults(d);
    d.task = 1;
    d.k_cool = 0.8f;
    drive.set(d);
    std::vector<std::string> pages;
    ScriptedConsole con;
    const CheckStop stop = check_stop(d);
    if (stop != CheckStop::None) {
        show_check_stop(d, con, stop);
        pages.push_back(test::work_area(con));
        return pages;
    }
    rate_drive(d);
    show_check_summary(d, con);
    pages.push_back(test::work_area(con));
    if (!d.thermal_valid) return pages;
    for (const ResultScreen& screen : kResultScreens) {
        ScriptedConsole page;
        show_result(screen, d, page);
        pages.push_back(test::work_area(page));
    }
    return pages;
}

std::vector<std::string> lines_of(const std::string& page) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : page) {
        if (c != '\n') {
            line += c;
            continue;
        }
        lines.push_back(line);
        line.clear();
    }
    lines.push_back(line);
    return lines;
}

// The code-page bytes of a line: one a column.
std::string columns(const std::string& utf8) {
    return cp(utf8);
}

// Where a line's figures stand from its first "=" on: digits and points
// kept, every other byte "_", none after the last figure.
std::string figures_after_equals(const std::string& bytes) {
    const std::size_t at = bytes.find('=');
    if (at == std::string::npos) return {};
    std::string s = bytes.substr(at);
    for (char& c : s) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == '=')) c = '_';
    }
    s.erase(s.find_last_not_of('_') + 1);
    return s;
}

// The letters of Hungarian that a language lacks, which none of its screens
// may show; a language not listed is checked for its layout alone.
std::vector<const char*> foreign_letters(Lang lang) {
    const std::string_view code = language_code(lang);
    if (code == "en") return {"á", "é", "í", "ó", "ö", "ő", "ú", "ü", "ű", "Á", "É", "Ö"};
    if (code == "de") return {"á", "é", "í", "ó", "ő", "ú", "ű", "Á", "É"};
    return {};
}

class TranslatedCheck : public ::testing::TestWithParam<Drive> {
  protected:
    void TearDown() override { set_language(Lang::hu); }
};

TEST_P(TranslatedCheck, SameRowsAndFiguresInTheSameColumnsWithNoHungarianWord) {
    set_language(Lang::hu);
    const std::vector<std::string> hu = check_pages(GetParam());
    for (std::size_t l = 1; l < kLanguageCount; ++l) {
        const Lang lang = static_cast<Lang>(l);
        SCOPED_TRACE(std::string(language_code(lang)));
        set_language(lang);
        const std::vector<std::string> shown = check_pages(GetParam());
        ASSERT_EQ(shown.size(), hu.size());
        for (std::size_t p = 0; p < hu.size(); ++p) {
            const std::vector<std::string> hu_lines = lines_of(hu[p]);
            const std::vector<std::string> lines = lines_of(shown[p]);
            ASSERT_EQ(lines.size(), hu_lines.size()) << "page " << p << "\n" << shown[p];
            for (std::size_t r = 0; r < hu_lines.size(); ++r) {
                const std::string& line = lines[r];
                EXPECT_EQ(line.empty(), hu_lines[r].empty()) << "page " << p << " row " << r + 5;
                EXPECT_EQ(figures_after_equals(columns(line)),
                          figures_after_equals(columns(hu_lines[r])))
                    << "page " << p << " row " << r + 5 << "\n  " << line
                    << "\n  hu: " << hu_lines[r];
                for (const char* letter : foreign_letters(lang)) {
                    EXPECT_EQ(line.find(letter), std::string::npos)
                        << "page " << p << " row " << r + 5 << ": " << line;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Drives, TranslatedCheck, ::testing::ValuesIn(kDrives), test::CaseName{});

// The default drive's check summary and the solution list's head at 90 mm in
// every language the table of screen rows holds them for, as the walks on a
// real terminal see them.
TEST(TranslatedRows, SummaryAndListHeadAsTheTableHoldsThem) {
    int checked = 0;
    for (std::size_t l = 0; l < kLanguageCount; ++l) {
        const Lang lang = static_cast<Lang>(l);
        const std::string code(language_code(lang));
        SCOPED_TRACE(code);
        set_language(lang);
        if (test::table_has(code, "default.summary")) {
            const Design d = test::rated_default_drive();
            ScriptedConsole con;
            show_check_summary(d, con);
            EXPECT_EQ(test::work_area(con), test::table_page(code, "default.summary"));
            ++checked;
        }
        if (test::table_has(code, "default.list")) {
            Design d = test::rated_default_drive();
            d.a = 90;
            ScriptedConsole con;
            solution_list_header(d, con);
            for (int row = 5; row <= 7; ++row) {
                EXPECT_EQ(con.line(row), test::table_row(code, "default.list", row)) << row;
            }
            ++checked;
        }
    }
    set_language(Lang::hu);
    EXPECT_GE(checked, 6);  // hu, en and de at least
}

}  // namespace
}  // namespace teklor
