#include "cli/cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "cli/cli_inputs.h"
#include "cli/cli_json.h"
#include "cli/cli_report.h"
#include "cli/cli_screens.h"
#include "console/console.h"
#include "forms/forms.h"
#include "model/reference.h"
#include "rating/rating.h"
#include "screens/sizing_screens.h"
#include "search/search.h"

#ifndef TEKLOR_VERSION
#define TEKLOR_VERSION "0"
#endif

namespace teklor::cli {

namespace {

constexpr int kPass = 0;
constexpr int kFail = 1;
constexpr int kUsage = 2;

struct Options {
    std::vector<std::string> assignments;
    bool json = false;
    bool unchecked = false;
    std::string choose;
    bool chose = false;  // --choose was given, with whatever value
    std::string file = "teklor.txt";
    bool why = false;  // size: the counts per centre distance as a table
};

std::string trimmed(const std::string& s) {
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Blanks that line a name up on the form, reduced to one.
std::string squeezed(const std::string& s) {
    std::string out;
    for (char c : trimmed(s)) {
        if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    }
    return out;
}

void print_rows(std::ostream& out, const Rows& rows) {
    for (const std::string& r : rows) out << r << '\n';
}

// Screens one after the other, an empty line between two.
void print_pages(std::ostream& out, const std::vector<Rows>& pages) {
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) out << '\n';
        print_rows(out, pages[i]);
    }
}

void print_json(std::ostream& out, const Json& j) {
    out << j.dump(2) << '\n';
}

bool all_pass(const Design& d) {
    return d.S_T >= 1 && d.S_f >= 1 && d.S_b >= 1 && d.S_d >= 1;
}

bool is_fault(CheckStop stop) {
    return stop != CheckStop::None && stop != CheckStop::Ratio;
}

// The inputs of a task from the command line; false after the message.
bool set_inputs(Design& d, Task task, const Options& o, const Streams& io) {
    reference_data();
    start_values(d, task);
    if (auto fault = apply_inputs(d, task, o.assignments, o.unchecked)) {
        io.err << *fault << '\n';
        return false;
    }
    return true;
}

// ---- check ------------------------------------------------------------------

int check(const Options& o, const Streams& io) {
    Design d;
    if (!set_inputs(d, Task::Check, o, io)) return kUsage;

    const CheckStop stop = check_stop(d);
    if (is_fault(stop)) {
        io.err << "teklor: " << trimmed(check_stop_rows(d, stop).front()) << '\n';
        return kUsage;
    }
    if (stop == CheckStop::Ratio) {
        if (o.json) {
            print_json(io.out, check_json(d, Rated::Nothing));
        } else {
            print_rows(io.out, check_stop_rows(d, stop));
        }
        return kFail;
    }

    rate_drive(d);
    if (!d.thermal_valid) {
        if (o.json) {
            print_json(io.out, check_json(d, Rated::Thermal));
        } else {
            print_rows(io.out, check_summary_rows(d));
        }
        return kFail;
    }
    if (o.json) {
        print_json(io.out, check_json(d, Rated::All));
    } else {
        std::vector<Rows> pages{check_summary_rows(d)};
        for (Rows& p : result_screens(d)) pages.push_back(std::move(p));
        print_pages(io.out, pages);
    }
    return all_pass(d) ? kPass : kFail;
}

// ---- size -------------------------------------------------------------------

// Shows the centre distance being searched on the terminal behind err.
class TerminalProgress : public SearchListener {
  public:
    explicit TerminalProgress(const Streams& io) : io_(io) {}
    ~TerminalProgress() override {
        if (shown_) io_.err << '\r' << std::string(40, ' ') << '\r' << std::flush;
    }
    void centre_distance_started(const Design& d) override {
        io_.err << "\rMéretezés: a = " << plain_number(d.a) << " mm ...   " << std::flush;
        shown_ = true;
    }

