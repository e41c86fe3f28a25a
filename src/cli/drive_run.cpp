// Drives read from standard input, one per line, each printed as it comes.
#include <cstring>
#include <new>
#include <string>
#include <system_error>

#include "cli/drive_command.h"
#include "cli/drive_lines.h"
#include "cli/drive_options.h"
#include "cli/exit_status.h"
#include "console/texts.h"

namespace teklor::cli {

namespace {

// A line longer than the reading takes: refused with its first bytes only.
Refusal too_long(const DriveLine& l) {
    return Refusal{Code::LineTooLong,
                   fill(tx_utf8(Text::cli_line_too_long), {std::to_string(kLineLimit), l.start})};
}

// The line as the output names it before its drive: the user's bytes
// escaped as in a message, so that no control reaches the output as it was
// given.
DriveHead head_of(const DriveLine& l) {
    DriveHead head{l.number, {}, l.too_long, escaped(l.start)};
    for (const std::string& word : l.words) head.words.push_back(escaped(word));
    return head;
}

}  // namespace

int run_lines(Task task, DriveCommand command, const char* name, const Options& o,
              const Streams& io) {
    const Writer& w = *o.writer;
    const RunStart start{task, o.chose && o.choose == "all", o.chose && o.choose != "all"};
    if (w.head != nullptr) w.head(io.out, start);
    const Streams quiet{io.out, io.err, false, io.in, io.notes};
    RunStatus status;
    DriveLines lines(*io.in);
    bool first = true;
    try {
        // Nothing more is computed once the output has failed: the run has
        // failed, and the end of the command line says why.
        for (DriveLine l; io.out && lines.next(l);) {
            if (w.drive_head != nullptr) w.drive_head(io.out, head_of(l), first);
            first = false;
            // The outcome made where it stays: a drive's record is some
            // kilobytes, copied once more by an assignment.
            Outcome r = [&]() -> Outcome {
                if (l.too_long) return too_long(l);
                Options one = o;
                one.assignments = std::move(l.words);
                one.line = l.number;
                if (auto fault = read_drive_options(one.assignments, one, task)) {
                    return refusal(std::move(*fault), name);
                }
                return command(one, quiet);
            }();
            if (auto* refusal = std::get_if<Refusal>(&r); refusal && w.bad_line != nullptr) {
                // In the output as on standard error: the user's bytes escaped.
                w.bad_line(io.out, start,
                           BadLine{l.number, refusal->code, escaped(refusal->message)});
                status.add(kUsage);
                continue;
            }
            status.add(finish(r, w, io, l.number));
        }
    } catch (const std::system_error& e) {
        // Standard input that cannot be read (a directory, a closed
        // descriptor, a failing device) is no end of the input.
        return refuse(io, {Code::StdinUnreadable, fill(tx_utf8(Text::cli_stdin_unreadable),
                                                       {std::strerror(e.code().value())})});
    } catch (const std::bad_alloc&) {
        return refuse(io, {Code::StdinUnreadable,
                           fill(tx_utf8(Text::cli_stdin_unreadable), {std::strerror(ENOMEM)})});
    }
    return status.status();
}

}  // namespace teklor::cli
