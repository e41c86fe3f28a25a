// The output formats of the command line, one entry each in kWriters: the
// option that asks for it and, for each command's outcome, the function that
// prints it (null where the format does not apply to the command, which
// then has no such option).  A format without an option is the default.
#pragma once

#include <ostream>

#include "cli/cli_inputs.h"
#include "cli/cli_outcome.h"

namespace teklor::cli {

// What a run over the drives of standard input prints before the first.
struct RunStart {
    Task task = Task::Check;
    bool every = false;  // size --choose all
};

struct Writer {
    const char* option;  // e.g. "--json"; empty for the default format
    const char* help;    // the option's line in --help
    void (*check)(std::ostream& out, const CheckOutcome& o);
    void (*size)(std::ostream& out, const SizeOutcome& o);
    void (*report)(std::ostream& out, const ReportOutcome& o);
    // For drives read from standard input: what comes before the first
    // (may be null), and a line that holds no drive (null: its message goes
    // to standard error).
    void (*head)(std::ostream& out, const RunStart& start);
    void (*bad_line)(std::ostream& out, const RunStart& start, const BadLine& b);
    // The format records a drive no rating is defined for as an outcome
    // (its message also goes to standard error for one drive); otherwise it
    // is refused with the message alone.
    bool records_stops;
};

// Text for people: the screens' rows as P copies them (cli_text.cpp).
void write_check_text(std::ostream& out, const CheckOutcome& o);
void write_size_text(std::ostream& out, const SizeOutcome& o);
void write_report_text(std::ostream& out, const ReportOutcome& o);

// One JSON object per drive keyed by the record's field names (cli_json.cpp).
void write_check_json(std::ostream& out, const CheckOutcome& o);
void write_size_json(std::ostream& out, const SizeOutcome& o);
void write_bad_line_json(std::ostream& out, const RunStart& start, const BadLine& b);

// A header of field names and a row per drive or solution (cli_csv.cpp).
void write_csv_head(std::ostream& out, const RunStart& start);
void write_check_csv(std::ostream& out, const CheckOutcome& o);
void write_size_csv(std::ostream& out, const SizeOutcome& o);
void write_bad_line_csv(std::ostream& out, const RunStart& start, const BadLine& b);

// The first entry is the default format.
inline constexpr Writer kWriters[] = {
    {"", "", write_check_text, write_size_text, write_report_text, nullptr, nullptr, false},
    {"--json", "egy JSON objektum a szöveg helyett (a - bemenettel soronként egy)",
     write_check_json, write_size_json, nullptr, nullptr, write_bad_line_json, true},
    {"--csv", "CSV táblázat: fejléc, majd hajtásonként (size: megoldásonként) egy sor",
     write_check_csv, write_size_csv, nullptr, write_csv_head, write_bad_line_csv, true},
};

}  // namespace teklor::cli
