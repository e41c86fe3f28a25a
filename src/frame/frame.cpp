#include "frame/frame.h"

#include <cstdio>
#include <string>

#include "console/codepage.h"
#include "console/colour_roles.h"
#include "console/text.h"
#include "console/texts.h"
#include "frame/title_box.h"

namespace teklor {

namespace {

const std::string& horizontal() {
    static const std::string h = cp("─");
    return h;
}

std::string frame_line(std::string_view left, std::string_view right) {
    return std::string(left) + std::string(78, ' ') + std::string(right);
}

// Row of the work-area frame: a side line, 78 blanks, a side line.
const std::string& side_row() {
    static const std::string r = frame_line(cp("│"), cp("│"));
    return r;
}

const std::string& bottom_row() {
    static const std::string r = cp("└") + repeat(horizontal(), 78) + cp("┘");
    return r;
}

// What a key of the key bar does.
enum class Action { Navigate, Exit, Print };

// One key of the bar: its label and the keys that choose it.  The bar's
// labels, the rule above them and the dispatch all come from this table.
// A label takes its room in every language, so that the bar's gaps stand
// where they stand in the program's own.
struct Binding {
    Text label;
    Key keys[2];
    Action action;
    Nav nav;
};

// Enter and Space are known by their code whatever the key kind.
constexpr Binding kBindings[] = {
    {Text::frame_key_enter, {keys::kEnter, Key{13, 0}}, Action::Navigate, Nav::Enter},
    {Text::frame_key_space, {keys::kSpace, Key{32, -1}}, Action::Navigate, Nav::Space},
    {Text::frame_key_esc, {keys::kEsc, keys::kEsc}, Action::Exit, Nav::None},
    {Text::frame_key_home, {keys::kHome, keys::kHome}, Action::Navigate, Nav::Home},
    {Text::frame_key_print, {keys::character('P'), keys::character('p')}, Action::Print, Nav::None},
};

const Binding* binding_of(Key k) {
    for (const Binding& b : kBindings) {
        if (b.keys[0] == k || b.keys[1] == k) return &b;
    }
    return nullptr;
}

// A key's label in the run's language, padded to its room.
std::string label_of(const Binding& b) {
    return padded(std::string(tx(b.label)), static_cast<size_t>(text_room(b.label)));
}

// The rule above the labels: a crossing over every gap between two labels.
std::string key_bar_top() {
    std::string line = cp("├");
    bool first = true;
    for (const Binding& b : kBindings) {
        if (!first) line += cp("┬");
        first = false;
        line += repeat(horizontal(), text_room(b.label) + 2);
    }
    return line + cp("┤");
}

std::string key_bar_text() {
    std::string line = cp("│");
    for (const Binding& b : kBindings) line += " " + label_of(b) + " " + cp("│");
    return line;
}

void normal_colours(Console& con) {
    use_role(con, Role::Normal);
}

// Ends the key bar: cleared work area, bottom edge of the frame, cursor on
// row 5.
void clear_work_area(Console& con) {
    for (int r = 5; r <= 23; ++r) con.print_at(r, 1, side_row());
    con.print_at(24, 1, bottom_row());
    con.locate(5, 1);
}

// A one-line notice on row 25 in place of the key bar text.
void show_notice(Console& con, const std::string& cp_text) {
    con.print_at(25, 1, padded(cp_text, 80));
}

// The report file could not be written: a beep and the notice, which stays
// until the next key.  It says whether the file is as before the copy or
// holds part of it.
void show_report_failure(Console& con, const ReportCopy& copy) {
    con.beep();
    show_notice(con, fill(tx(copy.part_left ? Text::frame_report_part_left
                                            : Text::frame_report_not_written),
                          {copy.file_name}));
}

// What row 25 says after a copy that started the run's report: what stood
// at teklor.txt and was kept, a report started again, or a name of the
// run's own.  Empty when there is nothing to say.
std::string report_notice(const ReportCopy& copy) {
    const std::string& own = copy.own_name_as;
    switch (copy.own_name) {
        case OwnName::OtherRun:
            return fill(tx(Text::frame_report_other_run), {own});
        case OwnName::NotAReport:
            return fill(tx(Text::frame_report_not_a_report), {own});
        case OwnName::CannotKeep:
            return fill(tx(Text::frame_report_cannot_keep), {own});
        case OwnName::None:
            break;
    }
    if (copy.restarted) {
        return copy.kept_as.empty() ? std::string(tx(Text::frame_report_vanished))
                                    : fill(tx(Text::frame_report_replaced), {copy.kept_as});
    }
    if (!copy.kept_as.empty()) return fill(tx(Text::frame_report_kept), {copy.kept_as});
    return {};
}

// A notice about the run's report file: it stays until a key is pressed,
// which only takes it away.
void show_report_started(Console& con, const std::string& notice) {
    show_notice(con, notice);
    con.read_key();
    con.print_at(25, 1, key_bar_text());
}

}  // namespace

void draw_title(Console& con) {
    normal_colours(con);
    con.clear();
    const TitleLines& t = title_lines();
    con.print_at(1, 1, t.top);
    con.print_at(2, 1, t.line1);
    con.print_at(3, 1, t.line2);
    con.print_at(4, 1, t.bottom);
    con.locate(5, 1);
}

void draw_work_frame(Console& con) {
    con.print_at(4, 1, title_lines().joined);
    clear_work_area(con);
}

Nav key_bar(Console& con, ReportState& report, Page page) {
    con.print_at(24, 1, key_bar_top());
    con.print_at(25, 1, key_bar_text());
    bool notice = false;  // row 25 shows the report-file notice
    Nav nav = Nav::None;
    for (bool done = false; !done;) {
        const Key k = con.read_key();
        if (notice) {
            con.print_at(25, 1, key_bar_text());
            notice = false;
        }
        const Binding* b = binding_of(k);
        if (b == nullptr) continue;
        switch (b->action) {
            case Action::Exit: {
                if (confirm_exit(con)) farewell(con);
                break;
            }
            case Action::Navigate:
                nav = b->nav;
                done = true;
                break;
            case Action::Print: {
                const ReportCopy copy = print_screen(report, con, page);
                if (copy.written) {
                    const std::string started = report_notice(copy);
                    if (!started.empty()) show_report_started(con, started);
                    done = true;
                } else {
                    show_report_failure(con, copy);
                    notice = true;
                }
                break;
            }
        }
    }
    clear_work_area(con);
    return nav;
}

bool confirm_exit(Console& con) {
    std::string saved[4];
    for (int r = 10; r <= 13; ++r) saved[r - 10] = con.row_bytes(r).substr(1, 78);

    // The box's inside is 33 columns: the question after a blank, and the
    // answers flush right before one, each answered by its first letter.
    constexpr int kBox = 24, kInside = 33;
    const std::string_view yes = tx(Text::frame_exit_yes);
    const std::string_view no = tx(Text::frame_exit_no);
    const std::string answers = std::string(yes) + " / " + std::string(no) + " ";
    const int yes_at = kBox + 1 + kInside - static_cast<int>(answers.size());
    const int no_at = yes_at + static_cast<int>(yes.size()) + 3;
    use_role(con, Role::ExitQuestion);
    con.print_at(10, kBox, cp("╔") + repeat(cp("═"), kInside) + cp("╗"));
    con.print_at(
        11, kBox,
        cp("║") + padded(" " + std::string(tx(Text::frame_exit_question)), kInside) + cp("║"));
    con.print_at(12, kBox,
                 cp("║") + std::string(kInside - answers.size(), ' ') + answers + cp("║"));
    con.print_at(13, kBox, cp("╚") + repeat(cp("═"), kInside) + cp("╝"));
    use_role(con, Role::ExitAnswer);
    con.print_at(12, yes_at, std::string(1, yes[0]));
    con.print_at(12, no_at, std::string(1, no[0]));
    normal_colours(con);

    // The answers' letters, either case (the code page's letters of a key
    // are ASCII here: I, N, Y).
    auto answered = [](Key k, char letter) {
        const auto lower = static_cast<char>(letter | 0x20);
        return k.code == letter || k.code == lower;
    };
    for (;;) {
        const Key k = con.read_key();
        if (answered(k, yes[0])) return true;
        if (answered(k, no[0])) {
            for (int r = 10; r <= 13; ++r) con.print_at(r, 2, saved[r - 10]);
            return false;
        }
    }
}

void farewell(Console& con) {
    con.clear();
    con.print_at(3, 10, tx(Text::frame_farewell_1));
    con.print_at(5, 10, tx(Text::frame_farewell_2));
    con.print_at(6, 10, tx(Text::frame_farewell_3));
    con.print_at(10, 10, tx(Text::frame_farewell_makers));
    throw ProgramExit{};
}

}  // namespace teklor
