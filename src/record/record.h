// The record of a check or a sizing as scripts read it: one JSON object per
// drive, and the shape of that object (every property with its type, unit
// and meaning) from which its schema, its CSV columns and `teklor fields`
// come.  What was computed is present; what was not is absent, and the
// object says why.
#pragma once

#include "forms/inputs.h"
#include "model/design.h"
#include "model/result_fields.h"
#include "rating/rating.h"
#include "record/json.h"
#include "record/json_text.h"
#include "record/outcome.h"
#include "record/output_shape.h"

namespace teklor::cli {

// The version of the JSON formats, the same for both commands' outputs:
// raised whenever a key changes meaning or leaves.
inline constexpr int kFormatVersion = 1;

// The name of a command's JSON format ("teklor-check", "teklor-size").
const char* format_name(Task task);

// The shapes of the objects of `teklor check --json` and `teklor size --json`.
const Property& check_shape();
const Property& size_shape();

// The properties of a line of standard input that holds no drive, in the
// format of the command that read it: its number and the message.
std::vector<Property> bad_line_properties(Task task);

// The object of a check as far as it got: stopped by the input check or the
// ratio test, or rated (with the balance telling how far).  With its input
// line number first when it was read from standard input.
Json check_record(const CheckOutcome& o);
// The same object's text written by w without the tree (write_object).
void write_check_record(JsonText& w, const CheckOutcome& o);

// Whether the object of the check o holds the result field f: its rating
// reached, and for a field of an optional input that input given.
bool holds_result(const CheckOutcome& o, const ResultField& f);

// The object of a sizing: its inputs and either the reason it was refused
// or the search's solution table, tally and nearest miss, and the ratings of
// the solution chosen (or of every solution).
Json size_record(const SizeOutcome& o);
void write_size_record(JsonText& w, const SizeOutcome& o);

// The object of a line of standard input that holds no drive, read by the
// command of the task.
Json bad_line_record(const BadLine& b, Task task);
void write_bad_line_record(JsonText& w, const BadLine& b, Task task);

}  // namespace teklor::cli
