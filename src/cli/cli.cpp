#include "cli/cli.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "cli/cli_inputs.h"
#include "cli/cli_output.h"
#include "cli/cli_writers.h"
#include "cli/drawing_svg.h"
#include "cli/drive_lines.h"
#include "cli/record.h"
#include "console/console.h"
#include "console/number_form.h"
#include "forms/forms.h"
#include "forms/inputs.h"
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

// The number of safety factors in words, with its article: "a négy".
std::string factor_count_words() {
    constexpr const char* kWords[] = {"",      "az egy", "a két", "a három", "a négy",
                                      "az öt", "a hat",  "a hét", "a nyolc", "a kilenc"};
    if (kSafetyFactorCount < std::size(kWords)) return kWords[kSafetyFactorCount];
    return "a " + std::to_string(kSafetyFactorCount);
}

constexpr int kPass = 0;
constexpr int kFail = 1;
constexpr int kUsage = 2;

// A usage or input error: its message, printed with the program's name, and
// for a fault in what the user gave a command the command whose help says
// what it takes.
struct Refusal {
    std::string message;
    const char* help = nullptr;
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
    bool why = false;                // size: the counts per centre distance as a table
    std::optional<std::string> svg;  // the file for the drawing of the drive, if asked for
    std::string schema;              // fields: the JSON Schema of this command's output
    int line = 0;                    // of standard input (-) whose inputs these are
};

bool is_fault(CheckStop stop) {
    return stop != CheckStop::None && stop != CheckStop::Ratio;
}

std::string escaped(std::string_view text);
void tell(const Streams& io, const std::string& message, int line = 0);

// The inputs of a task from the command line; the first fault's message.
// A value the field reads differently from what was typed is named on err.
std::optional<std::string> set_inputs(Design& d, Task task, const Options& o, const Streams& io) {
    reference_data();
    start_values(d, task);
    std::vector<std::string> notes;
    auto fault = apply_inputs(d, task, o.assignments, o.unchecked, &notes);
    if (!fault) {
        for (const std::string& n : notes) tell(io, n, o.line);
    }
    return fault;
}

// The drawing of the drive in d to the file --svg names, if it was given.
std::optional<Refusal> write_drawing(const Options& o, const Design& d) {
    if (!o.svg) return std::nullopt;
    const std::string fault = write_file_replacing(*o.svg, drive_drawing_svg(d));
    if (fault.empty()) return std::nullopt;
    return Refusal{*o.svg + ": a rajz nem írható (" + fault + ")"};
}

// ---- check ------------------------------------------------------------------

// A check that cannot be computed: its line, and why when the data say so.
std::string stop_message(const Design& d, CheckStop stop) {
    const std::string why = check_stop_reason(d, stop);
    return check_stop_text(d, stop) + (why.empty() ? "" : " " + why);
}

Outcome check(const Options& o, const Streams& io) {
    CheckOutcome out;
    Design& d = out.design;
    if (auto fault = set_inputs(d, Task::Check, o, io)) return Refusal{*fault, "check"};

    out.stop = check_stop(d);
    if (is_fault(out.stop)) return out;  // computed nothing
    if (out.stop == CheckStop::Ratio) {
        // The whole geometry, though the ratio test stops the check.
        calc_chord(d);
        calc_shown_values(d);
    } else {
        rate_drive(d);
        out.rated = d.thermal_valid ? Rated::All : Rated::Thermal;
    }
    // The geometry stands even where the ratio test stops the check.
    if (auto refusal = write_drawing(o, d)) return *refusal;
    return out;
}

