// The inputs the command line sets by name (the design record's own field
// names), each read and range-checked as its form field reads and checks a
// typed value.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "forms/ranges.h"
#include "model/design.h"

namespace teklor::cli {

enum class Task { Check, Size };

struct InputField {
    const char* name;
    const char* unit;         // empty for a dimensionless value or a choice
    const char* meaning;      // shown by --help
    bool real;                // a numeric field; otherwise a choice field
    int16_t width;            // characters the form's field holds
    float Design::*number;    // the field when it is a single,
    int16_t Design::*choice;  // or when it is a 16-bit choice
    // The field's range with the values entered before it in d.
    Range (*range)(const Design& d);
    const char* range_note;  // what the range depends on, for --help; may be empty

    float value(const Design& d) const;
};

// The inputs of a task in the order their forms edit them: operating data,
// materials, then the gear data (check) or the sizing limits (size).
std::span<const InputField> inputs_of(Task task);

// The start values of a task: the record's defaults, the task, and for a
// sizing the limits form's start values.
void start_values(Design& d, Task task);

// Sets the inputs named in NAME=VALUE assignments, in the order of the
// forms, each value read as its field reads the same typed characters.
// Unless unchecked, a value outside its field's range is refused, and so is
// an input left at its start value that the values entered before it put
// out of range, as the form would refuse it confirmed unchanged.  Ends with
// the cooling factor set from the cooling choice, as the operating data form
// ends.  Returns the one-line message of the first fault (without the
// program's name), or nothing.
std::optional<std::string> apply_inputs(Design& d, Task task,
                                        const std::vector<std::string>& assignments,
                                        bool unchecked);

// A number as the screen writes it without a format, without the blank
// that stands for the sign of a positive value.
std::string plain_number(float v);

}  // namespace teklor::cli
