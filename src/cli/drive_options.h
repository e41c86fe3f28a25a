// The options a drive's own words may carry: given on the command line of
// check or size before "--", in an @FILE that stands there, or among the
// inputs of a line of standard input ("-").  One table holds them and one
// parser reads them in each place, so that an option is read alike
// wherever it is given, and a new one is its entry.  After "--" every word
// is an input.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "console/texts.h"
#include "forms/inputs.h"
#include "model/verdicts.h"
#include "record/requirements.h"

namespace teklor::cli {

struct DriveOption {
    const char* name;                           // "--min"
    std::optional<Task> only;                   // the one command's task that takes it, or both
    bool repeats;                               // given again, another value; else refused by name
    std::vector<std::string> Options::*values;  // each value given, in order
    std::string (*value_name)();                // as the help and a refusal name it
    std::string (*help)();
};

// Every drive option, in the order of the help.
std::span<const DriveOption> drive_options();

// Declares for the help the drive options whose only is that task (nullopt:
// those both commands take), in the table's order.  The command line's
// library never parses them: read_drive_options takes them first.
void declare_drive_options(Subcommand& sub, std::optional<Task> only);

// Takes the drive options of the command of that task out of words into
// o, the words left in their order: NAME VALUE (the next word, whatever it
// is) or NAME=VALUE.  An option given without a value or with an empty
// one, an option given once given again (o holding a value already: from
// the command line, for a line of standard input), and an option of the
// other command are refused by name.  Nothing here reads a value: the
// command does, for each drive.
std::optional<Fault> read_drive_options(std::vector<std::string>& words, Options& o, Task task);

// The factors --min takes a minimum for: the safety factors by their keys,
// then the fields of the requirements that are minima (S_agma).
std::vector<std::string> minimum_keys();

// The value of --sort as the help and a refusal name it.
std::string sort_value_name();

}  // namespace teklor::cli
