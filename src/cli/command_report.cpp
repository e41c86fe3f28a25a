// teklor report: the report file read back as UTF-8 text.

#include "cli/commands.h"
#include "cli/report_input.h"
#include "console/texts.h"

namespace teklor::cli {

namespace {

constexpr const char* kName = "report";

void declare(Subcommand& sub, Options& o) {
    sub.allow_extras();
    add_formats(sub, o, false, [](const Writer& w) { return w.report != nullptr; });
    sub.option(std::string(tx_utf8(Text::cli_report_file_name)), o.file,
               std::string(tx_utf8(Text::cli_report_file)),
               std::string(tx_utf8(Text::cli_file_value)));
}

std::string footer() {
    return std::string(tx_utf8(Text::cli_report_footer));
}

// The file named after "--", unless one was named before it.
std::optional<Refusal> operands(Subcommand& sub, Options& o,
                                const std::vector<std::string>& words) {
    if (words.empty()) return std::nullopt;
    const bool named = sub.count(std::string(tx_utf8(Text::cli_report_file_name))) > 0;
    if (named || words.size() > 1) {
        return Refusal{Code::ExtraArgument,
                       fill(tx_utf8(Text::cli_extra_argument), {words[named ? 0 : 1]}), kName};
    }
    o.file = words.front();
    return std::nullopt;
}

int run(Options& o, const Streams& io) {
    Outcome r = read_report(o.file);
    return finish(r, *o.writer, io);
}

}  // namespace

extern const Command kReportCommand{
    kName, Text::cli_command_report, declare, footer, operands, run, std::nullopt};

}  // namespace teklor::cli
