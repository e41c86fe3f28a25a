// The help of the command line: the tables of the inputs in a command's
// help, the version lines, the columns of its text (cli.cpp gives CLI11's
// help the run's language).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "forms/inputs.h"

#ifndef TEKLOR_VERSION
#define TEKLOR_VERSION "0"
#endif

namespace teklor::cli {

// What the program says of itself at the top of its help.
std::string program_description();

// The columns a UTF-8 text takes on a terminal, and the text padded with
// blanks to width columns.
size_t text_columns(std::string_view s);
std::string padded(std::string s, size_t width);

// The lines of --version.
std::string version_text();

// The inputs of a task, with their units, ranges (as the start values put
// them) and start values, and the names behind the choices: the table in
// check and size --help.
std::string input_table(Task task);

// The number of safety factors in words, with its article: "a négy".
std::string factor_count_words();

}  // namespace teklor::cli
