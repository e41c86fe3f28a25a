// The output formats of the command line, one entry each in kWriters: the
// option that asks for it and, for each command's outcome, the function that
// prints it (null where the format does not apply to the command, which
// then has no such option).  A format without an option is the default.
#pragma once

#include <ostream>

#include "cli/cli_outcome.h"

namespace teklor::cli {

struct Writer {
    const char* option;  // e.g. "--json"; empty for the default format
    const char* help;    // the option's line in --help
    void (*check)(std::ostream& out, const CheckOutcome& o);
    void (*size)(std::ostream& out, const SizeOutcome& o);
    void (*report)(std::ostream& out, const ReportOutcome& o);
};

// Text for people: the screens' rows as P copies them (cli_text.cpp).
void write_check_text(std::ostream& out, const CheckOutcome& o);
void write_size_text(std::ostream& out, const SizeOutcome& o);
void write_report_text(std::ostream& out, const ReportOutcome& o);

// One JSON object keyed by the record's field names (cli_json.cpp).
void write_check_json(std::ostream& out, const CheckOutcome& o);
void write_size_json(std::ostream& out, const SizeOutcome& o);

// The first entry is the default format.
inline constexpr Writer kWriters[] = {
    {"", "", write_check_text, write_size_text, write_report_text},
    {"--json", "egy JSON objektum a szöveg helyett", write_check_json, write_size_json, nullptr},
};

}  // namespace teklor::cli
