// teklor size: the search for the drives that meet the limits, its
// solution list, or the ratings of the solution chosen.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/document_options.h"
#include "cli/drive_command.h"
#include "cli/drive_options.h"
#include "cli/help.h"
#include "cli/named_inputs.h"
#include "console/number_form.h"
#include "console/texts.h"
#include "rating/rating.h"
#include "screens/sizing_screens.h"
#include "search/preparation.h"
#include "search/requirements.h"
#include "search/search.h"
#include "search/solutions.h"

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
        io_.err << '\r' << fill(tx_utf8(Text::cli_sizing_progress), {plain_number(d.a)})
                << std::flush;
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

// The names a refusal lists, after what was given.
std::string listing(const std::string& refused, const std::vector<std::string>& names) {
    std::string joined;
    for (size_t k = 0; k < names.size(); ++k) joined += (k > 0 ? ", " : "") + names[k];
    return refused + fill(tx_utf8(Text::cli_size_one_of), {joined});
}

// The requirement of that name on the record's requirements, or a refusal
// naming those there are.
std::optional<Fault> add_requirement(Requirements& r, const std::string& name) {
    std::vector<std::string> names;
    for (const RequirementName& n : requirement_names()) {
        if (name == n.name) {
            r.*n.flag = true;
            return std::nullopt;
        }
        names.emplace_back(n.name);
    }
    return Fault{Code::UnknownRequirement,
                 listing(fill(tx_utf8(Text::cli_size_unknown_requirement), {name}), names)};
}

// K=V: the safety factor K must reach V, a number of at least 1.
std::optional<Fault> add_minimum(Requirements& r, const std::string& given) {
    const auto refused = [&](Text why) { return fill(tx_utf8(why), {given}); };
    const size_t eq = given.find('=');
    const std::vector<std::string> keys = minimum_keys();
    if (eq == std::string::npos) {
        return Fault{Code::NotAnAssignment, listing(refused(Text::cli_size_min_not_pair), keys)};
    }
    const std::string key = given.substr(0, eq);
    const auto k = std::find(keys.begin(), keys.end(), key);
    if (k == keys.end()) {
        return Fault{Code::UnknownFactor, listing(refused(Text::cli_size_min_unknown), keys)};
    }
    const std::string value = given.substr(eq + 1);
    // Read as an input's number is, so that "0x2", "0x1p1" and " 2" are
    // refused here as there.
    const float v = written_as_number(value) ? std::strtof(value.c_str(), nullptr) : NAN;
    if (!std::isfinite(v)) {
        return Fault{Code::NotANumber, refused(Text::cli_size_min_not_number)};
    }
    if (!(v >= 1)) return Fault{Code::OutOfRange, refused(Text::cli_size_min_below_1)};
    const auto at = static_cast<size_t>(k - keys.begin());
    if (at < kSafetyFactorCount) {
        r.min_factor[at] = v;
        return std::nullopt;
    }
    for (const SizingRequirement& s : kSizingRequirements) {
        if (s.minimum != nullptr && key == s.field) r.*s.minimum = v;
    }
    return std::nullopt;
}

// KEY[:asc|:desc]: the list ordered by that column of the solutions.
std::optional<Fault> sort_order(const Design& d, const std::string& given,
                                std::vector<int>& order) {
    std::string key = given;
    std::optional<bool> descending;
    if (const size_t colon = given.rfind(':'); colon != std::string::npos) {
        key = given.substr(0, colon);
        const std::string way = given.substr(colon + 1);
        if (way != "asc" && way != "desc") {
            return Fault{
                Code::UnknownSortDirection,
                listing(fill(tx_utf8(Text::cli_size_sort_direction), {given}), {"asc", "desc"})};
        }
        descending = way == "desc";
    }
    const SolutionField* f = find_solution_field(key);
    if (f == nullptr) {
        std::vector<std::string> names;
        for (const SolutionField& c : solution_fields()) names.emplace_back(c.name);
        return Fault{Code::UnknownSortKey,
                     listing(fill(tx_utf8(Text::cli_size_sort_column), {given}), names)};
    }
    order = solution_order(d, *f, descending.value_or(f->descending));
    return std::nullopt;
}

// A factor's minimum given twice, on the command line and in a line alike,
// refused by its name as a single-valued option given twice is.
Fault given_twice(const std::string& name) {
    return Fault{Code::OptionTwice, fill(tx_utf8(Text::cli_option_twice), {name})};
}

// The requirements and the sort key asked for, set on the record; the sort
// key is checked before the search, with an empty table.
std::optional<Fault> take_asked(Design& d, const Options& o, std::vector<int>& order) {
    for (const std::string& r : o.require) {
        if (auto fault = add_requirement(d.require, r)) return fault;
    }
    std::vector<std::string> factors;  // given a minimum, each once
    for (const std::string& m : o.minimum) {
        if (auto fault = add_minimum(d.require, m)) return fault;
        const std::string factor = m.substr(0, m.find('='));
        if (std::find(factors.begin(), factors.end(), factor) != factors.end()) {
            return given_twice("--min " + factor);
        }
        factors.push_back(factor);
    }
    for (const std::string& key : o.sort) {
        if (auto fault = sort_order(d, key, order)) return fault;
    }
    return std::nullopt;
}

