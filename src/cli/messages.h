// The messages of the command line on standard error: each one line with
// the program's name, the number of the input line it is about (for drives
// read from standard input), the user's text escaped, and for a fault in
// how a command was used a pointer to the help that says what it takes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "cli/cli.h"
#include "record/codes.h"

namespace teklor::cli {

// A usage or input error: its stable code (for scripts: the JSON of a line
// that holds no drive carries it), its message (without the program's
// name), and for a fault in what the user gave a command the command whose
// help says what it takes ("" for the program's own help, null for no
// pointer).
struct Refusal {
    Code code;
    std::string message;
    const char* help = nullptr;
};

// A fault refused with the pointer to a command's help.
inline Refusal refusal(Fault f, const char* help = nullptr) {
    return {f.code, std::move(f.message), help};
}

// Text shown safely on a terminal: every control character (C0, DEL and
// the C1 range, the bidirectional controls, the line and paragraph
// separators and the byte-order mark), every noncharacter, every character
// that shows as nothing or as a plain space (the no-break space, the
// zero-width spaces and joiners, the word joiner, the soft hyphen...) and
// every byte that is not part of valid UTF-8 written as \xNN, a backslash
// doubled, so that a message stays one line of plain text, read in its
// order, whatever the user typed or a file was named, and no name reads as
// another.
std::string escaped(std::string_view text);

// Whether a free text can stand in a document (an XML attribute or text, an
// HTML cell, a DXF string) as given: valid UTF-8 with none of the
// characters that escaped() writes as \xNN but the backslash and the
// invisible ones (a no-break space is typography in a title).
bool is_document_text(std::string_view text);

// The characters of a text, a byte that is not UTF-8 counted as one.
std::size_t characters(std::string_view text);

// A note on standard error that is not a refusal: once per text in a run
// that keeps its notes (io.notes), and none in a quiet one.
void tell(const Streams& io, const std::string& message, LineNumber line = 0);

// A refusal on standard error: its message, with the pointer to the help
// of the command (or of the program) whose usage it faults; returns the
// usage status.
int refuse(const Streams& io, const Refusal& r, LineNumber line = 0);

// A file that cannot be opened, with the system's reason (no such file, no
// permission...) from errno.
std::string cannot_open(const std::string& path);

}  // namespace teklor::cli
