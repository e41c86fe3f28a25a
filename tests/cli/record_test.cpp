#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "model/result_fields.h"
#include "record/json.h"
#include "support/case_name.h"

// The JSON of a check against the screens' own rows: every number and every
// oil grade that the summary and the result screens show is in the JSON,
// for drives that reach each outcome of the heat balance and each stop.
namespace teklor {
namespace {

std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> w;
    std::istringstream in(s);
    for (std::string x; in >> x;) w.push_back(x);
    return w;
}

std::string run(const std::string& command_line, int& status) {
    std::ostringstream out, err;
    status = cli::run_command_line(words(command_line), {out, err, false});
    return out.str();
}

// Every number and string of the JSON, nested ones included.
void collect(const cli::Json& j, std::vector<double>& numbers, std::vector<std::string>& texts) {
    if (j.is_number()) numbers.push_back(j.get<double>());
    if (j.is_string()) texts.push_back(j.get<std::string>());
    if (j.is_structured()) {
        for (const cli::Json& v : j) collect(v, numbers, texts);
    }
}

// A figure of a screen and whether some number of the JSON prints as it:
// as it is, as a percentage or in degrees, to the digits shown.
bool shown_by(const std::string& figure, const std::vector<double>& numbers) {
    const double value = std::stod(figure);
    const size_t point = figure.find('.');
    const size_t exponent = figure.find_first_of("Ee");
    const size_t digits =
        point == std::string::npos
            ? 0
            : (exponent == std::string::npos ? figure.size() : exponent) - point - 1;
    double half = 0.5 * std::pow(10.0, -static_cast<double>(digits));
    if (exponent != std::string::npos)
        half *= std::pow(10.0, std::stod(figure.substr(exponent + 1)));
    constexpr double kDegrees = 1 / 0.017453292222222222;
    for (double n : numbers) {
        for (double scale : {1.0, 100.0, kDegrees}) {
            if (std::fabs(n * scale - value) <= half * 1.0001) return true;
        }
    }
    return false;
}

struct DriveCase {
    std::string name;
    std::string args;
};

void PrintTo(const DriveCase& c, std::ostream* os) {
    *os << "teklor check " << c.args;
}

class RecordAgainstScreens : public ::testing::TestWithParam<DriveCase> {};

TEST_P(RecordAgainstScreens, HoldsEveryFigureTheScreensShow) {
    int text_status = 0, json_status = 0;
    const std::string text = run("check " + GetParam().args, text_status);
    const cli::Json j = cli::Json::parse(run("check --json " + GetParam().args, json_status));
    EXPECT_EQ(json_status, text_status);
    std::vector<double> numbers;
    std::vector<std::string> texts;
    collect(j, numbers, texts);

    // The figures after the label of a row; digits that belong to a word
    // (dm3, C-80) are none.
    const std::regex figure(R"((^|[^\w.])(-?\d+(\.\d+)?([Ee][-+]?\d+)?)(?![\w.]))");
    std::istringstream rows(text);
    int figures = 0;
    for (std::string row; std::getline(rows, row);) {
        const size_t eq = row.find('=');
        if (eq == std::string::npos) continue;
        const std::string values = row.substr(eq + 1);
        for (auto it = std::sregex_iterator(values.begin(), values.end(), figure);
             it != std::sregex_iterator(); ++it) {
            ++figures;
            EXPECT_TRUE(shown_by((*it)[2], numbers)) << (*it)[2] << " of the row: " << row;
        }
    }
    // A heat balance that gave no load shows no figure, only why: the same
    // text as the JSON's.
    if (figures == 0) {
        ASSERT_TRUE(j.contains("balance_text")) << text;
        EXPECT_NE(text.find(j["balance_text"].get<std::string>()), std::string::npos) << text;
    }
    // The oil grades, by name.
    for (const char* grade : {"C-80", "HY-80", "HY-K-80", "C-90", "HY-90", "HY-K-90"}) {
        if (text.find(grade) == std::string::npos) continue;
        bool found = false;
        for (const std::string& t : texts) found = found || t.find(grade) != std::string::npos;
        EXPECT_TRUE(found) << grade;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drives, RecordAgainstScreens,
    ::testing::Values(DriveCase{"default_drive", ""},
                      DriveCase{"failing_factors", "cooling=1 P1=9 life_h=500000"},
                      DriveCase{"za_flanks_cast_iron", "flank_form=1 wheel_mat=3 worm_mat=2"},
                      DriveCase{"worm_above_fast", "layout=2 n1=60"},
                      DriveCase{"worm_below_slow_grease", "n1=2 P1=0.5"},
                      DriveCase{"no_output_power", "P1=0.1 n1=200"},
                      DriveCase{"unsettled", "P1=0.8 theta_amb=-20"},
                      DriveCase{"out_of_range", "P1=0.1 theta_amb=-20"},
                      DriveCase{"ratio_stop", "z2=44"}),
    test::CaseName());

// The calculation record against the same rows: each figure it gives to the
// screens' decimals is a figure the screens (and the text's blocks beside
// them) show, so that an entry's decimals cannot drift from its screen's.
class CalculationRecordAgainstScreens : public ::testing::TestWithParam<DriveCase> {};

TEST_P(CalculationRecordAgainstScreens, GivesEachFigureAsTheScreensDo) {
    int status = 0;
    const std::string text = run("check " + GetParam().args, status);
    const std::string html = run("check --html - " + GetParam().args, status);
    std::vector<std::string> shown;
    const std::regex figure(R"(-?\d+(\.\d+)?)");
    std::istringstream rows(text);
    for (std::string row; std::getline(rows, row);) {
        const size_t eq = row.find('=');
        if (eq == std::string::npos) continue;
        const std::string values = row.substr(eq + 1);
        for (auto it = std::sregex_iterator(values.begin(), values.end(), figure);
             it != std::sregex_iterator(); ++it)
            shown.push_back((*it)[0]);
    }
    const std::regex row(R"re(<tr data-key="(\w+)">.*?<td class="num">([^<]*)</td>)re");
    int compared = 0;
    std::istringstream lines(html);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (!line.starts_with("<tr data-key=") || !std::regex_search(line, m, row)) continue;
        const ResultField* f = find_result_field(m[1].str());
        ASSERT_NE(f, nullptr) << m[1];
        // The record gives the permitted root stress S_b is rated with; the
        // screen the flank form's own row, which differs for ZA.
        if (f->kind != FieldKind::Real || f->record_decimals() == kSignificant ||
            f->name == "sigma_b_perm")
            continue;
        ++compared;
        EXPECT_NE(std::find(shown.begin(), shown.end(), m[2].str()), shown.end())
            << f->name << " = " << m[2] << " is no figure of the screens";
    }
    EXPECT_GT(compared, 40);
}

INSTANTIATE_TEST_SUITE_P(
    Drives, CalculationRecordAgainstScreens,
    ::testing::Values(DriveCase{"default_drive", ""},
                      DriveCase{"failing_factors", "cooling=1 P1=9 life_h=500000"},
                      DriveCase{"za_flanks_cast_iron", "flank_form=1 wheel_mat=3 worm_mat=2"},
                      DriveCase{"self_locking", "a=112 z1=1 q=16 i_nom=40"},
                      DriveCase{"bearing_spans", "l1=200 l2=150"}),
    test::CaseName());

}  // namespace
}  // namespace teklor
