// The report file `teklor report` reads back.
#pragma once

#include <string>

#include "cli/commands.h"

namespace teklor::cli {

// The report at path ("-" for standard input) ready for the writer, or the
// refusal of what is not a report that can be read.  A regular file is read
// through once first, so that nothing is printed of one that is not a
// report to its end; standard input that is a pipe or a terminal can be
// read once only, and a fault found late ends the output there.
Outcome read_report(const std::string& path);

}  // namespace teklor::cli
