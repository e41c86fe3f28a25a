// The check's screens in English over drives of every outcome: each row
// keeps the Hungarian layout (its "=" and every figure after it in the same
// columns), and no Hungarian word is left on an English screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/texts.h"
#include "screen_support.h"
#include "screens/check_screens.h"
#include "screens/screens.h"
#include "screens/sizing_screens.h"
#include "support/case_name.h"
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

class EnglishCheck : public ::testing::TestWithParam<Drive> {
  protected:
    void TearDown() override { set_language(Lang::hu); }
};

TEST_P(EnglishCheck, SameRowsAndFiguresInTheSameColumnsWithNoHungarianWord) {
    set_language(Lang::hu);
    const std::vector<std::string> hu = check_pages(GetParam());
    set_language(Lang::en);
    const std::vector<std::string> en = check_pages(GetParam());
    ASSERT_EQ(en.size(), hu.size());
    for (std::size_t p = 0; p < hu.size(); ++p) {
        const std::vector<std::string> hu_lines = lines_of(hu[p]);
        const std::vector<std::string> en_lines = lines_of(en[p]);
        ASSERT_EQ(en_lines.size(), hu_lines.size()) << "page " << p << "\n" << en[p];
        for (std::size_t r = 0; r < hu_lines.size(); ++r) {
            const std::string& line = en_lines[r];
            EXPECT_EQ(line.empty(), hu_lines[r].empty()) << "page " << p << " row " << r + 5;
            EXPECT_EQ(figures_after_equals(columns(line)),
                      figures_after_equals(columns(hu_lines[r])))
                << "page " << p << " row " << r + 5 << "\n  en: " << line
                << "\n  hu: " << hu_lines[r];
            for (const char* letter :
                 {"á", "é", "í", "ó", "ö", "ő", "ú", "ü", "ű", "Á", "É", "Ö"}) {
                EXPECT_EQ(line.find(letter), std::string::npos)
                    << "page " << p << " row " << r + 5 << ": " << line;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Drives, EnglishCheck, ::testing::ValuesIn(kDrives), test::CaseName{});

}  // namespace
}  // namespace teklor
