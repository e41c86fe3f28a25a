#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "console/number_form.h"
#include "model/design.h"
#include "screens/sizing_screens.h"
#include "search/search.h"
#include "support/default_drive.h"
#include "support/screen_table.h"
#include "support/scripted_console.h"
#include "support/sizing_run.h"

namespace teklor {
namespace {

using namespace test;

const Key kAnyKey = keys::character('x');

// The search as the limits form leaves it with its defaults: 100 to 29
// wheel teeth, 4 to 1 worm threads, quotients and centre distances from the
// first standard value.
void search_with_default_limits(Design& d) {
    set_default_limits(d);
    d.sol_count = 0;
    d.sol_chosen = 0;
    search_standard_series(d);
}

class SolutionList : public SizingRun {
  protected:
    // n rows of one drive, the rows told apart by their number column.
    void fill(int n) {
        d.a = 100;
        d.sol_count = static_cast<float>(n);
        for (size_t k = 1; k <= static_cast<size_t>(n); ++k) {
            d.sol_z1[k] = 2;
            d.sol_z2[k] = 40;
            d.sol_m[k] = 4;
            d.sol_q[k] = 11.2f;
            d.sol_x[k] = -0.1f;
            d.sol_dev[k] = 0;
            d.sol_eta[k] = 0.8f;
            d.sol_S_T[k] = 1.3f;
            d.sol_S_b[k] = 2.9f;
            d.sol_S_f[k] = 1.7f;
        }
    }
    // The list and the choice; the number chosen is kept as the flow keeps it.
    bool choose(const Keys& keys) {
        return run([](Design& dd, Console& c) { dd.sol_chosen = choose_solution(dd, c); }, keys);
    }
    // The number in the first column of a table row.
    std::string number_at(int row) const { return text_at(con, row, 2).substr(0, 3); }
};

// Row 7 is the column head, row 8 its rule; the bars of a row stand under
// the rule's crossings.
TEST_F(SolutionList, RowUnderTheHeader) {
    fill(7);
    d.sol_dev[7] = -2.5f;
    d.sol_x[7] = 0.21f;
    d.sol_eta[7] = 0.75f;
    d.sol_S_T[7] = 1.09f;
    d.sol_S_b[7] = 1.85f;
    d.sol_S_f[7] = 1.32f;
    d.z1 = 2;
    d.z2 = 41;
    d.q = 10;
    d.m = 3.5f;
    const int16_t first = solution_list_header(d, con);
    EXPECT_EQ(first, 9);
    EXPECT_EQ(solution_row(d, con, first, 7), 10);
    EXPECT_EQ(con.line(9),
              "│  7│   2 │  41 │ -2.50 │ 10.00 │  3.50 │ 0.21 │ 75.00 │  1.09 │  1.85 │  1.32 │");
    EXPECT_EQ(con.line(7), table_row("hu", "default.list", 7));
    EXPECT_EQ(con.line(8), table_row("hu", "default.list", 8));
    const std::string rule = con.row_bytes(8);
    const std::string row = con.row_bytes(9);
    for (int col : {5, 11, 17, 25, 33, 41, 48, 56, 64, 72, 80}) {
        EXPECT_EQ(cp_to_utf8(row.substr(static_cast<size_t>(col - 1), 1)), "│") << col;
        EXPECT_NE(cp_to_utf8(rule.substr(static_cast<size_t>(col - 1), 1)), "═") << col;
    }
}

// A factor too wide for its column is printed whole behind "%"; the row
// narrows its blanks from the right so that it stays inside the frame and
// the next row is untouched.
TEST_F(SolutionList, FactorTooWideForItsColumnKeepsTheFrame) {
    struct Case {
        float S_T, S_b, S_f;
        const char* row;
    };
    const Case cases[] = {
        {123.456f, 2.9f, 1.7f,
         "│  1│   2 │  40 │  0.00 │ 11.20 │  4.00 │-0.10 │ 80.00 │ %123.46 │  2.90 │ 1.70│"},
        {12345.6f, 2.9f, 1.7f,
         "│  1│   2 │  40 │  0.00 │ 11.20 │  4.00 │-0.10 │ 80.00 │ %12345.60 │  2.90│1.70│"},
        // Three factors in exponent form: the blanks between the bars go,
        // then the widest values lose digits.
        {3e20f, 4e20f, 5e20f,
         "│  1│   2 │  40 │  0.00 │ 11.20 │  4.00 │-0.10 │ 80.00 │ %3E+20 │ %4E+20│%5E+20│"},
    };
    for (const Case& c : cases) {
        fill(1);
        d.sol_S_T[1] = c.S_T;
        d.sol_S_b[1] = c.S_b;
        d.sol_S_f[1] = c.S_f;
        d.z1 = 2;
        d.z2 = 40;
        d.q = 11.2f;
        d.m = 4;
        const int16_t next = solution_row(d, con, solution_list_header(d, con), 1);
        EXPECT_EQ(con.line(9), c.row);
        EXPECT_EQ(con.line(10), "│" + std::string(78, ' ') + "│");
        EXPECT_EQ(next, 10);
    }
}

// The page header names the centre distance and the nominal ratio.
TEST_F(SolutionList, HeaderOfThePage) {
    fill(1);
    d.a = 112;
    d.i_nom = 12.5f;
    choose({});
    EXPECT_EQ(text_at(con, 5, 2),
              "   Tengelytávolság = 112    Áttétel = 12.5      Javasolt: SB ≥ 1.5  Sk > 1.1");
}

struct Paging {
    const char* name;
    int total;
    int breaks;      // page breaks before the prompt
    int last_first;  // number of the first row on the last page
    int prompt_row;
    const char* last_break_hint;
};

void PrintTo(const Paging& c, std::ostream* os) {
    *os << c.name;
}

class SolutionPages : public SolutionList, public ::testing::WithParamInterface<Paging> {};

// A key at each page break leads to the prompt under the last page.
TEST_P(SolutionPages, PromptUnderTheLastPage) {
    const Paging& c = GetParam();
    fill(c.total);
    EXPECT_FALSE(choose(Keys(static_cast<size_t>(c.breaks), kAnyKey)));
    EXPECT_EQ(number_at(9), format_number(c.last_first, "###"));
    EXPECT_EQ(text_at(con, c.prompt_row - 1, 2), "");
    EXPECT_EQ(text_at(con, c.prompt_row, 3), "Megoldás sorszáma = 0_");
    EXPECT_EQ(hint_text(con), c.total > 12 ? "0 beírásával ismételheti meg a listát" : "");
}

class SolutionPageBreaks : public SolutionPages {};

// One key fewer: the list waits at its last page break.
TEST_P(SolutionPageBreaks, WaitsAtTheLastPageBreak) {
    const Paging& c = GetParam();
    fill(c.total);
    EXPECT_FALSE(choose(Keys(static_cast<size_t>(c.breaks - 1), kAnyKey)));
    EXPECT_EQ(hint_text(con), c.last_break_hint);
    EXPECT_EQ(number_at(20), format_number(12 * c.breaks, "###"));
}

const Paging kPagings[] = {
    {"one_row", 1, 0, 1, 11, ""},
    {"full_page", 12, 0, 1, 22, ""},
    {"thirteen", 13, 1, 13, 11, "Van még  1 megoldás ..."},
    {"two_full_pages", 24, 1, 13, 22, "Van még  12 megoldás ..."},
    {"twenty_five", 25, 2, 25, 11, "Van még  1 megoldás ..."},
    {"full_table", 100, 8, 97, 14, "Van még  4 megoldás ..."},
};

INSTANTIATE_TEST_SUITE_P(List, SolutionPages, ::testing::ValuesIn(kPagings), CaseName());
INSTANTIATE_TEST_SUITE_P(List, SolutionPageBreaks,
                         ::testing::Values(kPagings[2], kPagings[3], kPagings[4], kPagings[5]),
                         CaseName());

// 0 shows the list again from its first page.
TEST_F(SolutionList, ZeroListsAgain) {
    fill(13);
    EXPECT_FALSE(choose(seq(kAnyKey, keys::kEnter)));
    EXPECT_EQ(number_at(9), "  1");
    EXPECT_EQ(hint_text(con), "Van még  1 megoldás ...");
    EXPECT_EQ(d.sol_chosen, 0.0f);
}

// Back from the result screens the prompt opens with the last choice.
TEST_F(SolutionList, PromptOpensWithTheLastChoice) {
    fill(12);
    d.sol_chosen = 5;
    EXPECT_FALSE(choose({}));
    EXPECT_EQ(text_at(con, 22, 3), "Megoldás sorszáma = 5_");
}

// Esc lets a number outside the table past the field's range test: it is
// refused the same way and the field opens again, cleared.
struct OutsideCase {
    const char* name;
    const char* typed;
};

void PrintTo(const OutsideCase& c, std::ostream* os) {
    *os << c.name;
}

class NumberOutsideTheTable : public SolutionList,
                              public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(NumberOutsideTheTable, RefusedAfterEsc) {
    fill(12);
    EXPECT_FALSE(choose(seq(clear(), GetParam().typed, keys::kEsc)));
    EXPECT_EQ(con.beeps(), 1);
    EXPECT_EQ(text_at(con, 22, 3), "Megoldás sorszáma = 0_");
    EXPECT_EQ(d.sol_chosen, 0.0f);
}

TEST_P(NumberOutsideTheTable, ThenANumberWithinIsTaken) {
    fill(12);
    EXPECT_TRUE(choose(seq(clear(), GetParam().typed, keys::kEsc, retype("3"))));
    EXPECT_EQ(d.sol_chosen, 3.0f);
}

const OutsideCase kOutside[] = {
    {"above_the_count", "13"},
    {"negative", "-1"},
    {"long_negative", "-1234"},
};

INSTANTIATE_TEST_SUITE_P(List, NumberOutsideTheTable, ::testing::ValuesIn(kOutside), CaseName());

// The list shows what the table holds: the page of the default drive's
// search, its head and its twelve rows.
TEST_F(SolutionList, FirstRowOfTheDefaultDrive) {
    search_with_default_limits(d);
    EXPECT_FALSE(choose({}));
    for (int row = 5; row <= 20; ++row) {
        EXPECT_EQ(con.line(row), table_row("hu", "default.list", row)) << row;
    }
    EXPECT_EQ(text_at(con, 22, 3), "Megoldás sorszáma = 0_");
}

// An empty table: a line says so and a key bar leads out, with no solution
// chosen.
TEST_F(SolutionList, EmptyTableEndsAtAKeyBar) {
    d.a = 500;
    d.sol_count = 0;
    ReportState report;
    Page page;
    EXPECT_FALSE(run(
        [&](Design& dd, Console& c) {
            page = show_no_solution(dd, c);
            key_bar(c, report, page);
        },
        {}));
    expect_head(text_at(con, 5, 5), "Tengelytávolság = 500 ");
    EXPECT_EQ(text_at(con, 9, 2), "");
    EXPECT_EQ(text_at(con, 10, 3), "A megadott határok között nincs megoldás !");
    EXPECT_EQ(text_at(con, 12, 3), "Enter vagy Space: vissza a méretezés határaihoz");
    EXPECT_EQ(text_at(con, 13, 3), "Home:             vissza az üzemi adatokhoz");
    expect_head(con.line(25), "│ Enter:tovább │");
    EXPECT_EQ(page.last_row, 14);
}

// After a search that found nothing, the empty list tells what came nearest
// and what rejected the candidates.
TEST_F(SolutionList, EmptyListAfterASearchShowsTheNearestMissAndTheCounts) {
    d.P1 = 500;
    search_with_default_limits(d);
    ASSERT_EQ(d.sol_count, 0.0f);
    const Page page = show_no_solution(d, con);
    std::string rows;
    for (int r = 9; r <= 21; ++r) rows += con.line(r) + "\n";
    EXPECT_EQ(rows,
              R"(│                                                                              │
│ A megadott határok között nincs megoldás !                                   │
│                                                                              │
│ Legközelebbi változat:  a= 500  z1= 2  z2= 38  q= 25  m= 16                  │
│   nem felel meg:  St= 0.249 (melegedés)                                      │
│ Elvetve: profileltolás 130609  nem számítható 0  hőegyensúly 0               │
│          nincs teljesítmény 0  St 1250  Sf 0  Sb 0  S 0                      │
│                                                                              │
│ Enter vagy Space: vissza a méretezés határaihoz                              │
│ Home:             vissza az üzemi adatokhoz                                  │
│                                                                              │
│                                                                              │
│                                                                              │
)");
    EXPECT_EQ(page.last_row, 19);
}

}  // namespace
}  // namespace teklor
