// teklor size: the search for the drives that meet the limits, its
// solution list, or the ratings of the solution chosen.
#include <CLI/CLI.hpp>
#include <algorithm>

#include "cli/documents.h"
#include "cli/drive_command.h"
#include "cli/help.h"
#include "console/number_form.h"
#include "rating/rating.h"
#include "screens/sizing_screens.h"
#include "search/preparation.h"
#include "search/search.h"

namespace teklor::cli {

namespace {

constexpr const char* kName = "size";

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
    if (auto fault = set_inputs(d, Task::Size, o, io)) return Refusal{*fault, kName};
    if (auto refusal = read_document_info(o, out.documents)) return *refusal;
    std::optional<long> chosen;
    // A file format draws one drive: the solution chosen.
    if (!o.documents.empty() && (!o.chose || o.choose == "all")) {
        const Document& doc = o.documents.front();
        return Refusal{std::string(doc.writer->option) + " " + doc.file + ": " +
                           doc.writer->for_document + " válasszon megoldást (--choose K)",
                       kName};
    }
    if (o.chose) {
        chosen = parse_choice(o.choose);
        if (!chosen || (*chosen < 1 && o.choose != "all")) {
            return Refusal{"--choose " + o.choose +
                               ": a megoldás sorszáma 1-nél nem kisebb egész szám, vagy all",
                           kName};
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
    if (out.solutions == 0) {
        for (const Document& doc : o.documents) {
            tell(io,
                 doc.file + ": " + doc.writer->document + " nem készült el, mert nincs megoldás",
                 o.line);
        }
    }
    if (out.solutions == 0 || !chosen) return out;
    if (*chosen > out.solutions) {
        return Refusal{
            "--choose " + o.choose + ": csak " + std::to_string(out.solutions) + " megoldás van",
            kName};
    }
    // The chosen solution, rated afresh as the solution list rates it.
    out.chosen = *chosen;
    d.sol_chosen = static_cast<float>(*chosen);
    load_solution(d, static_cast<int16_t>(*chosen));
    rate_drive(d);
    if (auto refusal = write_documents(o, out, io)) return *refusal;
    return out;
}

void declare(CLI::App& sub, Options& o) {
    declare_drive(
        sub, o, [](const Writer& w) { return w.size != nullptr; }, &Writer::help_size);
    sub.add_flag("--why", o.why, "a szöveg után: mi vetette el a változatokat, tengelytávonként");
    sub.add_option("--choose", o.choose,
                   "a K. megoldás eredményképernyői; all: minden megoldás eredményei")
        ->type_name("K|all");
    sub.footer(input_table(Task::Size) +
               "\nKilépési kód: 0 van megoldás, 1 nincs megoldás, 2 hibás parancssor vagy "
               "bemenő adat.");
}

std::optional<Refusal> operands(CLI::App& sub, Options& o, const std::vector<std::string>& words) {
    o.chose = sub.count("--choose") > 0;
    return take_inputs(sub, o, words);
}

int run(Options& o, const Streams& io) {
    return run_drive(Task::Size, size, kName, o, io);
}

}  // namespace

extern const Command kSizeCommand{
    kName, "méretezés: a megoldások listája, vagy a választott megoldás eredményei", declare,
    operands, run};

}  // namespace teklor::cli
