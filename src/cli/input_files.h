// Inputs given in files: @FILE among the NAME=VALUE words of a command.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace teklor::cli {

// Replaces every @FILE word by the NAME=VALUE words the file holds (on any
// number of lines, "#" to the end of a line a comment), in order.  A name
// given again from another place (a file, then the command line) takes the
// later value; twice in the same place it stays twice, for the input check
// to refuse.  The message of a file that cannot be read, or nothing.
std::optional<std::string> expand_inputs(std::vector<std::string>& assignments);

}  // namespace teklor::cli
