// Inputs given in files: @FILE among the NAME=VALUE words of a command.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "record/codes.h"

namespace teklor::cli {

// The largest @FILE read, in bytes: a file of inputs holds some hundred.
inline constexpr std::size_t kInputFileLimit = 4 * 1024 * 1024;

// Replaces every @FILE word by the NAME=VALUE words the file holds (on any
// number of lines, "#" to the end of a line a comment), in order.  A name
// given again from another place (a file, then the command line) takes the
// later value; twice in the same place it stays twice, for the input check
// to refuse.  Only a regular file of at most kInputFileLimit bytes is read;
// a leading UTF-8 byte-order mark is skipped.  The message of a file that
// cannot be read, or nothing.
//
// The words of an @FILE stand for arguments where the @FILE stands: the
// first options_end words of assignments stood before "--", and the words
// of a file among those pass through take_options first, which takes the
// options they hold out of them (an option and its value in the one file).
// A file after "--" holds inputs alone, as every word there is an input.
using FileOptions = std::function<std::optional<Fault>(std::vector<std::string>& words)>;
std::optional<Fault> expand_inputs(std::vector<std::string>& assignments,
                                   std::size_t options_end = 0,
                                   const FileOptions& take_options = {});

}  // namespace teklor::cli
