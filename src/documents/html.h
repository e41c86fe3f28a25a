// The calculation record of a rated drive as one self-contained HTML5
// document (UTF-8, no outside file, no script), to be read on screen and
// printed on A4: title block, inputs, the ratio deviation, the safety
// factors against their limits, the signature block, the results grouped as
// the result screens group them (record_rows.h), the basis of the
// calculation and the drawing on a page of its own at full size.
#pragma once

#include <string>
#include <vector>

#include "drawing/sheet.h"
#include "forms/inputs.h"
#include "record/json.h"
#include "record/outcome.h"

namespace teklor::cli {

// Where the record's inputs came from.
struct RecordSource {
    Task task = Task::Check;
    std::vector<std::string> given;  // names of the inputs the user gave
    int chosen = 0;                  // a sizing: the solution shown
};

// The record of the check in o (for a sizing: the chosen solution rated),
// with the inputs of its task as the JSON's inputs object holds them (for a
// sizing, the sizing's).  Every text the user gave is escaped.
std::string calculation_record_html(const CheckOutcome& o, const Json& inputs,
                                    const SheetInfo& info, const RecordSource& source);

}  // namespace teklor::cli
