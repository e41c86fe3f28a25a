// The catalogue of inputs: every value the forms edit, by the design
// record's own field name, with its unit, its field's width, its range (the
// forms' own ranges), what it means and how its form shows it.  The forms
// build their fields from it and the command line reads it; the command line
// sets inputs by these names.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "console/texts.h"
#include "forms/ranges.h"
#include "model/design.h"

namespace teklor {

enum class Task { Check, Size };

// The input forms, in the order the flow shows them.
enum class Form { OperatingData, Materials, GearData, SizingLimits };

// How a field stands on its form.  The texts are the catalogue's, looked up
// in the run's language when the form is drawn.
struct OnForm {
    Form form;
    int16_t row;  // the row of the prompt
    Text prompt;  // a material choice: the caption before the table's names
    // A two-line choice: its first option, printed in the row above the
    // prompt; none otherwise.
    std::optional<Text> label = std::nullopt;
    // The hint line that restates the range: what is limited (none: no
    // hint line), its unit and the gap between the lower bound (with its
    // unit) and the first "≤".
    std::optional<Text> hint_name = std::nullopt;
    const char* hint_unit = "";
    const char* hint_gap = " ";
    // A hint worded apart from that pattern, made from the range.
    std::string (*hint_of)(Range r) = nullptr;
    // The panel of standard values shown while the field is edited: its
    // title (none: no panel) and its 1-based table.
    std::optional<Text> panel_title = std::nullopt;
    std::span<const float> (*panel_values)() = nullptr;
    // The value a sizing limit opens with while nothing has been entered (0).
    float start = 0;
};

struct InputField {
    const char* name;
    const char* unit;         // empty for a dimensionless value or a choice
    Text meaning;             // one line, in the run's language
    bool real;                // a numeric field; otherwise a choice field
    int16_t width;            // characters the form's field holds
    float Design::*number;    // the field when it is a single,
    int16_t Design::*choice;  // or when it is a 16-bit choice
    // The field's range with the values entered before it in d.
    Range (*range)(const Design& d);
    std::optional<Text> range_note;  // what the range depends on, if anything
    OnForm on_form;                  // for an optional input: none
    // An optional input, on no form: absent until given, and this flag of
    // the record says whether it is.  Null for the inputs of the forms.
    bool Design::*given = nullptr;

    float value(const Design& d) const;
    bool optional() const { return given != nullptr; }
    // The hint line of the field's form for the range it has with d; empty
    // when the form shows none.
    std::string hint(const Design& d) const;
};

// The inputs of a task in the order their forms edit them: operating data,
// materials, then the gear data (check) or the sizing limits (size); with
// the optional inputs after them (the bearing spans).
std::span<const InputField> inputs_of(Task task, bool with_optional = false);

// The inputs one form edits, in its order.  The materials form edits the
// task besides, which the command line takes as its command.
std::span<const InputField> inputs_of(Form form);

// The start values of a task: the record's defaults, the task, and for a
// sizing the limits form's start values.
void start_values(Design& d, Task task);

}  // namespace teklor
