// The end of every command: its outcome printed by the chosen writer, a
// stop or a refusal said on standard error, and the exit status.
#include <string>
#include <type_traits>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "console/texts.h"
#include "rating/rating.h"
#include "screens/check_screens.h"

namespace teklor::cli {

namespace {

// A check that cannot be computed: its line, and why when the data say so.
std::string stop_message(const Design& d, CheckStop stop) {
    const std::string why = check_stop_reason(d, stop);
    return check_stop_text(d, stop) + (why.empty() ? "" : " " + why);
}

int status_of(const CheckOutcome& o) {
    if (is_fault(o.stop)) return kUsage;
    const Design& d = o.design;
    return o.rated == Rated::All && all_factors_pass(d) ? kPass : kFail;
}

int status_of(const SizeOutcome& o) {
    if (o.stop != CheckStop::None) return kUsage;
    return o.solutions > 0 ? kPass : kFail;
}

int status_of(const ReportOutcome&) {
    return kPass;
}

// Whether an outcome stopped for data no rating is defined for, and its
// refusal, made only where it is said: a stream of drives that records
// its stops has no use for its message.
bool stopped(const CheckOutcome& o) {
    return is_fault(o.stop);
}
bool stopped(const SizeOutcome& o) {
    return o.stop != CheckStop::None;
}
template <class O>
Refusal outcome_stop(const O& o) {
    return Refusal{stop_code(o.design, o.stop), stop_message(o.design, o.stop)};
}

}  // namespace

bool is_fault(CheckStop stop) {
    return stop != CheckStop::None && stop != CheckStop::Ratio;
}

int finish(Outcome& outcome, const Writer& writer, const Streams& io, LineNumber line) {
    return std::visit(
        [&](auto& o) -> int {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, Refusal>) {
                return refuse(io, o, line);
            } else {
                if constexpr (!std::is_same_v<T, ReportOutcome>) {
                    o.line = line;
                    if (stopped(o)) {
                        // Recorded where the format records it; said on
                        // standard error where it is not, and for one drive
                        // in any case.
                        if (!writer.records_stops) return refuse(io, outcome_stop(o), line);
                        if (line == 0) refuse(io, outcome_stop(o));
                    }
                }
                if constexpr (std::is_same_v<T, CheckOutcome>) writer.check(io.out, o);
                if constexpr (std::is_same_v<T, SizeOutcome>) writer.size(io.out, o);
                if constexpr (std::is_same_v<T, ReportOutcome>) {
                    writer.report(io.out, o);
                    if (!o.damaged.empty()) {
                        return refuse(io,
                                      {Code::ReportCutShort,
                                       fill(tx_utf8(Text::cli_report_cut_short),
                                            {o.path, o.damaged, std::to_string(o.whole_lines)})});
                    }
                    if (const auto& fault = o.reader->fault()) {
                        return refuse(io, {Code::NotAReport, fill(tx_utf8(Text::cli_not_a_report),
                                                                  {o.path, *fault})});
                    }
                }
                return status_of(o);
            }
        },
        outcome);
}

}  // namespace teklor::cli
