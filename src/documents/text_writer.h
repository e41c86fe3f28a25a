// The text output of a command's outcome on standard output, for people:
// the default entry of the command line's table of output formats
// (cli/writers.h) points here.
#pragma once

#include <ostream>

#include "record/outcome.h"

namespace teklor::cli {

// The screens' rows as P copies them (text_writer.cpp).
void write_check_text(std::ostream& out, const CheckOutcome& o);
void write_size_text(std::ostream& out, const SizeOutcome& o);
void write_report_text(std::ostream& out, const ReportOutcome& o);
// The line that names a drive read from standard input, before its outcome
// (first: the first drive, no empty line before it).
void write_drive_head_text(std::ostream& out, const DriveHead& head, bool first);

}  // namespace teklor::cli
