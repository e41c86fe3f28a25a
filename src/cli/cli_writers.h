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

#include "cli/cli_inputs.h"
#include "cli/cli_outcome.h"
#include "cli/drive_lines.h"

namespace teklor::cli {

// What a run over the drives of standard input prints before the first.
struct RunStart {
    Task task = Task::Check;
    bool every = false;  // size --choose all
};

struct Writer {
    const char* option;  // e.g. "--json"; empty for the default format
    const char* help;    // the option's line in --help
    // Written to the file the option names (its value in --help), not to
    // standard output; help_size is the option's line in size --help.
    const char* file_value = nullptr;
    const char* help_size = nullptr;
    // A file format's document as messages name it ("a rajz"), and the
    // word that asks for a solution for it ("a rajzhoz").
    const char* document = nullptr;
    const char* for_document = nullptr;
    void (*check)(std::ostream& out, const CheckOutcome& o) = nullptr;
    void (*size)(std::ostream& out, const SizeOutcome& o) = nullptr;
    void (*report)(std::ostream& out, const ReportOutcome& o) = nullptr;
    // For drives read from standard input: what comes before the first
    // (may be null), what comes before each (may be null), and a line that
    // holds no drive (null: its message goes to standard error).
    void (*head)(std::ostream& out, const RunStart& start) = nullptr;
    void (*drive_head)(std::ostream& out, const DriveLine& line, bool first) = nullptr;
    void (*bad_line)(std::ostream& out, const RunStart& start, const BadLine& b) = nullptr;
    // The format records a drive no rating is defined for as an outcome
    // (its message also goes to standard error for one drive); otherwise it
    // is refused with the message alone.
    bool records_stops = false;

    bool to_file() const { return file_value != nullptr; }
};

// Text for people: the screens' rows as P copies them (cli_text.cpp).
void write_check_text(std::ostream& out, const CheckOutcome& o);
void write_size_text(std::ostream& out, const SizeOutcome& o);
void write_report_text(std::ostream& out, const ReportOutcome& o);
void write_drive_head_text(std::ostream& out, const DriveLine& line, bool first);

// One JSON object per drive keyed by the record's field names (cli_json.cpp).
void write_check_json(std::ostream& out, const CheckOutcome& o);
void write_size_json(std::ostream& out, const SizeOutcome& o);
void write_bad_line_json(std::ostream& out, const RunStart& start, const BadLine& b);

// A header of field names and a row per drive or solution (cli_csv.cpp).
void write_csv_head(std::ostream& out, const RunStart& start);
void write_check_csv(std::ostream& out, const CheckOutcome& o);
void write_size_csv(std::ostream& out, const SizeOutcome& o);
void write_bad_line_csv(std::ostream& out, const RunStart& start, const BadLine& b);

// The documents of a drive (cli_documents.cpp): the dimensioned drawing as
// SVG, its two views as DXF for CAD, the calculation record as HTML.
void write_check_svg(std::ostream& out, const CheckOutcome& o);
void write_size_svg(std::ostream& out, const SizeOutcome& o);
void write_check_dxf(std::ostream& out, const CheckOutcome& o);
void write_size_dxf(std::ostream& out, const SizeOutcome& o);
void write_check_html(std::ostream& out, const CheckOutcome& o);
void write_size_html(std::ostream& out, const SizeOutcome& o);

// The first entry is the default format.
inline constexpr Writer kWriters[] = {
    {.option = "",
     .help = "",
     .check = write_check_text,
     .size = write_size_text,
     .report = write_report_text,
     .drive_head = write_drive_head_text},
    {.option = "--json",
     .help = "egy JSON objektum a szöveg helyett (a - bemenettel soronként egy)",
     .check = write_check_json,
     .size = write_size_json,
     .bad_line = write_bad_line_json,
     .records_stops = true},
    {.option = "--csv",
     .help = "CSV táblázat: fejléc, majd hajtásonként (size: megoldásonként) egy sor",
     .check = write_check_csv,
     .size = write_size_csv,
     .head = write_csv_head,
     .bad_line = write_bad_line_csv,
     .records_stops = true},
    {.option = "--svg",
     .help = "a hajtás méretezett rajza SVG-ben (A4, szabványos méretarány)",
     .file_value = "FÁJL",
     .help_size = "a K. megoldás méretezett rajza SVG-ben (--choose K mellett)",
     .document = "a rajz",
     .for_document = "a rajzhoz",
     .check = write_check_svg,
     .size = write_size_svg},
    {.option = "--dxf",
     .help = "a rajz két nézete DXF-ben CAD-programoknak (valós méret, mm, rétegek)",
     .file_value = "FÁJL",
     .help_size = "a K. megoldás rajza DXF-ben (--choose K mellett)",
     .document = "a DXF-rajz",
     .for_document = "a DXF-rajzhoz",
     .check = write_check_dxf,
     .size = write_size_dxf},
    {.option = "--html",
     .help = "a számítási jegyzőkönyv egy HTML-fájlban (képernyőre és A4-es nyomtatásra)",
     .file_value = "FÁJL",
     .help_size = "a K. megoldás számítási jegyzőkönyve HTML-ben (--choose K mellett)",
     .document = "a jegyzőkönyv",
     .for_document = "a jegyzőkönyvhöz",
     .check = write_check_html,
     .size = write_size_html},
};

}  // namespace teklor::cli
