// The inputs the command line sets by name (the design record's own field
// names), each read and range-checked as its form field reads and checks a
// typed value.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "forms/inputs.h"
#include "model/design.h"
#include "record/codes.h"

namespace teklor::cli {

// Sets the inputs named in NAME=VALUE assignments, in the order of the
// forms, each value read as its field reads the same typed characters.
// Unless unchecked, a value outside its field's range is refused, and so is
// an input left at its start value that the values entered before it put
// out of range, as the form would refuse it confirmed unchanged.  Ends with
// the cooling factor set from the cooling choice, as the operating data form
// ends.  Returns the first fault (its code and one-line message, without
// the program's name), or nothing.  A value that the field reads as another
// number than the one typed adds a line to notes (when given), naming both.
std::optional<Fault> apply_inputs(Design& d, Task task, const std::vector<std::string>& assignments,
                                  bool unchecked, std::vector<std::string>* notes = nullptr);

// Whether a value is written as an input's real number is: an optional
// sign, digits with at most one point, an optional exponent E with an
// optional sign and digits; nothing else (no blank, no hexadecimal).
bool written_as_number(const std::string& v);

// The units a number may carry after it, by the unit of the input, one
// line each ("  1/s: /s 1/s rpm /min 1/min").
std::string units_taken();

}  // namespace teklor::cli
