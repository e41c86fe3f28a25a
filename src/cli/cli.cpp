#include "cli/cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <type_traits>
#include <utility>
#include <variant>

#include "cli/cli_inputs.h"
#include "cli/cli_writers.h"
#include "cli/drawing_svg.h"
#include "console/console.h"
#include "forms/forms.h"
#include "frame/report_format.h"
#include "model/reference.h"
#include "rating/rating.h"
#include "screens/check_screens.h"
#include "screens/sizing_screens.h"
#include "search/preparation.h"
#include "search/search.h"

#ifndef TEKLOR_VERSION
#define TEKLOR_VERSION "0"
#endif

namespace teklor::cli {

namespace {

constexpr int kPass = 0;
constexpr int kFail = 1;
constexpr int kUsage = 2;

// A usage or input error: its message, printed with the program's name.
struct Refusal {
    std::string message;
};

// What a command ends with: an outcome for the chosen writer, or a refusal.
using Outcome = std::variant<Refusal, CheckOutcome, SizeOutcome, ReportOutcome>;

struct Options {
    std::vector<std::string> assignments;
    const Writer* writer = &kWriters[0];
    bool unchecked = false;
    std::string choose;
    bool chose = false;  // --choose was given, with whatever value
    std::string file = "teklor.txt";
    bool why = false;  // size: the counts per centre distance as a table
    std::string svg;   // the drawing of the drive to this file, when not empty
};

bool is_fault(CheckStop stop) {
    return stop != CheckStop::None && stop != CheckStop::Ratio;
}

// The inputs of a task from the command line; the first fault's message.
std::optional<std::string> set_inputs(Design& d, Task task, const Options& o) {
    reference_data();
    start_values(d, task);
    return apply_inputs(d, task, o.assignments, o.unchecked);
}

// The drawing of the drive in d to the file --svg names, if it names one.
std::optional<Refusal> write_drawing(const Options& o, const Design& d) {
    if (o.svg.empty()) return std::nullopt;
    const std::string fault = write_file_replacing(o.svg, drive_drawing_svg(d));
    if (fault.empty()) return std::nullopt;
    return Refusal{o.svg + ": a rajz nem írható (" + fault + ")"};
}

// ---- check ------------------------------------------------------------------

Outcome check(const Options& o) {
    CheckOutcome out;
    Design& d = out.design;
    if (auto fault = set_inputs(d, Task::Check, o)) return Refusal{*fault};

    out.stop = check_stop(d);
    if (is_fault(out.stop)) return Refusal{check_stop_text(d, out.stop)};
    if (out.stop != CheckStop::Ratio) {
        rate_drive(d);
        out.rated = d.thermal_valid ? Rated::All : Rated::Thermal;
    }
    // The geometry stands even where the ratio test stops the check.
    if (auto refusal = write_drawing(o, d)) return *refusal;
    return out;
}

int status_of(const CheckOutcome& o) {
    const Design& d = o.design;
    const bool all_pass = d.S_T >= 1 && d.S_f >= 1 && d.S_b >= 1 && d.S_d >= 1;
    return o.rated == Rated::All && all_pass ? kPass : kFail;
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

// The search prepared from the limits as the limits form prepares it.  A
// smallest centre distance above the standard series allows no search.
void search(Design& d, const Streams& io) {
    if (!prepare_search(d)) return;
    if (io.progress) {
        TerminalProgress progress(io);
        search_standard_series(d, &progress);
    } else {
        search_standard_series(d);
    }
}

std::optional<int> parse_choice(const std::string& text) {
    if (text.empty() || text.size() > 3 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::stoi(text);
}

Outcome size(const Options& o, const Streams& io) {
    SizeOutcome out;
    out.why = o.why;
    Design& d = out.design;
    if (auto fault = set_inputs(d, Task::Size, o)) return Refusal{*fault};
    std::optional<int> chosen;
    if (!o.svg.empty() && !o.chose) {
        return Refusal{"--svg " + o.svg + ": a rajzhoz válasszon megoldást (--choose K)"};
    }
    if (o.chose) {
        chosen = parse_choice(o.choose);
        if (!chosen || *chosen < 1) {
            return Refusal{"--choose " + o.choose +
                           ": a megoldás sorszáma 1-nél nem kisebb egész szám"};
        }
    }
    // Operating data or materials no rating is defined for make every
    // candidate fail: refused as the check refuses them.
    const InputFault fault = find_input_fault(d);
    if (fault == InputFault::OperatingData || fault == InputFault::Materials) {
        const CheckStop stop =
            fault == InputFault::Materials ? CheckStop::Materials : CheckStop::OperatingData;
        return Refusal{check_stop_text(d, stop)};
    }

    search(d, io);
    out.solutions = static_cast<int>(d.sol_count);
    if (out.solutions == 0 || !chosen) return out;
    if (*chosen > out.solutions) {
        return Refusal{"--choose " + std::to_string(*chosen) + ": csak " +
                       std::to_string(out.solutions) + " megoldás van"};
    }
    // The chosen solution, rated afresh as the solution list rates it.
    out.chosen = *chosen;
    d.sol_chosen = static_cast<float>(*chosen);
    load_solution(d, static_cast<int16_t>(*chosen));
    rate_drive(d);
    if (auto refusal = write_drawing(o, d)) return *refusal;
    return out;
}

int status_of(const SizeOutcome& o) {
    return o.solutions > 0 ? kPass : kFail;
}

// ---- report -----------------------------------------------------------------

Outcome report(const Options& o) {
    const std::string& path = o.file;
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        return Refusal{path + ": könyvtár, nem jelentésfájl"};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return Refusal{path + ": a fájl nem nyitható meg"};
    ReportOutcome out;
    if (auto fault = report_format::read_report(in, out.lines)) {
        return Refusal{path + ": nem teklor jelentésfájl (" + *fault + ")"};
    }
    return out;
}

int status_of(const ReportOutcome&) {
    return kPass;
}

// The one place where a message gets the program's name.
int refuse(const Streams& io, const std::string& message) {
    io.err << "teklor: " << message << '\n';
    return kUsage;
}

// Prints an outcome with the writer's function for its kind; returns the
// exit status.
int finish(const Outcome& outcome, const Writer& writer, const Streams& io) {
    return std::visit(
        [&](const auto& o) -> int {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, Refusal>) {
                return refuse(io, o.message);
            } else {
                if constexpr (std::is_same_v<T, CheckOutcome>) writer.check(io.out, o);
                if constexpr (std::is_same_v<T, SizeOutcome>) writer.size(io.out, o);
                if constexpr (std::is_same_v<T, ReportOutcome>) writer.report(io.out, o);
                return status_of(o);
            }
        },
        outcome);
}

// ---- the command line ---------------------------------------------------------

// Blanks that line a name up on the form, reduced to one.
std::string squeezed(const std::string& s) {
    std::string out;
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return out;
    for (char c : s.substr(b, s.find_last_not_of(' ') - b + 1)) {
        if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    }
    return out;
}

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

int parse_and_run(const std::vector<std::string>& args, const Streams& io) {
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

    // The option of each output format a command can be written in.
    std::vector<std::pair<const Writer*, CLI::Option*>> formats;
    const auto add_formats = [&](CLI::App* sub, auto Writer::*write) {
        for (const Writer& w : kWriters) {
            if (*w.option != '\0' && w.*write != nullptr) {
                formats.emplace_back(&w, sub->add_flag(w.option, w.help));
            }
        }
    };
    for (CLI::App* sub : {check_cmd, size_cmd}) {
        sub->allow_extras();
        sub->add_option("adatok", o.assignments, "bemenő adatok NÉV=ÉRTÉK alakban")->type_name("");
        if (sub == check_cmd) {
            add_formats(sub, &Writer::check);
        } else {
            add_formats(sub, &Writer::size);
        }
        sub->add_flag("--unchecked", o.unchecked,
                      "a tartományon kívüli értékeket is elfogadja (mint az Esc a mezőben)");
        sub->add_option("--svg", o.svg,
                        sub == check_cmd
                            ? "a hajtás méretezett rajza SVG-ben (A4, szabványos méretarány)"
                            : "a K. megoldás méretezett rajza SVG-ben (--choose K mellett)")
            ->type_name("FÁJL");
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
    add_formats(report_cmd, &Writer::report);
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
    } catch (const CLI::ArgumentMismatch& e) {
        // --choose and --svg are the options that take a value.
        if (std::string(e.what()).find("--svg") != std::string::npos) {
            return refuse(io, "hiányzik a kapcsoló értéke: --svg FÁJL (lásd: teklor --help)");
        }
        return refuse(io, "hiányzik a kapcsoló értéke: --choose K (lásd: teklor size --help)");
    } catch (const CLI::ParseError&) {
        return refuse(io, "hibás parancssor (lásd: teklor --help)");
    }
    if (auto l = leftover(app)) return refuse(io, *l + " (lásd: teklor --help)");
    o.chose = choose->count() > 0;
    for (const auto& [writer, option] : formats) {
        if (option->count() == 0) continue;
        if (o.writer != &kWriters[0] && o.writer != writer) {
            return refuse(io, std::string("egyszerre csak egy kimeneti formátum adható meg: ") +
                                  o.writer->option + ", " + writer->option);
        }
        o.writer = writer;
    }
    if (check_cmd->parsed()) return finish(check(o), *o.writer, io);
    if (size_cmd->parsed()) return finish(size(o, io), *o.writer, io);
    if (report_cmd->parsed()) return finish(report(o), *o.writer, io);
    return refuse(io, "hiányzik a parancs (lásd: teklor --help)");
}

}  // namespace

int run_command_line(const std::vector<std::string>& args, const Streams& io) {
    try {
        return parse_and_run(args, io);
    } catch (const std::exception& e) {
        // Trouble, not a verdict on the drive.
        return refuse(io, std::string("hiba: ") + e.what());
    }
}

}  // namespace teklor::cli
