// The documents of a command's outcome, each written to a file its option
// names; entries of the command line's table of output formats
// (cli/writers.h) point here.
#pragma once

#include <ostream>

#include "record/outcome.h"

namespace teklor::cli {

// The documents of a drive (writers.cpp): the dimensioned drawing as
// SVG, its two views as DXF for CAD, the calculation record as HTML.
void write_check_svg(std::ostream& out, const CheckOutcome& o);
void write_size_svg(std::ostream& out, const SizeOutcome& o);
void write_check_dxf(std::ostream& out, const CheckOutcome& o);
void write_size_dxf(std::ostream& out, const SizeOutcome& o);
void write_check_html(std::ostream& out, const CheckOutcome& o);
void write_size_html(std::ostream& out, const SizeOutcome& o);

}  // namespace teklor::cli
