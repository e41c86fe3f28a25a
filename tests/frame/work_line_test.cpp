#include "frame/work_line.h"

#include <gtest/gtest.h>

#include <string>

#include "console/codepage.h"
#include "support/scripted_console.h"

namespace teklor {
namespace {

struct FitCase {
    const char* what;
    WorkLine line;
    int col;
    const char* shown;  // UTF-8
};

// The dip-lubrication line of a drive with a huge loss.
WorkLine oil(double low, double high) {
    return WorkLine()
        .text_utf8("Olajszükséglet merülő kenéshez   =")
        .number(low, "###.###")
        .text_utf8(" dm3 -től  ")
        .number(high, "###.###")
        .text_utf8(" dm3 -ig");
}

TEST(WorkLine, FitsTheWorkAreaAndKeepsEveryValue) {
    const FitCase cases[] = {
        {"a line that fits is shown as built", oil(0.889, 2.962), 3,
         "Olajszükséglet merülő kenéshez   =  0.889 dm3 -től    2.962 dm3 -ig"},
        {"columns are filled with blanks",
         WorkLine().text("a").to_column(10).number(1.5, "##.#").to_column(20).text("b"), 3,
         "a       1.5      b"},
        {"blanks go from the right; a blank between words stays", oil(3.344234e36, 1.114745e37), 3,
         "Olajszükséglet merülő kenéshez  =%3.344234E+36 dm3 -től %1.114745E+37 dm3 -ig"},
        {"the widest exponent form loses digits once the blanks are gone",
         WorkLine().text("x =").number(1.234567e30, "#").text(" ").number(2.345678e30, "#"), 55,
         "x=%1.2346E+30 %2.3457E+30"},
        {"what still does not fit is cut at column 79", WorkLine().text(std::string(90, 'a')), 70,
         "aaaaaaaaaa"},
        {"a value that reached a column keeps a blank before what stands there",
         WorkLine()
             .to_column(5)
             .text("Centre distance = 4.049E+07")
             .to_column(30)
             .text("Ratio   = 2.5792E+14")
             .to_column(50)
             .text("Advised"),
         2, "   Centre distance = 4.049E+07 Ratio   = 2.5792E+14 Advised"},
        {"a column reached after a blank or a sign adds none",
         WorkLine().text("a =").to_column(6).text("b").text(" ").to_column(8).text("c"), 3,
         "a =b c"},
    };
    for (const FitCase& c : cases) {
        EXPECT_EQ(cp_to_utf8(c.line.fit(c.col)), c.shown) << c.what;
    }
}

TEST(WorkLine, ShowsTheLineAndLeavesTheFrameAndTheNextRowAlone) {
    ScriptedConsole con;
    con.print_at(12, 80, cp("│"));
    con.print_at(13, 1, cp("│"));
    oil(3.344234e36, 1.114745e37).show(con, 12, 3);
    EXPECT_EQ(con.line(12).substr(con.line(12).size() - 3), "│");
    EXPECT_EQ(con.line(13).substr(0, 3), "│");
    EXPECT_EQ(con.cursor_row(), 13);
    EXPECT_EQ(con.cursor_col(), 1);
}

}  // namespace
}  // namespace teklor
