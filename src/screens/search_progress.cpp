#include <string>

#include "console/codepage.h"
#include "console/number_form.h"
#include "console/texts.h"
#include "frame/frame.h"
#include "frame/work_line.h"
#include "screens/sizing_screens.h"

namespace teklor {

namespace {

// The progress mark in the bottom right corner, outside the work frame.
constexpr int kMarkRow = 25;
constexpr int kMarkColumn = 78;

uint8_t glyph(const char* utf8) {
    return static_cast<uint8_t>(cp(utf8).at(0));
}

}  // namespace

int16_t solution_list_header(const Design& d, Console& con) {
    // The catalogue's texts are code-page bytes already: the search draws
    // this head for every centre distance.
    const std::string_view centre = tx(Text::progress_centre);
    const std::string_view ratio = tx(Text::progress_ratio);
    const std::string_view advice = tx(Text::progress_advice);
    const std::string_view head = tx(Text::progress_header);
    static const std::string rule =
        cp("═══╪═════╪═════╪═══════╪═══════╪═══════╪══════╪═══════╪═══════╪═══════╪═══════╡");
    draw_title(con);
    draw_work_frame(con);
    // Centre distance and ratio from columns 5 and 30, the advice from
    // column 50; a ratio too long for its place moves the advice right.
    WorkLine()
        .to_column(5)
        .text(std::string(centre) + general_form(d.a))
        .to_column(30)
        .text(std::string(ratio) + general_form(d.i_nom))
        .to_column(50)
        .text(advice)
        .show(con, 5, 2);
    con.print_at(7, 2, head);
    con.print_at(8, 2, rule);
    return 9;
}

void sizing_tone(Console& con) {
    con.tone(60, 2);
}

void SearchProgress::centre_distance_started(const Design& d) {
    solution_list_header(d, con_);
}

SearchProgress::SearchProgress(Console& con)
    : con_(con), judging_(glyph("▌")), judged_(glyph("▐")) {}

inline void SearchProgress::mark(uint8_t byte) {
    con_.poke(kMarkRow, kMarkColumn, byte);
    if (--until_notice_ > 0) return;
    until_notice_ = kMarksPerNotice;
    con_.touch();
}

void SearchProgress::candidate_started(const Design&) {
    mark(judging_);
}

void SearchProgress::candidate_judged(const Design&) {
    mark(judged_);
}

void SearchProgress::shift_rejected(const Design&, int count) {
    // Left and right mark for each tooth count in turn.
    const int marks = 2 * count;
    int left = marks;
    while (left >= until_notice_) {
        left -= until_notice_;
        const int place = marks - left;  // 1-based: odd places hold the left mark
        con_.poke(kMarkRow, kMarkColumn, place % 2 == 1 ? judging_ : judged_);
        con_.touch();
        until_notice_ = kMarksPerNotice;
    }
    until_notice_ -= left;
    con_.poke(kMarkRow, kMarkColumn, judged_);
}

// The tone also shows the screen: with the last mark on it.
void SearchProgress::centre_distance_done(const Design&) {
    con_.touch();
    sizing_tone(con_);
}

}  // namespace teklor
