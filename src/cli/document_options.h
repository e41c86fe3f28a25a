// What the documents of a drive (its drawing, its DXF, its calculation
// record) show besides the design record: the free texts (title, drawing
// number, revision, the names that sign), the date, the worm's hand of
// thread, and which inputs the user gave.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "console/texts.h"

namespace teklor::cli {

// A word of the inputs that only the documents read (hand=right|left),
// which the design record's inputs leave aside.
bool is_document_input(const std::string& word);

// An input of the documents as the help's table of inputs lists it: name,
// default, the values it takes and its meaning.
struct DocumentInput {
    const char* name;
    const char* fallback;
    const char* values;
    Text meaning;
};
const DocumentInput& hand_input();

// Declares the drawing's options: --part, --sheet and --tolerance
// (repeatable); its free texts are document_texts().
void add_drawing_options(Subcommand& sub, Options& o);

// A free text of the documents: its option, where the options hold it,
// where the documents show it, and its help.
struct DocumentText {
    const char* option;
    std::string Options::*given;
    std::string SheetInfo::*shown;
    Text help;
};

// Every free text, in the order of the help.
std::span<const DocumentText> document_texts();

// The most characters a free text may have: more than the title block
// shows in one row in its smallest letters.
inline constexpr std::size_t kLongestDocumentText = 240;

// The documents' texts from the options and inputs of o; the date is today's
// (UTC) or the day of SOURCE_DATE_EPOCH, read only when a document is asked
// for.  A refusal for a free text (a tolerance's included) that a document
// cannot carry (see is_document_text) or longer than kLongestDocumentText
// characters, a hand that is neither right nor
// left, a part or a sheet the drawing has not, a tolerance of a dimension no
// sheet states or given twice, or an epoch that is not a count of seconds.
std::optional<Refusal> read_document_info(const Options& o, DocumentInfo& info);

}  // namespace teklor::cli
