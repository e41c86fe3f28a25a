// What a command computed, before anything is printed: the value a writer
// of the output formats turns into text, JSON or another form.  A command
// decides everything of engineering; a writer only formats its outcome.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "drawing/sheet.h"
#include "forms/inputs.h"
#include "frame/report_format.h"
#include "model/design.h"
#include "rating/rating.h"
#include "record/codes.h"
#include "record/line_number.h"

namespace teklor::cli {

// How far a check got: the ratings run in order and stop where the check
// stops.
enum class Rated {
    Nothing,  // the ratio test stopped the check
    Thermal,  // the heat balance did not settle: geometry and thermal results only
    All,
};

// What the documents of a drive (drawing, DXF, record) show besides the
// design record: the sheet's title, number and date, the hand of thread,
// and the names of the inputs the user gave.
struct DocumentInfo {
    SheetInfo sheet;
    std::vector<std::string> given;
};

// A check: the drive as far as it was rated.  A stop for data no rating is
// defined for is an outcome too: the machine-readable writers record it.
struct CheckOutcome {
    Design design;
    Rated rated = Rated::Nothing;
    CheckStop stop = CheckStop::None;  // Ratio when the ratio test stopped it
    LineNumber line = 0;               // of standard input (-), 0 for the command line
    DocumentInfo documents;
};

// A sizing: the record after the search (its solution table, tally and
// nearest miss), and with a solution chosen that solution loaded and rated.
struct SizeOutcome {
    Design design;
    int solutions = 0;  // rows of the solution table
    int chosen = 0;     // the solution shown, 0 for the list
    bool why = false;   // the rejections per centre distance were asked for
    // Operating data or materials no rating is defined for: no search ran.
    CheckStop stop = CheckStop::None;
    // --choose all: every solution of the table rated as choosing it would
    // rate it, in the order listed.
    bool every = false;
    bool one = false;  // --choose K was asked for (whether or not there are solutions)
    std::vector<Design> rated;
    // The table's solution numbers in the order listed (--sort), the
    // table's own order by default; --choose K takes the K-th of them.
    std::vector<int> order;
    LineNumber line = 0;  // of standard input (-), 0 for the command line
    DocumentInfo documents;
};

// What a run over the drives of standard input prints before the first.
struct RunStart {
    Task task = Task::Check;
    bool every = false;  // size --choose all
    bool one = false;    // size --choose K
};

// A line of standard input that holds no drive that can be read: its
// number, the code of its refusal and the message.
struct BadLine {
    LineNumber line = 0;
    Code code;
    std::string message;
};

// A drive read from standard input as the text output names it before its
// outcome: the number of its line and its words, the user's bytes escaped
// as in a message; a line too long has no words, only its first bytes.
struct DriveHead {
    LineNumber line = 0;
    std::vector<std::string> words;
    bool too_long = false;
    std::string start;
};

// A report file being read back: the writer takes its text line by line
// from the reader, which tells afterwards whether the bytes were a report
// to their end.
struct ReportOutcome {
    std::string path;  // as given, for messages
    std::shared_ptr<report_format::ReportReader> reader;
    // A file cut short: the reader gives its complete lines, then this
    // says what was damaged (the reason, and the lines given).
    std::string damaged;
    std::size_t whole_lines = 0;
};

}  // namespace teklor::cli