  private:
    const Streams& io_;
    bool shown_ = false;
};

// The limits form's own settings from the limits, then the search.  A
// smallest centre distance above the standard series allows no search.
void search(Design& d, const Streams& io) {
    d.q = d.q_min;
    snap_std_q(d);
    d.a = d.a_min;
    d.sol_count = 0;
    d.sol_chosen = 0;
    if (d.a > input_range::a_min().max) return;
    snap_std_a(d);
    if (io.progress) {
        TerminalProgress progress(io);
        search_standard_series(d, &progress);
    } else {
        search_standard_series(d);
    }
}

// The line with which the empty solution list says that the search found
// nothing: the first one under its page head.
std::string no_solution_line(const Design& d) {
    const Rows rows = no_solution_rows(d);
    for (size_t i = 4; i < rows.size(); ++i) {
        if (!trimmed(rows[i]).empty()) return trimmed(rows[i]);
    }
    return {};
}

// Text right-aligned in width characters (UTF-8 counted by characters).
std::string right(const std::string& s, size_t width) {
    size_t chars = 0;
    for (unsigned char c : s) chars += (c & 0xC0) != 0x80;
    return chars < width ? std::string(width - chars, ' ') + s : s;
}

// What rejected the candidates, per centre distance searched and in total.
void print_why(std::ostream& out, const SearchTally& t) {
    struct Column {
        const char* head;
        Verdict verdict;
        size_t width;
    };
    constexpr Column kColumns[] = {
        {"eltolás", Verdict::Shift, 9},    {"nem szám.", Verdict::Undefined, 11},
        {"hőegy.", Verdict::Unsettled, 8}, {"P2≤0", Verdict::NoOutputPower, 6},
        {"St", Verdict::S_T, 7},           {"Sf", Verdict::S_f, 7},
        {"Sb", Verdict::S_b, 7},           {"S", Verdict::S_d, 7},
        {"megoldás", Verdict::Stored, 10},
    };
    const auto row = [&](const std::string& a, const VerdictCounts& c) {
        std::string line = right(a, 6);
        for (const Column& col : kColumns) line += right(std::to_string(c[col.verdict]), col.width);
        out << line << '\n';
    };
    out << "\nElvetett változatok tengelytávonként (eltolás: profileltolás, nem szám.: nem\n"
           "számítható, hőegy.: a hőegyensúly nem áll be, P2≤0: nincs leadott teljesítmény):\n";
    std::string head = right("a", 6);
    for (const Column& col : kColumns) head += right(col.head, col.width);
    out << head << '\n';
    for (int16_t k = 0; k < t.searched; ++k) {
        const SearchTally::CentreDistance& at = t.by_a[static_cast<size_t>(k)];
        row(plain_number(at.a), at.counts);
    }
    row("össz.", t.total);
}

// The rating that kept the drive from being smaller, as one line.
void print_governing(std::ostream& out, const Design& d) {
    const std::optional<Verdict> v = governing_rating(d);
    if (!v) return;
    const SearchTally::CentreDistance& below =
        d.tally.by_a[static_cast<size_t>(d.tally.searched - 2)];
    std::string name = verdict_symbol(*v);
    name += name.empty() ? verdict_rating(*v) : std::string(" (") + verdict_rating(*v) + ")";
    out << "\nMértékadó: " << name << "; a = " << plain_number(below.a) << " mm-nél "
        << below.counts[*v] << " változatot vetett el.\n";
}

std::optional<int> parse_choice(const std::string& text) {
    if (text.empty() || text.size() > 3 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::stoi(text);
}

int size(const Options& o, const Streams& io) {
    Design d;
    if (!set_inputs(d, Task::Size, o, io)) return kUsage;
    std::optional<int> chosen;
    if (o.chose) {
        chosen = parse_choice(o.choose);
        if (!chosen || *chosen < 1) {
            io.err << "teklor: --choose " << o.choose
                   << ": a megoldás sorszáma 1-nél nem kisebb egész szám\n";
            return kUsage;
        }
    }
    // Operating data or materials no rating is defined for make every
    // candidate fail: refused as the check refuses them.
    const InputFault fault = find_input_fault(d);
    if (fault == InputFault::OperatingData || fault == InputFault::Materials) {
        const CheckStop stop =
            fault == InputFault::Materials ? CheckStop::Materials : CheckStop::OperatingData;
        io.err << "teklor: " << trimmed(check_stop_rows(d, stop).front()) << '\n';
        return kUsage;
    }

    search(d, io);
    const int count = static_cast<int>(d.sol_count);
    if (count == 0) {
        if (o.json) {
            print_json(io.out, size_json(d));
        } else {
            io.out << no_solution_line(d) << '\n';
            for (const std::string& line : no_solution_lines(d.tally)) io.out << line << '\n';
            if (o.why) print_why(io.out, d.tally);
        }
        return kFail;
    }
    if (chosen && *chosen > count) {
        io.err << "teklor: --choose " << *chosen << ": csak " << count << " megoldás van\n";
        return kUsage;
    }

    if (!chosen) {
        if (o.json) {
            print_json(io.out, size_json(d));
            return kPass;
        }
        Rows rows = solution_head_rows(d);
        for (int k = 1; k <= count; ++k) rows.push_back(solution_row(d, k));
        print_rows(io.out, rows);
        print_governing(io.out, d);
        if (o.why) print_why(io.out, d.tally);
        return kPass;
    }

    // The chosen solution, rated afresh as the solution list rates it.
    d.sol_chosen = static_cast<float>(*chosen);
    load_solution(d, static_cast<int16_t>(*chosen));
    rate_drive(d);
    if (o.json) {
        Json out = size_json(d);
        Json units = out["units"];
        out["chosen"] = *chosen;
        add_ratings(out, d, Rated::All, units);
        out["units"] = std::move(units);
        print_json(io.out, out);
    } else {
        print_pages(io.out, result_screens(d));
        if (o.why) print_why(io.out, d.tally);
    }
    return kPass;
}

// ---- report -----------------------------------------------------------------

int report(const Options& o, const Streams& io) {
    const std::string& path = o.file;
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        io.err << "teklor: " << path << ": könyvtár, nem jelentésfájl\n";
        return kUsage;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        io.err << "teklor: " << path << ": a fájl nem nyitható meg\n";
        return kUsage;
    }
    std::vector<std::string> lines;
    if (auto fault = read_report(in, lines)) {
        io.err << "teklor: " << path << ": nem teklor jelentésfájl (" << *fault << ")\n";
        return kUsage;
    }
    for (const std::string& l : lines) io.out << l << '\n';
    return kPass;
}

// ---- the command line ---------------------------------------------------------

std::string field(std::string s, size_t width) {
    // Widths count characters, not the bytes of UTF-8.
    size_t chars = 0;
    for (unsigned char c : s) chars += (c & 0xC0) != 0x80;
    if (chars < width) s.append(width - chars, ' ');
    return s;
}

// The inputs of a task, with their units, ranges (as the start values put
// them) and start values.
std::string input_table(Task task) {
    reference_data();
    Design d;
    start_values(d, task);
    d.k_cool = cooling_factor(d.cooling);
    std::ostringstream out;
    out << "\nBemenő adatok (NÉV=ÉRTÉK):\n";
    out << "  " << field("név", 11) << field("egység", 7) << field("alapérték", 10)
        << field("tartomány", 15) << "jelentés\n";
    for (const InputField& input : inputs_of(task)) {
        const Range r = input.range(d);
        out << "  " << field(input.name, 11) << field(*input.unit ? input.unit : "-", 7)
            << field(plain_number(input.value(d)), 10)
            << field(plain_number(r.min) + " … " + plain_number(r.max), 15) << input.meaning;
        if (*input.range_note) out << " (" << input.range_note << ")";
        out << '\n';
    }
    // The names behind the material and flank form choices.
    const ReferenceData& ref = reference_data();
    const char* groups[] = {"worm_mat", "wheel_mat", "flank_form"};
    out << '\n';
    for (int j = 0; j < 3; ++j) {
        out << "  " << field(groups[j], 11);
        for (int k = 1; k <= 3; ++k) {
            out << (k > 1 ? ", " : "") << k << " " << squeezed(ref.mat_name[k][j]);
        }
        out << '\n';
    }
    out << "\nAz értékeket a program mezői szerint olvassa (legfeljebb annyi karakter, amennyit\n"
           "a mező fogad; a mantissza a mező szélességére kerekítve), és a tartományon kívüli\n"
           "értéket a mezőhöz hasonlóan elutasítja.\n";
    return out.str();
}

constexpr const char* kExitStatus =
    "\nKilépési kód: 0 a hajtás megfelel, illetve van megoldás; 1 nem felel meg, illetve\n"
    "nincs megoldás; 2 hibás parancssor vagy bemenő adat.";

void hungarian_labels(CLI::App& app) {
    auto fmt = std::make_shared<CLI::Formatter>();
    fmt->label("Usage", "Használat");
    fmt->label("OPTIONS", "KAPCSOLÓK");
    fmt->label("SUBCOMMAND", "PARANCS");
    fmt->label("SUBCOMMANDS", "PARANCSOK");
    fmt->label("Subcommands", "Parancsok");
    fmt->label("Positionals", "Argumentumok");
    fmt->label("REQUIRED", "KÖTELEZŐ");
    fmt->column_width(24);
    app.formatter(fmt);
}

// Arguments CLI11 did not take: an unknown command or option, or more
// arguments than a command takes.
std::optional<std::string> leftover(const CLI::App& app) {
    for (const CLI::App* sub : app.get_subcommands()) {
        if (auto l = leftover(*sub)) return l;
    }
    const std::vector<std::string> rest = app.remaining();
    if (rest.empty()) return std::nullopt;
    const std::string& a = rest.front();
    const bool top = app.get_parent() == nullptr;
    if (!a.empty() && a[0] == '-') return "ismeretlen kapcsoló: " + a;
    if (top) return "ismeretlen parancs: " + a;
    return "fölösleges argumentum: " + a;
}

}  // namespace

