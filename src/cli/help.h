// The help of the command line: CLI11's help in the run's language, the tables of
// the inputs in a command's help, the version lines.
#pragma once

#include <string>

#include "forms/inputs.h"

#ifndef TEKLOR_VERSION
#define TEKLOR_VERSION "0"
#endif

namespace CLI {
class App;
}

namespace teklor::cli {

// What the program says of itself at the top of its help.
std::string program_description();

// The program's help: Hungarian labels, the group of the options, --help
// and --version, the footer with the exit statuses and where to report a
// fault.
void program_help(CLI::App& app);

// A command's place in the program's help, and its --help in the group of
// its options.
void command_help(CLI::App& sub);

// The lines of --version.
std::string version_text();

// The inputs of a task, with their units, ranges (as the start values put
// them) and start values, and the names behind the choices: the table in
// check and size --help.
std::string input_table(Task task);

// The number of safety factors in words, with its article: "a négy".
std::string factor_count_words();

}  // namespace teklor::cli
