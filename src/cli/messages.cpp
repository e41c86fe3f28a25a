#include "cli/messages.h"

#include <cerrno>
#include <cstring>
#include <ostream>

#include "cli/exit_status.h"
#include "console/texts.h"

namespace teklor::cli {

namespace {

// The characters that change how the text around them is shown without
// showing themselves: the bidirectional controls (U+061C, U+200E, U+200F,
// U+202A to U+202E, U+2066 to U+2069), which can make a name read
// backwards, the line and paragraph separators (U+2028, U+2029), which
// break the one line of a message, and the byte-order mark (U+FEFF), which
// stands unseen inside a name.
bool is_format_control(char32_t c) {
    return c == 0x061C || c == 0xFEFF || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// The code points Unicode keeps out of interchange: U+FDD0 to U+FDEF and
// the last two of every plane.
bool is_noncharacter(char32_t c) {
    return (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

// Characters that show as nothing or as a plain space: the no-break and
// other spaces, the soft hyphen, the zero-width spaces and joiners, the
// word joiner and invisible operators, the combining grapheme joiner, the
// Hangul fillers, the variation selectors and the tags.  In a message they
// would make a name read as another ("unknown input 'n1'" with a
// zero-width space before the n); a document may carry them.
bool is_invisible(char32_t c) {
    return c == 0x00A0 || c == 0x00AD || c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x180E ||
           (c >= 0x2000 && c <= 0x200D) || c == 0x202F || c == 0x205F ||
           (c >= 0x2060 && c <= 0x2064) || c == 0x3000 || c == 0x3164 ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFFA0 || (c >= 0xE0000 && c <= 0xE007F);
}

// One character of a text: its length in bytes (1 for a byte that starts
// no valid UTF-8 sequence), whether it is shown as itself (not a control
// character (C0, DEL, C1), not a format control, not a noncharacter, and
// valid UTF-8), and whether it shows as nothing or a plain space.
struct Character {
    size_t size;
    bool plain;
    bool invisible = false;
};

Character character_at(std::string_view text, size_t i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) return {1, b >= 0x20 && b != 0x7F};
    // The length of a valid sequence and the range of its second byte.
    size_t len = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        len = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        len = 3;
        if (b == 0xE0) lo = 0xA0;
        if (b == 0xED) hi = 0x9F;  // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        len = 4;
        if (b == 0xF0) lo = 0x90;
        if (b == 0xF4) hi = 0x8F;
    }
    if (len == 0 || i + len > text.size()) return {1, false};
    char32_t c = b & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        const auto n = static_cast<unsigned char>(text[i + k]);
        if (k == 1 ? n < lo || n > hi : (n & 0xC0) != 0x80) return {1, false};
        c = c << 6 | (n & 0x3F);
    }
    return {len, c >= 0xA0 && !is_format_control(c) && !is_noncharacter(c), is_invisible(c)};
}

}  // namespace

std::string escaped(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '\\') {
            out += "\\\\";
            ++i;
            continue;
        }
        const Character c = character_at(text, i);
        if (c.plain && !c.invisible) {
            out.append(text.substr(i, c.size));
        } else {
            static const char digits[] = "0123456789abcdef";
            for (size_t k = 0; k < c.size; ++k) {
                const auto b = static_cast<unsigned char>(text[i + k]);
                out += "\\x";
                out += digits[b >> 4];
                out += digits[b & 15];
            }
        }
        i += c.size;
    }
    return out;
}

size_t characters(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); i += character_at(text, i).size) ++n;
    return n;
}

bool is_document_text(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const Character c = character_at(text, i);
        if (!c.plain) return false;
        i += c.size;
    }
    return true;
}

namespace {

// The one place where a message gets the program's name and the number of
// the input line it is about (if any); the user's text in it escaped.
void tell_line(const Streams& io, const std::string& message, LineNumber line, const char* help) {
    io.err << "teklor: ";
    if (line > 0) io.err << fill(tx_utf8(Text::cli_at_line), {std::to_string(line)});
    io.err << escaped(message);
    if (help != nullptr) {
        io.err << fill(tx_utf8(Text::cli_see_help), {std::string(help) + (*help ? " " : "")});
    }
    io.err << '\n';
}

}  // namespace

void tell(const Streams& io, const std::string& message, LineNumber line) {
    if (io.notes != nullptr && (io.notes->quiet || !io.notes->told.insert(message).second)) return;
    tell_line(io, message, line, nullptr);
}

int refuse(const Streams& io, const Refusal& r, LineNumber line) {
    tell_line(io, r.message, line, r.help);
    return kUsage;
}

std::string cannot_open(const std::string& path) {
    const int reason = errno;
    return fill(tx_utf8(Text::cli_cannot_open), {path}) +
           (reason != 0 ? std::string(": ") + std::strerror(reason) : "");
}

}  // namespace teklor::cli