int run_command_line(const std::vector<std::string>& args, const Streams& io) {
    CLI::App app(
        "Csigahajtás-méretező: ellenőrzés, méretezés és a jelentésfájl olvasása a "
        "parancssorból.\nArgumentumok nélkül a teljes képernyős program indul.",
        "teklor");
    hungarian_labels(app);
    app.option_defaults()->group("Kapcsolók");
    app.set_help_flag("-h,--help", "kiírja ezt a súgót");
    app.set_version_flag("--version", std::string("teklor ") + TEKLOR_VERSION,
                         "kiírja a program változatát");
    app.allow_extras();
    app.require_subcommand(0, 1);
    app.footer(kExitStatus);

    Options o;
    CLI::App* check_cmd = app.add_subcommand(
        "check", "egy hajtás ellenőrzése: az összesítés és az öt eredményképernyő");
    CLI::App* size_cmd = app.add_subcommand(
        "size", "méretezés: a megoldások listája, vagy a választott megoldás eredményei");
    CLI::App* report_cmd =
        app.add_subcommand("report", "a jelentésfájl (teklor.txt) kiírása UTF-8 szövegként");

    for (CLI::App* sub : {check_cmd, size_cmd}) {
        sub->allow_extras();
        sub->add_option("adatok", o.assignments, "bemenő adatok NÉV=ÉRTÉK alakban")->type_name("");
        sub->add_flag("--json", o.json, "egy JSON objektum a szöveg helyett");
        sub->add_flag("--unchecked", o.unchecked,
                      "a tartományon kívüli értékeket is elfogadja (mint az Esc a mezőben)");
    }
    size_cmd->add_flag("--why", o.why,
                       "a szöveg után: mi vetette el a változatokat, tengelytávonként");
    CLI::Option* choose =
        size_cmd->add_option("--choose", o.choose, "a K. megoldás eredményképernyői")
            ->type_name("K");
    check_cmd->footer(input_table(Task::Check) +
                      "\nKilépési kód: 0 mind a négy biztonsági tényező megfelel; 1 valamelyik "
                      "nem,\nvagy a hőegyensúly nem áll be, vagy az áttételeltérés 5 %-nál "
                      "nagyobb;\n2 hibás parancssor vagy bemenő adat.");
    size_cmd->footer(input_table(Task::Size) +
                     "\nKilépési kód: 0 van megoldás, 1 nincs megoldás, 2 hibás parancssor vagy "
                     "bemenő adat.");
    for (CLI::App* sub : {check_cmd, size_cmd, report_cmd}) {
        sub->group("Parancsok");
        sub->get_help_ptr()->group("Kapcsolók");
    }
    report_cmd->allow_extras();
    report_cmd->add_option("fájl", o.file, "a jelentésfájl (alapértelmezés: teklor.txt)")
        ->type_name("FÁJL");
    report_cmd->footer(
        "\nA nyomtatóvezérlő kódok elmaradnak, a lapdobás üres sor.\nKilépési kód: 0 rendben, "
        "2 a fájl nem olvasható vagy nem teklor jelentésfájl.");

    try {
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        io.out << app.help();
        return kPass;
    } catch (const CLI::CallForVersion&) {
        io.out << "teklor " << TEKLOR_VERSION << '\n';
        return kPass;
    } catch (const CLI::ArgumentMismatch&) {
        // --choose is the one option that takes a value.
        io.err << "teklor: hiányzik a kapcsoló értéke: --choose K (lásd: teklor size --help)\n";
        return kUsage;
    } catch (const CLI::ParseError&) {
        io.err << "teklor: hibás parancssor (lásd: teklor --help)\n";
        return kUsage;
    }
    if (auto l = leftover(app)) {
        io.err << "teklor: " << *l << " (lásd: teklor --help)\n";
        return kUsage;
    }
    o.chose = choose->count() > 0;
    if (check_cmd->parsed()) return check(o, io);
    if (size_cmd->parsed()) return size(o, io);
    if (report_cmd->parsed()) return report(o, io);
    io.err << "teklor: hiányzik a parancs (lásd: teklor --help)\n";
    return kUsage;
}

}  // namespace teklor::cli
