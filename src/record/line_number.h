// The number of a line of standard input that a record or a message is
// about.
#pragma once

#include <cstdint>

namespace teklor::cli {

// The number of a line of standard input (-), from 1; 0 for the command
// line.  64 bits, so that a stream of any length counts right.
using LineNumber = std::int64_t;

}  // namespace teklor::cli