int status_of(const CheckOutcome& o) {
    if (is_fault(o.stop)) return kUsage;
    const Design& d = o.design;
    return o.rated == Rated::All && all_factors_pass(d) ? kPass : kFail;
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

// A solution's number: digits only, 1 or more, or 0 for all of them.  A
// number too large for an int is still a number, larger than any solution
// count.
std::optional<long> parse_choice(const std::string& text) {
    if (text == "all") return 0;
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const size_t first = text.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    if (text.size() - first > 9) return 1000000000L;
    return std::stol(text.substr(first));
}

Outcome size(const Options& o, const Streams& io) {
    SizeOutcome out;
    out.why = o.why;
    Design& d = out.design;
    if (auto fault = set_inputs(d, Task::Size, o, io)) return Refusal{*fault, "size"};
    std::optional<long> chosen;
    if (o.svg && (!o.chose || o.choose == "all")) {
        return Refusal{"--svg " + *o.svg + ": a rajzhoz válasszon megoldást (--choose K)", "size"};
    }
    if (o.chose) {
        chosen = parse_choice(o.choose);
        if (!chosen || (*chosen < 1 && o.choose != "all")) {
            return Refusal{"--choose " + o.choose +
                               ": a megoldás sorszáma 1-nél nem kisebb egész szám, vagy all",
                           "size"};
        }
        out.every = *chosen == 0;
    }
    // Operating data or materials no rating is defined for make every
    // candidate fail: refused as the check refuses them.
    const InputFault fault = find_input_fault(d);
    if (fault == InputFault::OperatingData || fault == InputFault::Materials) {
        out.stop = fault == InputFault::Materials ? CheckStop::Materials : CheckStop::OperatingData;
        return out;
    }

    search(d, io);
    out.solutions = static_cast<int>(d.sol_count);
    if (out.every) {
        // Each as choosing it straight after the search would rate it.
        for (int k = 1; k <= out.solutions; ++k) {
            Design& c = out.rated.emplace_back(d);
            c.sol_chosen = static_cast<float>(k);
            load_solution(c, static_cast<int16_t>(k));
            rate_drive(c);
        }
        return out;
    }
    if (out.solutions == 0 && o.svg) {
        tell(io, *o.svg + ": a rajz nem készült el, mert nincs megoldás", o.line);
    }
    if (out.solutions == 0 || !chosen) return out;
    if (*chosen > out.solutions) {
        return Refusal{
            "--choose " + o.choose + ": csak " + std::to_string(out.solutions) + " megoldás van",
            "size"};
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
    if (o.stop != CheckStop::None) return kUsage;
    return o.solutions > 0 ? kPass : kFail;
}

// The message of an outcome that stopped for data no rating is defined
// for; empty for the others.
std::string outcome_stop(const CheckOutcome& o) {
    return is_fault(o.stop) ? stop_message(o.design, o.stop) : std::string();
}
std::string outcome_stop(const SizeOutcome& o) {
    return o.stop != CheckStop::None ? stop_message(o.design, o.stop) : std::string();
}
std::string outcome_stop(const ReportOutcome&) {
    return {};
}

// ---- report -----------------------------------------------------------------

// The file a report is read from; closed with the last reader that uses it.
struct InputFile {
    int fd = -1;
    bool owned = false;  // standard input stays open
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    InputFile(int f, bool o) : fd(f), owned(o) {}
    ~InputFile() {
        if (owned) ::close(fd);
    }
};

bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A file that cannot be opened, with the system's reason (no such file, no
// permission...) from errno.
std::string cannot_open(const std::string& path) {
    const int reason = errno;
    return path + ": a fájl nem nyitható meg" +
           (reason != 0 ? std::string(": ") + std::strerror(reason) : "");
}

// Opens the report: "-" and a name of standard input itself mean standard
// input, whatever it is; any other name must be a regular file.  Nothing
// else is opened (a pipe without a writer or a device could wait for ever).
std::variant<Refusal, std::shared_ptr<InputFile>> open_report(const std::string& path) {
    struct stat in {};
    const bool have_stdin = fstat(STDIN_FILENO, &in) == 0;
    if (path == "-") return std::make_shared<InputFile>(STDIN_FILENO, false);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return Refusal{cannot_open(path)};
    if (S_ISDIR(st.st_mode)) return Refusal{path + ": könyvtár, nem jelentésfájl"};
    if (!S_ISREG(st.st_mode)) {
        if (have_stdin && same_file(st, in)) {
            return std::make_shared<InputFile>(STDIN_FILENO, false);
        }
        return Refusal{path + ": nem közönséges fájl, nem jelentésfájl"};
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Refusal{cannot_open(path)};
    auto file = std::make_shared<InputFile>(fd, true);
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {  // replaced meanwhile
        return Refusal{path + ": nem közönséges fájl, nem jelentésfájl"};
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return file;
}

// Reads from the file, at most limit bytes in all.
report_format::ReportReader::Source reading(std::shared_ptr<InputFile> file, off_t limit) {
    return [file, limit, done = off_t{0}](char* buf, size_t n) mutable -> ssize_t {
        if (limit >= 0)
            n = static_cast<size_t>(std::min<off_t>(static_cast<off_t>(n), limit - done));
        if (n == 0) return 0;
        const ssize_t got = ::read(file->fd, buf, n);
        if (got > 0) done += got;
        return got;
    };
}

// A regular file is read through once to see that it is a report to its
// end, so that nothing is printed of one that is not; then it is read again
// for the writer, as far as the first reading went.  Standard input that is
// a pipe or a terminal can be read once only: the writer prints the lines
// as they come, and a fault found later ends the output there.
Outcome report(const Options& o) {
    auto opened = open_report(o.file);
    if (auto* refusal = std::get_if<Refusal>(&opened)) return *refusal;
    const auto file = std::get<std::shared_ptr<InputFile>>(opened);
    ReportOutcome out;
    out.path = o.file;
    struct stat st {};
    const off_t start = fstat(file->fd, &st) == 0 && S_ISREG(st.st_mode)
                            ? ::lseek(file->fd, 0, SEEK_CUR)
                            : off_t{-1};
    if (start >= 0) {
        off_t length = 0;
        report_format::ReportReader check(
            [&, inner = reading(file, -1)](char* buf, size_t n) mutable {
                const ssize_t got = inner(buf, n);
                if (got > 0) length += got;
                return got;
            });
        for (std::string line; check.next(line);) {
        }
        if (const auto& fault = check.fault()) {
            return Refusal{o.file + ": nem teklor jelentésfájl (" + *fault + ")"};
        }
        if (::lseek(file->fd, start, SEEK_SET) != start) {
            return Refusal{o.file + ": a fájl nem olvasható újra"};
        }
        out.reader = std::make_shared<report_format::ReportReader>(reading(file, length));
    } else {
        out.reader = std::make_shared<report_format::ReportReader>(reading(file, -1));
    }
    return out;
}

int status_of(const ReportOutcome&) {
    return kPass;
}

// Text shown safely on a terminal: every control character (C0, DEL and
// the C1 range) and every byte that is not part of valid UTF-8 written as
// \xNN, a backslash doubled, so that a message stays one line of plain
// text whatever the user typed or a file was named.
std::string escaped(std::string_view text) {
    std::string out;
    const auto hex = [&](unsigned char b) {
        static const char digits[] = "0123456789abcdef";
        out += "\\x";
        out += digits[b >> 4];
        out += digits[b & 15];
    };
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b == '\\') {
            out += "\\\\";
            ++i;
            continue;
        }
        if (b < 0x80) {
            if (b < 0x20 || b == 0x7F) {
                hex(b);
            } else {
                out += static_cast<char>(b);
            }
            ++i;
            continue;
        }
        // The length of a valid sequence and the range of its second byte.
        size_t len = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3;
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;  // no surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4;
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;
        }
        bool valid = len > 0 && i + len <= text.size();
        for (size_t k = 1; valid && k < len; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            valid = k == 1 ? c >= lo && c <= hi : (c & 0xC0) == 0x80;
        }
        const bool c1 = valid && b == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (!valid || c1) {
            for (size_t k = 0; k < (c1 ? 2 : 1); ++k) hex(static_cast<unsigned char>(text[i + k]));
            i += c1 ? 2 : 1;
            continue;
        }
        out.append(text.substr(i, len));
        i += len;
    }
    return out;
}

// The one place where a message gets the program's name and the number of
// the input line it is about (if any); the user's text in it escaped.
void tell_line(const Streams& io, const std::string& message, int line, const char* help) {
    io.err << "teklor: ";
    if (line > 0) io.err << line << ". sor: ";
    io.err << escaped(message);
    if (help != nullptr) io.err << " (lásd: teklor " << help << (*help ? " " : "") << "--help)";
    io.err << '\n';
}

// A note on standard error that is not a refusal.
void tell(const Streams& io, const std::string& message, int line) {
    tell_line(io, message, line, nullptr);
}

// A refusal, with the pointer to the help of the command (or of the
// program) whose usage it faults.
int refuse(const Streams& io, const std::string& message, const char* help = nullptr,
           int line = 0) {
    tell_line(io, message, line, help);
    return kUsage;
}

// Prints an outcome with the writer's function for its kind; returns the
// exit status.  line is the number of the input line of a drive read from
// standard input, 0 for the command line's own.
int finish(Outcome& outcome, const Writer& writer, const Streams& io, int line = 0) {
    return std::visit(
        [&](auto& o) -> int {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, Refusal>) {
                return refuse(io, o.message, o.help, line);
            } else {
                if constexpr (!std::is_same_v<T, ReportOutcome>) o.line = line;
                const std::string stopped = outcome_stop(o);
                if (!stopped.empty()) {
                    // Recorded where the format records it; said on standard
                    // error where it is not, and for one drive in any case.
                    if (!writer.records_stops) return refuse(io, stopped, nullptr, line);
                    if (line == 0) refuse(io, stopped);
                }
                if constexpr (std::is_same_v<T, CheckOutcome>) writer.check(io.out, o);
                if constexpr (std::is_same_v<T, SizeOutcome>) writer.size(io.out, o);
                if constexpr (std::is_same_v<T, ReportOutcome>) {
                    writer.report(io.out, o);
                    if (const auto& fault = o.reader->fault()) {
                        return refuse(io, o.path + ": nem teklor jelentésfájl (" + *fault + ")");
                    }
                }
                return status_of(o);
            }
        },
        outcome);
}

