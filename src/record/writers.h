// The machine-readable formats of a command's outcome on standard output:
// JSON and CSV, each entry of the command line's table of output formats
// (cli/writers.h) pointing here.
#pragma once

#include <ostream>

#include "record/outcome.h"

namespace teklor::cli {

// One JSON object per drive keyed by the record's field names (json.cpp).
void write_check_json(std::ostream& out, const CheckOutcome& o);
void write_size_json(std::ostream& out, const SizeOutcome& o);
void write_bad_line_json(std::ostream& out, const RunStart& start, const BadLine& b);

// A header of field names and a row per drive or solution (csv_writer.cpp).
void write_csv_head(std::ostream& out, const RunStart& start);
void write_check_csv(std::ostream& out, const CheckOutcome& o);
void write_size_csv(std::ostream& out, const SizeOutcome& o);
void write_bad_line_csv(std::ostream& out, const RunStart& start, const BadLine& b);

}  // namespace teklor::cli
