// The catalogue of inputs: every value the forms edit, by the design
// record's own field name, with its unit, its field's width, its range (the
// forms' own ranges) and what it means.  The forms and the command line
// read it; the command line sets inputs by these names.
#pragma once

#include <cstdint>
#include <span>

#include "forms/ranges.h"
#include "model/design.h"

namespace teklor {

enum class Task { Check, Size };

struct InputField {
    const char* name;
    const char* unit;         // empty for a dimensionless value or a choice
    const char* meaning;      // one line, in Hungarian
    bool real;                // a numeric field; otherwise a choice field
    int16_t width;            // characters the form's field holds
    float Design::*number;    // the field when it is a single,
    int16_t Design::*choice;  // or when it is a 16-bit choice
    // The field's range with the values entered before it in d.
    Range (*range)(const Design& d);
    const char* range_note;  // what the range depends on; may be empty

    float value(const Design& d) const;
};

// The inputs of a task in the order their forms edit them: operating data,
// materials, then the gear data (check) or the sizing limits (size).
std::span<const InputField> inputs_of(Task task);

// The start values of a task: the record's defaults, the task, and for a
// sizing the limits form's start values.
void start_values(Design& d, Task task);

}  // namespace teklor