// ---- the fields of the machine-readable output ------------------------------------

int fields(const Options& o, const Streams& io) {
    if (o.schema == "check" || o.schema == "size") {
        const bool check = o.schema == "check";
        io.out << schema_of(check ? check_shape() : size_shape(),
                            std::string("teklor ") + o.schema + " --json")
                      .dump(2)
               << '\n';
        return kPass;
    }
    if (!o.schema.empty()) {
        return refuse(io,
                      "--schema " + o.schema + ": check vagy size (lásd: teklor fields --help)");
    }
    for (const auto& [name, shape] :
         {std::pair{"check", &check_shape()}, {"size", &size_shape()}}) {
        io.out << (std::string(name) == "check" ? "" : "\n") << "teklor " << name
               << " --json, --csv:\n";
        for (const std::string& line : field_lines(*shape)) io.out << "  " << line << '\n';
    }
    Property bad;
    bad.properties = bad_line_properties();
    io.out << "\na - bemenet hajtásként nem olvasható sora (--json, --csv):\n";
    for (const std::string& line : field_lines(bad)) io.out << "  " << line << '\n';
    return kPass;
}

// ---- drives from standard input -------------------------------------------------

// The command once for every drive of standard input, each computed as the
// command line with the line's words would compute it (from fresh start
// values), printed as it comes; the exit status over them all.
int run_lines(Task task, const Options& o, const Streams& io) {
    const Writer& w = *o.writer;
    const RunStart start{task, o.chose && o.choose == "all"};
    if (w.head != nullptr) w.head(io.out, start);
    const Streams quiet{io.out, io.err, false, io.in};
    RunStatus status;
    DriveLines lines(*io.in);
    bool first = true;
    for (DriveLine l; lines.next(l);) {
        if (w.head == nullptr && w.bad_line == nullptr) {
            // Text for people: each drive under a line that names it.
            io.out << (first ? "" : "\n") << "=== " << l.number << ". sor:";
            for (const std::string& word : l.words) io.out << ' ' << word;
            io.out << '\n';
        }
        first = false;
        Options one = o;
        one.assignments = std::move(l.words);
        one.line = l.number;
        Outcome r = task == Task::Check ? check(one, quiet) : size(one, quiet);
        if (auto* refusal = std::get_if<Refusal>(&r); refusal && w.bad_line != nullptr) {
            w.bad_line(io.out, start, BadLine{l.number, refusal->message});
            status.add(kUsage);
            continue;
        }
        status.add(finish(r, w, io, l.number));
    }
    return status.status();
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
    const char* groups[] = {"worm_mat", "wheel_mat", "flank_form"};
    out << '\n';
    for (int j = 0; j < 3; ++j) {
        out << "  " << field(groups[j], 11);
        for (int k = 1; k <= 3; ++k) {
            out << (k > 1 ? ", " : "") << k << " " << choice_label(k, j);
        }
        out << '\n';
    }
    out << "\nAz értékeket a program mezői szerint olvassa (legfeljebb annyi karakter, amennyit\n"
           "a mező fogad; a mantissza a mező szélességére kerekítve), és a tartományon kívüli\n"
           "értéket a mezőhöz hasonlóan elutasítja.\n";
    return out.str();
}

