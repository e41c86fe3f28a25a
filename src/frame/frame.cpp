#include "frame/frame.h"

#include <cstdio>
#include <string>

#include "console/codepage.h"
#include "console/colour_roles.h"
#include "console/text.h"

namespace teklor {

namespace {

std::string pad(std::string s, size_t width) {
    s.resize(width, ' ');
    return s;
}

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
struct Binding {
    const char* label;
    Key keys[2];
    Action action;
    Nav nav;
};

// Enter and Space are known by their code whatever the key kind.
constexpr Binding kBindings[] = {
    {"Enter:tovább", {keys::kEnter, Key{13, 0}}, Action::Navigate, Nav::Enter},
    {"Space:Javítás", {keys::kSpace, Key{32, -1}}, Action::Navigate, Nav::Space},
    {"Esc:Kilépés", {keys::kEsc, keys::kEsc}, Action::Exit, Nav::None},
    {"Home:Kezdi előről", {keys::kHome, keys::kHome}, Action::Navigate, Nav::Home},
    {"P:Nyomtatás", {keys::character('P'), keys::character('p')}, Action::Print, Nav::None},
};

const Binding* binding_of(Key k) {
    for (const Binding& b : kBindings) {
        if (b.keys[0] == k || b.keys[1] == k) return &b;
    }
    return nullptr;
}

// The rule above the labels: a crossing over every gap between two labels.
const std::string& key_bar_top() {
    static const std::string r = [] {
        std::string line = cp("├");
        bool first = true;
        for (const Binding& b : kBindings) {
            if (!first) line += cp("┬");
            first = false;
            line += repeat(horizontal(), static_cast<int>(cp(b.label).size()) + 2);
        }
        return line + cp("┤");
    }();
    return r;
}

const std::string& key_bar_text() {
    static const std::string r = [] {
        std::string line = cp("│");
        for (const Binding& b : kBindings) line += " " + cp(b.label) + " " + cp("│");
        return line;
    }();
    return r;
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
    con.print_at(25, 1, pad(cp_text, 80));
}

// The report file could not be written: a beep and the notice, which stays
// until the next key.
void show_report_failure(Console& con, const std::string& file_name) {
    con.beep();
    show_notice(con, cp(" A ") + file_name + cp(" fájl nem írható, a képernyő nem került bele !"));
}

// What row 25 says after a copy that started the run's report: what stood
// at teklor.txt and was kept, a report started again, or a name of the
// run's own.  Empty when there is nothing to say.
std::string report_notice(const ReportCopy& copy) {
    const std::string& own = copy.own_name_as;
    switch (copy.own_name) {
        case OwnName::OtherRun:
            return cp(" A teklor.txt egy másik futásé, ez a futás a ") + own + cp(" fájlba ír !");
        case OwnName::NotAReport:
            return cp(" A teklor.txt nem jelentésfájl, ez a futás a ") + own + cp(" fájlba ír !");
        case OwnName::CannotKeep:
            return cp(" A korábbi teklor.txt nem nevezhető át, ez a futás a ") + own +
                   cp(" fájlba ír !");
        case OwnName::None:
            break;
    }
    if (copy.restarted) {
        return copy.kept_as.empty() ? cp(" A teklor.txt fájl eltűnt, új jelentés indult benne !")
                                    : cp(" A teklor.txt helyén más állt, neve ") + copy.kept_as +
                                          cp(" lett; új jelentés indult !");
    }
    if (!copy.kept_as.empty()) {
        return cp(" A korábbi teklor.txt fájl megmaradt ") + copy.kept_as + cp(" néven !");
    }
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

const TitleLines& title_lines() {
    static const TitleLines t = [] {
        const std::string v = cp("│");
        TitleLines l;
        l.top = cp("┌") + repeat(horizontal(), 27) + cp("┬") + repeat(horizontal(), 44) + cp("┬") +
                repeat(horizontal(), 5) + cp("┐");
        l.line1 = v + pad(cp(" Hajtástechnikai Műhely"), 27) + v + std::string(16, ' ') +
                  "T E K L O R" + std::string(17, ' ') + v + "1991." + v;
        l.line2 = v + pad(cp(" Budapest"), 27) + v + std::string(44, ' ') + v + "2026." + v;
        l.bottom = cp("└") + repeat(horizontal(), 27) + cp("┴") + repeat(horizontal(), 44) +
                   cp("┴") + repeat(horizontal(), 5) + cp("┘");
        return l;
    }();
    return t;
}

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
    static const std::string joined = cp("├") + repeat(horizontal(), 27) + cp("┴") +
                                      repeat(horizontal(), 44) + cp("┴") + repeat(horizontal(), 5) +
                                      cp("┤");
    con.print_at(4, 1, joined);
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
                    show_report_failure(con, copy.file_name);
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

    use_role(con, Role::ExitQuestion);
    con.print_at(10, 24, cp("╔═════════════════════════════════╗"));
    con.print_at(11, 24, cp("║ Biztos, hogy ki akar lépni ?    ║"));
    con.print_at(12, 24, cp("║                      Igen / Nem ║"));
    con.print_at(13, 24, cp("╚═════════════════════════════════╝"));
    use_role(con, Role::ExitAnswer);
    con.print_at(12, 47, "I");
    con.print_at(12, 54, "N");
    normal_colours(con);

    for (;;) {
        const Key k = con.read_key();
        if (k.code == 'I' || k.code == 'i') return true;
        if (k.code == 'N' || k.code == 'n') {
            for (int r = 10; r <= 13; ++r) con.print_at(r, 2, saved[r - 10]);
            return false;
        }
    }
}

void farewell(Console& con) {
    con.clear();
    con.print_at(3, 10, cp("Reméljük sikerrel használta programunkat."));
    con.print_at(5, 10, cp("Ne felejtse el munkáját ( TEKLOR.TXT)"));
    con.print_at(6, 10, cp("kinyomtatni, vagy átnevezni."));
    con.print_at(10, 10, cp("Készítették: Varga Péter és Tóth Zsófia, Hajtástechnikai Műhely"));
    throw ProgramExit{};
}

}  // namespace teklor
