// What the commands of one drive, check and size, share: the inputs as
// NAME=VALUE words, @FILE and "-" (a drive per line of standard input), the
// output formats and --unchecked.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"

namespace teklor::cli {

// The outcome of a command for one drive, its inputs in o, the drive
// options given with them taken out already (read_drive_options).
using DriveCommand = Outcome (*)(Options& o, const Streams& io);

// Declares the inputs and the options both commands take, each output
// format the command writes as writes tells; help_file picks the help line
// of the file formats.
void declare_drive(Subcommand& sub, Options& o, bool (*writes)(const Writer&),
                   std::optional<Text> Writer::*help_file);

// The words after "--" as inputs, then @FILE expanded: the drive options of
// the task's command that a file before "--" holds taken into o.
std::optional<Refusal> take_inputs(Subcommand& sub, Options& o,
                                   const std::vector<std::string>& words, Task task);

// The command for its inputs, or with "-" for every drive of standard
// input; the exit status.
int run_drive(Task task, DriveCommand command, const char* name, Options& o, const Streams& io);

// The names of the efficiency relations, as --efficiency takes them.
std::string efficiency_list();

// The inputs of a task from the command line; the first fault's message.
// A value the field reads differently from what was typed is named on err.
std::optional<Fault> set_inputs(Design& d, Task task, const Options& o, const Streams& io);

// A bearing span given that the drive's geometry does not allow, named
// with the least span of its shaft (after the geometry).
std::optional<Fault> span_refusal(const Design& d);
// The same for a span that is not positive, which no geometry allows
// (before the geometry).
std::optional<Fault> unusable_span_refusal(const Design& d);

// The command once for every drive of standard input, each computed as the
// command line with the line's words would compute it (from fresh start
// values, the drive options among the words added to the command line's),
// printed as it comes; the exit status over them all.  name is the
// command's, for the pointer to its help.
int run_lines(Task task, DriveCommand command, const char* name, const Options& o,
              const Streams& io);

}  // namespace teklor::cli
