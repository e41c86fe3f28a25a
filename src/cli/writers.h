// The output formats of the command line, one entry each in kWriters: the
// option that asks for it and, for each command's outcome, the function that
// prints it (null where the format does not apply to the command, which
// then has no such option).  A format without an option is the default.
//
// A format is written either to standard output (--json: a flag, one such
// format at a time) or to a file its option names (--svg FILE: any of them
// beside the one on standard output, each of one drive: the drive checked
// or the solution chosen).
#pragma once

#include <ostream>

#include "cli/named_inputs.h"
#include "console/texts.h"
#include "documents/text_writer.h"
#include "documents/writers.h"
#include "record/outcome.h"
#include "record/writers.h"

namespace teklor::cli {

struct Writer {
    const char* option;                       // e.g. "--json"; empty for the default format
    std::optional<Text> help = std::nullopt;  // the option's line in --help
    // Written to the file the option names (its value in --help), not to
    // standard output; help_size is the option's line in size --help.
    std::optional<Text> file_value = std::nullopt;
    std::optional<Text> help_size = std::nullopt;
    // A file format's document as messages name it ("the drawing"), and the
    // words that ask for a solution for it ("for the drawing").
    std::optional<Text> document = std::nullopt;
    std::optional<Text> for_document = std::nullopt;
    void (*check)(std::ostream& out, const CheckOutcome& o) = nullptr;
    void (*size)(std::ostream& out, const SizeOutcome& o) = nullptr;
    void (*report)(std::ostream& out, const ReportOutcome& o) = nullptr;
    // For drives read from standard input: what comes before the first
    // (may be null), what comes before each (may be null), and a line that
    // holds no drive (null: its message goes to standard error).
    void (*head)(std::ostream& out, const RunStart& start) = nullptr;
    void (*drive_head)(std::ostream& out, const DriveHead& head, bool first) = nullptr;
    void (*bad_line)(std::ostream& out, const RunStart& start, const BadLine& b) = nullptr;
    // The format records a drive no rating is defined for as an outcome
    // (its message also goes to standard error for one drive); otherwise it
    // is refused with the message alone.
    bool records_stops = false;

    bool to_file() const { return file_value.has_value(); }
};

// The first entry is the default format.
inline constexpr Writer kWriters[] = {
    {.option = "",
     .check = write_check_text,
     .size = write_size_text,
     .report = write_report_text,
     .drive_head = write_drive_head_text},
    {.option = "--json",
     .help = Text::cli_writer_json,
     .check = write_check_json,
     .size = write_size_json,
     .bad_line = write_bad_line_json,
     .records_stops = true},
    {.option = "--csv",
     .help = Text::cli_writer_csv,
     .check = write_check_csv,
     .size = write_size_csv,
     .head = write_csv_head,
     .bad_line = write_bad_line_csv,
     .records_stops = true},
    {.option = "--svg",
     .help = Text::cli_writer_svg,
     .file_value = Text::cli_file_value,
     .help_size = Text::cli_writer_svg_size,
     .document = Text::cli_document_svg,
     .for_document = Text::cli_for_document_svg,
     .check = write_check_svg,
     .size = write_size_svg},
    {.option = "--dxf",
     .help = Text::cli_writer_dxf,
     .file_value = Text::cli_file_value,
     .help_size = Text::cli_writer_dxf_size,
     .document = Text::cli_document_dxf,
     .for_document = Text::cli_for_document_dxf,
     .check = write_check_dxf,
     .size = write_size_dxf},
    {.option = "--html",
     .help = Text::cli_writer_html,
     .file_value = Text::cli_file_value,
     .help_size = Text::cli_writer_html_size,
     .document = Text::cli_document_html,
     .for_document = Text::cli_for_document_html,
     .check = write_check_html,
     .size = write_size_html},
};

}  // namespace teklor::cli
