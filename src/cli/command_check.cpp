// teklor check: one drive checked as the check task rates it.

#include "cli/document_options.h"
#include "cli/drive_command.h"
#include "cli/help.h"
#include "console/texts.h"
#include "rating/rating.h"

namespace teklor::cli {

namespace {

constexpr const char* kName = "check";

Outcome check(Options& o, const Streams& io) {
    CheckOutcome out;
    Design& d = out.design;
    if (auto fault = set_inputs(d, Task::Check, o, io)) return refusal(std::move(*fault), kName);
    if (auto refusal = read_document_info(o, out.documents)) return *refusal;

    out.stop = check_stop(d);
    if (is_fault(out.stop)) return out;  // computed nothing
    if (auto fault = span_refusal(d)) return refusal(std::move(*fault), kName);
    if (out.stop == CheckStop::Ratio) {
        // The whole geometry, though the ratio test stops the check.
        calc_chord(d);
        calc_shown_values(d);
    } else {
        rate_drive(d);
        out.rated = d.thermal_valid ? Rated::All : Rated::Thermal;
    }
    // The geometry stands even where the ratio test stops the check.
    if (auto refusal = write_documents(o, out, io)) return *refusal;
    return out;
}

void declare(Subcommand& sub, Options& o) {
    declare_drive(
        sub, o, [](const Writer& w) { return w.check != nullptr; }, &Writer::help);
}

std::string footer() {
    return input_table(Task::Check) + fill(tx_utf8(Text::cli_check_footer), {factor_count_words()});
}

std::optional<Refusal> operands(Subcommand& sub, Options& o,
                                const std::vector<std::string>& words) {
    return take_inputs(sub, o, words, Task::Check);
}

int run(Options& o, const Streams& io) {
    return run_drive(Task::Check, check, kName, o, io);
}

}  // namespace

extern const Command kCheckCommand{
    kName, Text::cli_command_check, declare, footer, operands, run, Task::Check};

}  // namespace teklor::cli
