// Shared by the result-screen tests: the default drive rated as the check
// summary rates it, and the work area of a screen as text.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console/codepage.h"
#include "console/console.h"
#include "frame/frame.h"
#include "model/design.h"
#include "rating/rating.h"
#include "screens/screens.h"

namespace teklor::test {

// The start-up defaults in the check task with fan cooling, rated as the
// check rates them before its summary, by the earlier efficiency relation
// whose figures the screens' tests hold.
inline Design rated_default_drive() {
    Design d;
    assign_defaults(d);
    d.task = 1;
    d.k_cool = 0.8f;
    d.efficiency = Efficiency::Earlier;
    rate_drive(d);
    return d;
}

// A result screen as the flow shows it: its page marked as its entry in
// kResultScreens says.
inline Page shown(Page (*show)(const Design&, Console&), const Design& d, Console& con) {
    for (const ResultScreen& screen : kResultScreens) {
        if (screen.show == show) return show_result(screen, d, con);
    }
    ADD_FAILURE() << "not a result screen";
    return show(d, con);
}

// The two geometry pages as the screen flow shows them, with the key bar
// between them answered by the script; the page of the second.
inline Page show_geometry(const Design& d, Console& con, ReportState& report) {
    key_bar(con, report, show_geometry_summary(d, con));
    return show_geometry_dimensions(d, con);
}

inline Page show_geometry(const Design& d, Console& con) {
    ReportState report;
    return show_geometry(d, con, report);
}

// Columns 2 to 79 of a row, decoded, trailing blanks removed.
inline std::string work_row(const Console& con, int row) {
    std::string s = cp_to_utf8(con.row_bytes(row).substr(1, 78));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// Rows 5 to 23 of the work area, one line each, without the blank rows at
// the bottom.  Column 2 of the screen is the first character of a line.
inline std::string work_area(const Console& con) {
    std::string s;
    for (int r = 5; r <= 23; ++r) s += work_row(con, r) + "\n";
    while (s.size() >= 2 && s[s.size() - 2] == '\n') s.pop_back();
    return s;
}

// The text that starts at a row and column, up to the frame.
inline std::string text_from(const Console& con, int row, int col) {
    return cp_to_utf8(con.row_bytes(row).substr(col - 1, 80 - col));
}

}  // namespace teklor::test
