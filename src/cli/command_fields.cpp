// teklor fields: the fields of the machine-readable output, as a table for
// people or as the JSON Schema of a command's output.
#include "cli/commands.h"
#include "cli/exit_status.h"
#include "console/texts.h"
#include "record/output_shape.h"
#include "record/record.h"

namespace teklor::cli {

namespace {

void declare(Subcommand& sub, Options& o) {
    sub.option("--schema", o.schema, std::string(tx_utf8(Text::cli_fields_schema_help)),
               std::string(tx_utf8(Text::cli_fields_schema_value)));
}

int run(Options& o, const Streams& io) {
    if (o.schema == "check" || o.schema == "size") {
        const bool check = o.schema == "check";
        io.out << schema_of(check ? check_shape() : size_shape(),
                            bad_line_properties(check ? Task::Check : Task::Size),
                            std::string("teklor ") + o.schema + " --json")
                      .dump(2)
               << '\n';
        return kPass;
    }
    if (!o.schema.empty()) {
        return refuse(
            io, {Code::UnknownSchema, fill(tx_utf8(Text::cli_fields_schema_refused), {o.schema})});
    }
    for (const auto& [name, shape] :
         {std::pair{"check", &check_shape()}, {"size", &size_shape()}}) {
        io.out << (std::string(name) == "check" ? "" : "\n") << "teklor " << name
               << " --json, --csv:\n";
        for (const std::string& line : field_lines(*shape)) io.out << "  " << line << '\n';
    }
    io.out << tx_utf8(Text::cli_fields_csv_note);
    Property bad;
    bad.properties = bad_line_properties(Task::Check);
    io.out << tx_utf8(Text::cli_fields_bad_line);
    for (const std::string& line : field_lines(bad)) io.out << "  " << line << '\n';
    return kPass;
}

}  // namespace

extern const Command kFieldsCommand{
    "fields", Text::cli_command_fields, declare, nullptr, nullptr, run, std::nullopt};

}  // namespace teklor::cli
