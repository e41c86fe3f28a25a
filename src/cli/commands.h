// The commands of the command line, one entry each in commands(): its
// name and line in the program's help, how it declares its options on its
// subcommand, its help's footer, what it does with the words
// after "--", and how it runs.  The dispatcher, the help and the pointers
// of a refusal to a command's help all take the commands from there.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "cli/cli.h"
#include "cli/messages.h"
#include "cli/subcommand.h"
#include "cli/writers.h"
#include "console/texts.h"
#include "forms/inputs.h"
#include "record/outcome.h"

namespace teklor::cli {

// A file format asked for, with the file it is written to: standard output
// for "-" or a name of standard output itself (see file_target).
struct Document {
    const Writer* writer;
    std::string file;
    bool standard_output = false;
};

// The writer of standard output while a document is written there: it
// prints nothing of its own.
extern const Writer kDocumentOnStandardOutput;

// What the command line asked for: the options of every command (each
// command declares and reads its own).
struct Options {
    std::vector<std::string> assignments;
    const Writer* writer = &kWriters[0];     // the format of standard output
    std::vector<Document> documents;         // the file formats asked for
    std::string files[std::size(kWriters)];  // the file each file format's option names
    bool unchecked = false;
    bool quiet = false;  // check, size: no notes on standard error, refusals only
    // The drive options (drive_options.h), each value as given: --efficiency
    // (the relation's name, none for the default) and for size what the
    // sizing requires beyond the ratings and the order of its list
    // (--require NAME, --min K=V, --sort KEY[:asc|:desc]).
    std::vector<std::string> efficiency;
    std::vector<std::string> require;
    std::vector<std::string> minimum;
    std::vector<std::string> sort;
    std::string choose;
    std::string lang;    // --lang, which the arguments lose before the parse
    bool chose = false;  // --choose was given, with whatever value
    std::string file = "teklor.txt";
    bool why = false;    // size: the counts per centre distance as a table
    std::string schema;  // fields: the JSON Schema of this command's output
    // check, size: the documents' free texts (the title, the drawing number,
    // the revision, the people who prepared, checked and approved them, and
    // below the grade and the materials' designations).
    std::string title;
    std::string number;
    std::string revision;
    // check, size: the drawing's part and sheet, and what the engineer
    // decided for it (--tolerance NAME=TEXT, --grade, --material-worm,
    // --material-wheel).
    std::string part;
    std::string sheet;
    std::vector<std::string> tolerances;
    std::string grade;
    std::string material_worm;
    std::string material_wheel;
    std::string author;
    std::string checker;
    std::string approver;
    LineNumber line = 0;  // of standard input (-) whose inputs these are
};

// What a command ends with: an outcome for the chosen writer, or a refusal.
using Outcome = std::variant<Refusal, CheckOutcome, SizeOutcome, ReportOutcome>;

struct Command {
    const char* name;
    Text help;  // its line in the program's help
    // Adds the command's arguments and options.
    void (*declare)(Subcommand& sub, Options& o);
    // Its help's footer, made only when that help is shown (its tables of
    // inputs take longer to make than a check); null for the program's.
    std::string (*footer)();
    // Takes the words after "--" (perhaps none), and whatever else the
    // command reads before the output format is chosen; null for a command
    // that takes no such words.
    std::optional<Refusal> (*operands)(Subcommand& sub, Options& o,
                                       const std::vector<std::string>& words);
    // Runs the command; returns the exit status.
    int (*run)(Options& o, const Streams& io);
    // The task of a command of one drive (check, size), whose words carry
    // the drive options; none for the others.
    std::optional<Task> drive;
};

// Every command, in the order of the program's help.
std::span<const Command* const> commands();

// Adds to sub the option of every format the command writes, as writes
// tells (a Writer's function for the command's outcome): the formats of
// standard output (to_file false) or those written to a file, each with
// its help line (help, or the writer's help where that is null).
void add_formats(Subcommand& sub, Options& o, bool to_file, bool (*writes)(const Writer&),
                 std::optional<Text> Writer::*help = &Writer::help);

// Prints an outcome with the writer's function for its kind; returns the
// exit status.  line is the number of the input line of a drive read from
// standard input, 0 for the command line's own.
int finish(Outcome& outcome, const Writer& writer, const Streams& io, LineNumber line = 0);

// Writes the file formats asked for of the drive of an outcome (the check
// or the solution chosen); the refusal of the first that cannot be written.
std::optional<Refusal> write_documents(const Options& o, const CheckOutcome& out,
                                       const Streams& io);
std::optional<Refusal> write_documents(const Options& o, const SizeOutcome& out, const Streams& io);

// A check that stopped for data no rating is defined for (the ratio test
// is no such stop: its geometry stands).
bool is_fault(CheckStop stop);

}  // namespace teklor::cli