constexpr const char* kVersionLines =
    "Copyright (C) 1991, 2026 Hajtástechnikai Műhely, Budapest.\n"
    "Minden jog fenntartva: a programot a Műhely engedélyével szabad használni és "
    "terjeszteni.\n";

constexpr const char* kReportFaults =
    "\nHibabejelentés: a Hajtástechnikai Műhelynek (Budapest), a parancssorral, a\n"
    "kimenettel és a teklor --version soraival.";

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
// arguments than a command takes; the refusal points to the help of the
// command they were given to.
std::optional<Refusal> leftover(const CLI::App& app) {
    for (const CLI::App* sub : app.get_subcommands()) {
        if (auto l = leftover(*sub)) return l;
    }
    const std::vector<std::string> rest = app.remaining();
    if (rest.empty()) return std::nullopt;
    const std::string& a = rest.front();
    const bool top = app.get_parent() == nullptr;
    const char* help = top ? "" : app.get_name().c_str();
    if (!a.empty() && a[0] == '-') return Refusal{"ismeretlen kapcsoló: " + a, help};
    if (top) return Refusal{"ismeretlen parancs: " + a, help};
    return Refusal{"fölösleges argumentum: " + a, help};
}

// The command named first on the command line, for a pointer to its help
// when CLI11 refuses the line; "" for the program's own help.
const char* command_in(const std::vector<std::string>& args) {
    for (const char* c : {"check", "size", "report"}) {
        if (std::find(args.begin(), args.end(), c) != args.end()) return c;
    }
    return "";
}

