// The options of the output formats a command writes, and the formats
// written to files.
#include <sstream>

#include "cli/checked_output.h"
#include "cli/commands.h"
#include "console/texts.h"

namespace teklor::cli {

void add_formats(Subcommand& sub, Options& o, bool to_file, bool (*writes)(const Writer&),
                 std::optional<Text> Writer::*help) {
    for (size_t i = 0; i < std::size(kWriters); ++i) {
        const Writer& w = kWriters[i];
        if (*w.option == '\0' || w.to_file() != to_file || !writes(w)) continue;
        if (!to_file) {
            sub.flag(w.option, std::string(tx_utf8(*w.help)));
            continue;
        }
        sub.option(w.option, o.files[i], std::string(tx_utf8((w.*help).value_or(*w.help))),
                   std::string(tx_utf8(*w.file_value)));
    }
}

namespace {

template <typename T>
std::optional<Refusal> write_each(const Options& o, const T& out, const Streams& io,
                                  void (*Writer::*write)(std::ostream&, const T&)) {
    for (const Document& doc : o.documents) {
        if (doc.standard_output) {
            (doc.writer->*write)(io.out, out);
            continue;
        }
        std::ostringstream text;
        (doc.writer->*write)(text, out);
        const std::string fault = write_file_replacing(doc.file, text.str());
        if (!fault.empty())
            return Refusal{Code::DocumentUnwritable,
                           fill(tx_utf8(Text::cli_drawing_unwritable),
                                {doc.file, std::string(tx_utf8(*doc.writer->document)), fault})};
    }
    return std::nullopt;
}

void nothing(std::ostream&, const CheckOutcome&) {}
void nothing(std::ostream&, const SizeOutcome&) {}

}  // namespace

// Standard output when a file format writes its document there: the
// document is the command's output, and nothing else is printed on it.
const Writer kDocumentOnStandardOutput{.option = "", .check = nothing, .size = nothing};

std::optional<Refusal> write_documents(const Options& o, const CheckOutcome& out,
                                       const Streams& io) {
    return write_each(o, out, io, &Writer::check);
}

std::optional<Refusal> write_documents(const Options& o, const SizeOutcome& out,
                                       const Streams& io) {
    return write_each(o, out, io, &Writer::size);
}

}  // namespace teklor::cli