// The solution --choose asks for (0 for all), or a refusal: a file format
// draws one drive, the solution chosen.
std::optional<Refusal> read_choice(const Options& o, std::optional<long>& chosen) {
    if (!o.documents.empty() && (!o.chose || o.choose == "all")) {
        const Document& doc = o.documents.front();
        return Refusal{Code::DocumentNeedsChoice,
                       fill(tx_utf8(Text::cli_size_svg_needs_choice),
                            {std::string(doc.writer->option) + " " + doc.file,
                             std::string(tx_utf8(*doc.writer->for_document))}),
                       kName};
    }
    if (!o.chose) return std::nullopt;
    chosen = parse_choice(o.choose);
    if (!chosen || (*chosen < 1 && o.choose != "all")) {
        return Refusal{Code::BadChoice, fill(tx_utf8(Text::cli_size_bad_choice), {o.choose}),
                       kName};
    }
    return std::nullopt;
}

// Solution k of the table loaded into c and rated, as choosing it straight
// after the search would rate it.
std::optional<Fault> rate_solution(Design& c, int k) {
    c.sol_chosen = static_cast<float>(k);
    load_solution(c, static_cast<int16_t>(k));
    calc_geometry(c);
    if (auto span = span_refusal(c)) return span;
    rate_drive(c);
    return std::nullopt;
}

// After the search: the solution chosen rated and its documents written.
Outcome rate_chosen(SizeOutcome& out, long chosen, const Options& o, const Streams& io) {
    if (chosen > out.solutions) {
        return Refusal{Code::NoSuchSolution,
                       out.solutions == 1 ? fill(tx_utf8(Text::cli_size_only_one), {o.choose})
                                          : fill(tx_utf8(Text::cli_size_too_few),
                                                 {o.choose, std::to_string(out.solutions)}),
                       kName};
    }
    // The chosen solution, rated afresh as the solution list rates it.
    out.chosen = static_cast<int>(chosen);
    const int k = out.order[static_cast<size_t>(chosen - 1)];
    if (auto fault = rate_solution(out.design, k)) return refusal(std::move(*fault), kName);
    if (auto refusal = write_documents(o, out, io)) return *refusal;
    return out;
}

Outcome size(Options& o, const Streams& io) {
    SizeOutcome out;
    out.why = o.why;
    Design& d = out.design;
    if (auto fault = set_inputs(d, Task::Size, o, io)) return refusal(std::move(*fault), kName);
    if (auto fault = take_asked(d, o, out.order)) return refusal(std::move(*fault), kName);
    if (auto refusal = read_document_info(o, out.documents)) return *refusal;
    std::optional<long> chosen;
    if (auto refusal = read_choice(o, chosen)) return *refusal;
    out.every = chosen && *chosen == 0;
    out.one = chosen && !out.every;
    // Operating data or materials no rating is defined for make every
    // candidate fail: refused as the check refuses them.
    const InputFault fault = find_input_fault(d);
    if (fault == InputFault::OperatingData || fault == InputFault::Materials) {
        out.stop = fault == InputFault::Materials ? CheckStop::Materials : CheckStop::OperatingData;
        return out;
    }

    // A span no shaft can have refuses the sizing as it refuses a check; a
    // span given rejects the candidates whose shaft it does not fit.
    if (auto span = unusable_span_refusal(d)) return refusal(std::move(*span), kName);

    search(d, io);
    out.solutions = static_cast<int>(d.sol_count);
    out.order.clear();
    if (!o.sort.empty()) {
        sort_order(d, o.sort.front(), out.order);
    } else {
        for (int k = 1; k <= out.solutions; ++k) out.order.push_back(k);
    }
    if (out.every) {
        for (int k : out.order) {
            if (auto span = rate_solution(out.rated.emplace_back(d), k))
                return refusal(std::move(*span), kName);
        }
        return out;
    }
    if (out.solutions == 0) {
        for (const Document& doc : o.documents) {
            tell(io,
                 fill(tx_utf8(Text::cli_size_no_drawing),
                      {doc.file, std::string(tx_utf8(*doc.writer->document))}),
                 o.line);
        }
    }
    if (out.solutions == 0 || !chosen) return out;
    return rate_chosen(out, *chosen, o, io);
}

void declare(Subcommand& sub, Options& o) {
    declare_drive(
        sub, o, [](const Writer& w) { return w.size != nullptr; }, &Writer::help_size);
    sub.flag("--why", o.why, std::string(tx_utf8(Text::cli_size_why_help)));
    sub.option("--choose", o.choose, std::string(tx_utf8(Text::cli_size_choose_help)), "K|all");
    declare_drive_options(sub, Task::Size);
}

std::string footer() {
    return input_table(Task::Size) + std::string(tx_utf8(Text::cli_size_footer));
}

std::optional<Refusal> operands(Subcommand& sub, Options& o,
                                const std::vector<std::string>& words) {
    o.chose = sub.count("--choose") > 0;
    return take_inputs(sub, o, words, Task::Size);
}

int run(Options& o, const Streams& io) {
    return run_drive(Task::Size, size, kName, o, io);
}

}  // namespace

extern const Command kSizeCommand{kName,     Text::cli_command_size, declare, footer, operands, run,
                                  Task::Size};

}  // namespace teklor::cli