// What stands in @FILE: NAME=VALUE words on any number of lines, "#" to the
// end of a line a comment.
std::optional<std::string> read_input_file(const std::string& path,
                                           std::vector<std::string>& words) {
    errno = 0;
    std::ifstream in(path);
    if (!in) return cannot_open("@" + path);
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        std::istringstream w(line);
        for (std::string word; w >> word;) words.push_back(word);
    }
    if (in.bad()) return "@" + path + ": a fájl nem olvasható";
    return std::nullopt;
}

// The inputs given as words and @FILE, in order.  A name given again from
// another place (a file, then the command line) takes the later value; twice
// in the same place it stays twice, for the input check to refuse.
std::optional<std::string> expand_inputs(std::vector<std::string>& assignments) {
    struct Given {
        std::string word;
        size_t source;
    };
    std::vector<Given> given;
    size_t source = 0;  // 0: the command line, then one per file
    const auto add = [&](const std::string& word, size_t from) {
        const std::string name = word.substr(0, word.find('='));
        if (word.find('=') != std::string::npos) {
            std::erase_if(given, [&](const Given& g) {
                return g.source != from && g.word.substr(0, g.word.find('=')) == name;
            });
        }
        given.push_back({word, from});
    };
    for (const std::string& a : assignments) {
        if (a.size() > 1 && a[0] == '@') {
            std::vector<std::string> words;
            if (auto fault = read_input_file(a.substr(1), words)) return fault;
            ++source;
            for (const std::string& w : words) add(w, source);
        } else {
            add(a, 0);
        }
    }
    assignments.clear();
    for (const Given& g : given) assignments.push_back(g.word);
    return std::nullopt;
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
                         "kiírja a program változatát, szerzői jogát és licencét");
    app.allow_extras();
    app.require_subcommand(0, 1);
    app.footer(std::string(kExitStatus) + kReportFaults);

    Options o;
    CLI::App* check_cmd = app.add_subcommand(
        "check", "egy hajtás ellenőrzése: az összesítés és az öt eredményképernyő");
    CLI::App* size_cmd = app.add_subcommand(
        "size", "méretezés: a megoldások listája, vagy a választott megoldás eredményei");
    CLI::App* fields_cmd = app.add_subcommand(
        "fields", "a check és a size gépi kimenetének mezői: név, mértékegység, jelentés");
    fields_cmd
        ->add_option("--schema", o.schema,
                     "a PARANCS (check vagy size) kimenetének JSON sémája a táblázat helyett")
        ->type_name("PARANCS");
    CLI::App* report_cmd =
        app.add_subcommand("report", "a jelentésfájl (teklor.txt) kiírása UTF-8 szövegként");

    // --svg of the check and of the sizing, and the file either names.
    std::vector<CLI::Option*> svg_options;
    std::string svg;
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
        svg_options.push_back(sub->add_option(
            "--svg", svg,
            sub == check_cmd ? "a hajtás méretezett rajza SVG-ben (A4, szabványos méretarány)"
                             : "a K. megoldás méretezett rajza SVG-ben (--choose K mellett)"));
        svg_options.back()->type_name("FÁJL");
    }
    size_cmd->add_flag("--why", o.why,
                       "a szöveg után: mi vetette el a változatokat, tengelytávonként");
    CLI::Option* choose =
        size_cmd->add_option("--choose", o.choose, "a K. megoldás eredményképernyői")
            ->type_name("K");
    check_cmd->footer(input_table(Task::Check) + "\nKilépési kód: 0 mind " + factor_count_words() +
                      " biztonsági tényező megfelel; 1 valamelyik "
                      "nem,\nvagy a hőegyensúly nem áll be, vagy az áttételeltérés 5 %-nál "
                      "nagyobb;\n2 hibás parancssor vagy bemenő adat.");
    size_cmd->footer(input_table(Task::Size) +
                     "\nKilépési kód: 0 van megoldás, 1 nincs megoldás, 2 hibás parancssor vagy "
                     "bemenő adat.");
    for (CLI::App* sub : {check_cmd, size_cmd, report_cmd, fields_cmd}) {
        sub->group("Parancsok");
        sub->get_help_ptr()->group("Kapcsolók");
    }
    report_cmd->allow_extras();
    add_formats(report_cmd, &Writer::report);
    CLI::Option* file =
        report_cmd
            ->add_option("fájl", o.file,
                         "a jelentésfájl (alapértelmezés: teklor.txt; - a szabványos bemenet)")
            ->type_name("FÁJL");
    report_cmd->footer(
        "\nA nyomtatóvezérlő kódok elmaradnak, a lapdobás üres sor.\nKilépési kód: 0 rendben, "
        "2 a fájl nem olvasható vagy nem teklor jelentésfájl.");

    // "--" ends the options: what follows is inputs (or the report file),
    // whatever it looks like.
    const auto end_of_options = std::find(args.begin(), args.end(), "--");
    const std::vector<std::string> options(args.begin(), end_of_options);
    const std::vector<std::string> operands(
        end_of_options == args.end() ? args.end() : end_of_options + 1, args.end());
    try {
        std::vector<std::string> reversed(options.rbegin(), options.rend());
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        io.out << app.help();
        return kPass;
    } catch (const CLI::CallForVersion&) {
        io.out << "teklor " << TEKLOR_VERSION << '\n' << kVersionLines;
        return kPass;
    } catch (const CLI::ArgumentMismatch& e) {
        // --choose and --svg are the options that take a value: given
        // without one, or given twice.
        if (std::string(e.what()).find("--svg") != std::string::npos) {
            for (const CLI::Option* option : svg_options) {
                if (option->count() > 1) {
                    return refuse(io, "a --svg kapcsoló csak egyszer adható meg",
                                  command_in(options));
                }
            }
            return refuse(io, "hiányzik a kapcsoló értéke: --svg FÁJL", command_in(options));
        }
        if (choose->count() > 1) {
            return refuse(io, "a --choose kapcsoló csak egyszer adható meg", "size");
        }
        return refuse(io, "hiányzik a kapcsoló értéke: --choose K", "size");
    } catch (const CLI::ParseError&) {
        return refuse(io, "hibás parancssor", command_in(options));
    }
    if (auto l = leftover(app)) return refuse(io, l->message, l->help);
    if (!operands.empty()) {
        if (check_cmd->parsed() || size_cmd->parsed()) {
            o.assignments.insert(o.assignments.end(), operands.begin(), operands.end());
        } else if (report_cmd->parsed()) {
            const bool named = file->count() > 0;
            if (named || operands.size() > 1) {
                return refuse(io, "fölösleges argumentum: " + operands[named ? 0 : 1], "report");
            }
            o.file = operands.front();
        } else {
            return refuse(io, "a parancsnak a -- előtt kell állnia: " + operands.front(), "");
        }
    }
    if (check_cmd->parsed() || size_cmd->parsed()) {
        if (auto fault = expand_inputs(o.assignments)) {
            return refuse(io, *fault, check_cmd->parsed() ? "check" : "size");
        }
    }
    o.chose = choose->count() > 0;
    for (const CLI::Option* option : svg_options) {
        if (option->count() > 0) o.svg = svg;  // an empty name too: refused when written
    }
    for (const auto& [writer, option] : formats) {
        if (option->count() == 0) continue;
        if (o.writer != &kWriters[0] && o.writer != writer) {
            return refuse(io,
                          std::string("egyszerre csak egy kimeneti formátum adható meg: ") +
                              o.writer->option + ", " + writer->option,
                          command_in(options));
        }
        o.writer = writer;
    }
    for (auto [cmd, task] : {std::pair{check_cmd, Task::Check}, std::pair{size_cmd, Task::Size}}) {
        if (!cmd->parsed()) continue;
        const auto dash = std::find(o.assignments.begin(), o.assignments.end(), "-");
        if (dash == o.assignments.end()) break;
        if (o.assignments.size() > 1) {
            return refuse(io,
                          "a - (bemenő adatok a szabványos bemenetről) mellett más adat nem "
                          "adható meg",
                          task == Task::Check ? "check" : "size");
        }
        if (io.in == nullptr) return refuse(io, "nincs szabványos bemenet");
        return run_lines(task, o, io);
    }
    if (check_cmd->parsed()) {
        Outcome r = check(o, io);
        return finish(r, *o.writer, io);
    }
    if (size_cmd->parsed()) {
        Outcome r = size(o, io);
        return finish(r, *o.writer, io);
    }
    if (fields_cmd->parsed()) return fields(o, io);
    if (report_cmd->parsed()) {
        Outcome r = report(o);
        return finish(r, *o.writer, io);
    }
    return refuse(io, "hiányzik a parancs", "");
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

int run_on_standard_streams(const std::vector<std::string>& args) {
    CheckedOutput buffer(STDOUT_FILENO);
    std::ostream out(&buffer);
    const Streams io{out, std::cerr, isatty(STDERR_FILENO) == 1, &std::cin};
    int status = run_command_line(args, io);
    out.flush();
    if (const int error = buffer.close()) {
        status = refuse(io, std::string("a kimenet nem írható: ") + std::strerror(error));
    }
    // A message that could not be written leaves only the status to tell.
    if (!std::cerr.flush()) status = kUsage;
    return status;
}

}  // namespace teklor::cli
