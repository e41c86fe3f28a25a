// Drives read from standard input, one per line, each printed as it comes.
#include "cli/drive_command.h"
#include "cli/drive_lines.h"
#include "cli/exit_status.h"

namespace teklor::cli {

int run_lines(Task task, DriveCommand command, const Options& o, const Streams& io) {
    const Writer& w = *o.writer;
    const RunStart start{task, o.chose && o.choose == "all"};
    if (w.head != nullptr) w.head(io.out, start);
    const Streams quiet{io.out, io.err, false, io.in};
    RunStatus status;
    DriveLines lines(*io.in);
    bool first = true;
    for (DriveLine l; lines.next(l);) {
        if (w.drive_head != nullptr) w.drive_head(io.out, l, first);
        first = false;
        Options one = o;
        one.assignments = std::move(l.words);
        one.line = l.number;
        Outcome r = command(one, quiet);
        if (auto* refusal = std::get_if<Refusal>(&r); refusal && w.bad_line != nullptr) {
            w.bad_line(io.out, start, BadLine{l.number, refusal->message});
            status.add(kUsage);
            continue;
        }
        status.add(finish(r, w, io, l.number));
    }
    return status.status();
}

}  // namespace teklor::cli
