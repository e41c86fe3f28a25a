/*
 * Checks the help at the foot of a form: a hint on rows 24 and 25, and a panel of table values
 * that ends on row 25 and reaches as far up as its values need. Showing one keeps the covered rows
 * in the object itself; hiding puts them back, except row 25, which is left blank. The fixture
 * draws a framed screen with text and keeps a copy of it, against which the tests compare the rows
 * after show and hide.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>

#include "console/codepage.h"
#include "fields/fields.h"
#include "frame/frame.h"
#include "model/design.h"
#include "model/reference.h"
#include "support/script.h"
#include "support/scripted_console.h"

namespace teklor {
namespace {

// The edge is built in a loop because the line character takes several bytes in UTF-8, so the fill
// constructor of std::string cannot repeat it 78 times.
const std::string kTopEdge = "├" + [] {
    std::string s;
    for (int i = 0; i < 78; ++i) s += "─";
    return s;
}() + "┤";

std::string blank_row() {
    return std::string(80, ' ');
}

// A screen with the frame of every form and some text in the work area.
class HelpLines : public ::testing::Test {
  protected:
    HelpLines() {
        draw_title(con);
        draw_work_frame(con);
        // Every row gets a different text, so a row restored in the wrong place shows up in the
        // comparison. The copy must be taken after this and before a test shows any help.
        for (int r = 5; r <= 23; ++r) con.print_at(r, 3, "row " + std::to_string(r));
        before = con.screen();
    }
    std::string row(int r) const { return con.line(r); }

    ScriptedConsole con;
    std::string before;
};

// The hint is centred in the 78 columns between the side lines; an odd
// number of free columns is halved to the even neighbour.
struct HintCase {
    const char* name;
    const char* text;
    int column;  // where the text starts
};

void PrintTo(const HintCase& c, std::ostream* os) {
    *os << c.name;
}

class HintCentring : public HelpLines, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintCentring, StartsAtColumn) {
    const HintCase& c = GetParam();
    // The temporary hint is gone after this statement, yet the rows stay on the screen: taking
    // them off needs a call of hide.
    HintLine(c.text).show(con);
    // Lengths are counted in code page bytes, one per column, since UTF-8 text would be longer
    // than it looks. For the 38-character hint at column 22 the row is one side line, 20 blanks,
    // the text, 20 blanks and one side line: 80 in all.
    const std::string expected_bytes =
        cp("│") + std::string(c.column - 2, ' ') + cp(c.text) +
        std::string(80 - (c.column - 1) - cp(c.text).size() - 1, ' ') + cp("│");
    EXPECT_EQ(con.row_bytes(25), expected_bytes);
    EXPECT_EQ(row(24), kTopEdge);
}

// Of 78 columns, a text of 39 leaves 39 free, and the half, 19.5, goes up to 20 blanks in front. A
// text of 29 leaves 49, and 24.5 goes down to 24.
const HintCase kHints[] = {
    {"length_38", "0.1 kW  ≤ bemenő teljesítmény ≤ 500 kW", 22},
    {"length_39_rounds_up_to_even", "-20 °C ≤ környezet hőmérséklete ≤ 90 °C", 22},
    {"length_40", "-20 °C ≤ környezet hőmérséklete ≤ 9.5 °C", 21},
    {"length_27_rounds_up_to_even", "7  ≤ névleges áttétel ≤ 100", 28},
    {"length_29_rounds_down_to_even", "29 ≤ csigakerék fogszám ≤ 200", 26},
    {"length_48", "20 °C ≤ olajfürdő maximális hőmérséklete ≤ 95 °C", 17},
    {"length_22", "1 ≤ csiga fogszám ≤ 10", 30},
};

INSTANTIATE_TEST_SUITE_P(Cases, HintCentring, ::testing::ValuesIn(kHints), test::CaseName());

TEST_F(HelpLines, HintOffRestoresRow24AndBlanksRow25) {
    HintLine hint("29 ≤ csigakerék fogszám ≤ 200");
    hint.show(con);
    hint.hide(con);
    const std::string after = con.screen();
    // Cutting at the last line end leaves rows 1 to 24; row 25 is checked apart because it does
    // not come back.
    EXPECT_EQ(after.substr(0, after.rfind('\n')), before.substr(0, before.rfind('\n')));
    EXPECT_EQ(row(25), blank_row());
}

TEST_F(HelpLines, HintOffBeforeAnyOnOnlyBlanksRow25) {
    con.print_at(24, 1, "X");
    con.print_at(25, 1, "Y");
    HintLine("text").hide(con);
    test::expect_head(row(24), "X─");
    EXPECT_EQ(row(25), blank_row());
}

TEST_F(HelpLines, HintOnTwiceRestoresItsOwnEdge) {
    HintLine first("first");
    HintLine second("second");
    first.show(con);
    // The second hint covers the edge that the first one drew, so that edge is what its hide puts
    // back, not the row of the bare form.
    second.show(con);
    second.hide(con);
    EXPECT_EQ(row(24), kTopEdge);
}

struct PanelCase {
    const char* name;
    // A function rather than the span itself: the reference data is then read when the test runs,
    // not while the static case array is being set up.
    std::span<const float> (*table)();
    const char* title;
    int top;
    const char* rows;  // rows top to 25, one per line
};

void PrintTo(const PanelCase& c, std::ostream* os) {
    *os << c.name;
}

class Panel : public HelpLines, public ::testing::WithParamInterface<PanelCase> {};

std::span<const float> std_q() {
    return reference_data().std_q;
}
std::span<const float> std_m() {
    return reference_data().std_m;
}
std::span<const float> std_a() {
    return reference_data().std_a;
}

// Below an edge and a title come rows of up to nine values, right-aligned 8 columns apart. The 13
// quotients need two value rows, so the panel starts at 22; 21 modules and 23 centre distances
// need three and start at 21.
const PanelCase kPanels[] = {
    {"std_q", std_q, "Szabványos átmérőhányadosok:", 22,
     R"(├──────────────────────────────────────────────────────────────────────────────┤
│Szabványos átmérőhányadosok:                                                  │
│      6.3     7.1       8       9      10    11.2    12.5      14      16     │
│       18      20    22.4      25                                             │)"},
    {"std_m", std_m, "Szabványos modulok:", 21,
     R"(├──────────────────────────────────────────────────────────────────────────────┤
│Szabványos modulok:                                                           │
│        1    1.25     1.5     1.6       2     2.5       3    3.15     3.5     │
│        4       5       6     6.3       7       8      10      12    12.5     │
│       16      20      25                                                     │)"},
    {"std_a", std_a, "Szabványos tengelytáv:", 21,
     R"(├──────────────────────────────────────────────────────────────────────────────┤
│Szabványos tengelytáv:                                                        │
│       40      45      50      56      63      71      80      90     100     │
│      112     125     140     160     180     200     224     250     280     │
│      315     355     400     450     500                                     │)"},
};

std::string screen_rows(const std::string& screen, int first, int last) {
    size_t begin = 0;
    for (int r = 1; r < first; ++r) begin = screen.find('\n', begin) + 1;
    size_t end = begin;
    for (int r = first; r <= last; ++r) end = screen.find('\n', end) + 1;
    // No line end follows row 25, so the search for one fails and the addition wraps end to 0. The
    // last row is therefore taken as all that remains from begin.
    if (last == 25) return screen.substr(begin);
    return screen.substr(begin, end - 1 - begin);
}

TEST_P(Panel, ShowsTitleAndValuesLeavingTheRowsAboveAlone) {
    const PanelCase& c = GetParam();
    ValuePanel(c.title, c.table()).show(con);
    EXPECT_EQ(screen_rows(con.screen(), c.top, 25), c.rows);
    EXPECT_EQ(screen_rows(con.screen(), 1, c.top - 1), screen_rows(before, 1, c.top - 1));
}

TEST_P(Panel, OffRestoresTheCoveredRowsAndBlanksRow25) {
    const PanelCase& c = GetParam();
    ValuePanel panel(c.title, c.table());
    panel.show(con);
    panel.hide(con);
    EXPECT_EQ(screen_rows(con.screen(), 1, 24), screen_rows(before, 1, 24));
    EXPECT_EQ(row(25), blank_row());
}

INSTANTIATE_TEST_SUITE_P(Tables, Panel, ::testing::ValuesIn(kPanels), test::CaseName());

// With nothing kept there is nothing to restore: row 22, where the edge would stand, keeps its
// text, and just the title and value rows are blanked.
TEST_F(HelpLines, PanelOffBeforeAnyOnOnlyBlanksItsRows) {
    ValuePanel("t", reference_data().std_q).hide(con);
    EXPECT_EQ(screen_rows(con.screen(), 1, 22), screen_rows(before, 1, 22));
    for (int r = 23; r <= 25; ++r) EXPECT_EQ(row(r), blank_row()) << r;
}

// The hint and the panel keep what they cover apart: switched off in reverse order the
// frame comes back whole.
TEST_F(HelpLines, HintOverPanelOffInReverseOrder) {
    const auto& ref = reference_data();
    ValuePanel panel("Szabványos modulok:", ref.std_m);
    HintLine hint("hint");
    // Row 24 is covered twice: the panel keeps the form's row, the hint keeps the panel's. Hiding
    // the panel first would let the hint put a panel row back onto the restored form.
    panel.show(con);
    hint.show(con);
    hint.hide(con);
    test::expect_head(row(24), "│        4       5");  // the panel's row under the hint
    EXPECT_EQ(row(25), blank_row());
    panel.hide(con);
    EXPECT_EQ(screen_rows(con.screen(), 1, 24), screen_rows(before, 1, 24));
}

// A table of another length gets one value row per nine values.
TEST_F(HelpLines, PanelHeightFollowsTheValueLines) {
    // Element 0 is not shown; values start at index 1. The 19 values fill rows of 9, 9 and 1,
    // which puts the edge on row 21, the title on 22 and the lone 19 on row 25.
    float table[20] = {};  // 19 values: three value rows
    for (int i = 1; i < 20; ++i) table[i] = static_cast<float>(i);
    ValuePanel("t", table).show(con);
    EXPECT_EQ(row(21), kTopEdge);
    test::expect_head(row(22), "│t ");
    test::expect_head(row(25), "│       19 ");
    EXPECT_EQ(row(20), screen_rows(before, 20, 20));
}

}  // namespace
}  // namespace teklor
