// The command line: `teklor check`, `teklor size` and `teklor report`, with
// --help and --version.  Without arguments the program runs full-screen
// instead; the entry point decides.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "model/design.h"
#include "record/line_number.h"

namespace teklor::cli {

// The notes of one run on standard error (a unit converted, a value read
// as another number): each text once, however many drives of a stream give
// it; none at all with --quiet.  Refusals are no notes and always show.
struct Notes {
    bool quiet = false;
    std::set<std::string> told;
};

struct Streams {
    std::ostream& out;           // results: text for people or JSON
    std::ostream& err;           // messages, and progress while a search runs
    bool progress;               // err is a terminal: show the search's progress
    std::istream* in = nullptr;  // drives for `-` (standard input); null: none
    Notes* notes = nullptr;      // the run's notes told; null: every note shows
};

// Runs the command given by args (the program's arguments without its
// name) and returns the exit status: 0 for a drive that passes or a sizing
// with solutions, 1 for one that does not or none, 2 for a usage or input
// error (its message on err) or an exception (caught here, its text on err).
int run_command_line(const std::vector<std::string>& args, const Streams& io);

// The same on the process's standard output and error.  Standard output is
// flushed and closed before this returns; a write or the close that fails
// gives one line on standard error with the system's reason, and status 2.
int run_on_standard_streams(const std::vector<std::string>& args);

// Arguments that start the interactive program with an efficiency relation:
// --efficiency NAME (or --efficiency=NAME) and nothing else.  None for any
// other arguments (a command line); the message in error for a name that
// is no relation's.
struct InteractiveStart {
    Efficiency efficiency = Efficiency::Classical;
    std::string error;
};
std::optional<InteractiveStart> interactive_start(const std::vector<std::string>& args);

}  // namespace teklor::cli
