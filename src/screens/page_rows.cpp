#include "screens/page_rows.h"

#include <cstdint>

#include "console/codepage.h"
#include "console/offscreen.h"
#include "frame/frame.h"
#include "frame/report_format.h"
#include "screens/check_screens.h"
#include "screens/screens.h"
#include "screens/sizing_screens.h"

namespace teklor {

namespace {

// Rows 5 to last of a screen as P copies them: the frame's side lines in
// columns 1 and 80 left out, trailing blanks kept.
Rows work_rows(const Console& con, int last) {
    Rows rows;
    for (int r = report_format::kFirstRow; r <= last && r <= Console::kRows; ++r) {
        rows.push_back(cp_to_utf8(report_format::row_bytes(con, r)));
    }
    return rows;
}

// A screen drawn on a console nobody sees.
template <class Draw>
Rows drawn(Draw draw) {
    OffscreenConsole con;
    const Page page = draw(con);
    return work_rows(con, page.last_row);
}

// The check's own screens have no title box or frame of their own: the
// key bar before them leaves the frame standing.
template <class Draw>
Rows framed(Draw draw) {
    return drawn([&](Console& con) {
        draw_title(con);
        draw_work_frame(con);
        return draw(con);
    });
}

}  // namespace

Rows check_stop_rows(const Design& d, CheckStop stop) {
    return framed([&](Console& con) { return show_check_stop(d, con, stop); });
}

Rows check_summary_rows(const Design& d) {
    return framed([&](Console& con) { return show_check_summary(d, con); });
}

std::vector<Rows> result_pages(const Design& d) {
    std::vector<Rows> pages;
    for (const ResultScreen& screen : kResultScreens) {
        pages.push_back(drawn([&](Console& con) { return show_result(screen, d, con); }));
    }
    return pages;
}

Rows solution_head_rows(const Design& d) {
    // The header leaves the row of the first solution, under its rule.
    return drawn(
        [&](Console& con) { return Page{static_cast<int16_t>(solution_list_header(d, con) - 1)}; });
}

std::string solution_row_utf8(const Design& d, int k, int shown) {
    Design row = d;
    load_solution(row, static_cast<int16_t>(k));
    std::string text = solution_row_text(row, static_cast<int16_t>(k), static_cast<int16_t>(shown));
    // The closing bar is the frame's right edge, which P leaves out too.
    if (!text.empty()) text.pop_back();
    return cp_to_utf8(text);
}

}  // namespace teklor
