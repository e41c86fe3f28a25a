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
bool is_format_control(std::string_view c) {
    if (c == "\xD8\x9C" || c == "\xEF\xBB\xBF") return true;  // U+061C, U+FEFF
    if (c.size() != 3 || c[0] != '\xE2') return false;
    const auto b1 = static_cast<unsigned char>(c[1]);
    const auto b2 = static_cast<unsigned char>(c[2]);
    if (b1 == 0x80) return b2 == 0x8E || b2 == 0x8F || (b2 >= 0xA8 && b2 <= 0xAE);
    return b1 == 0x81 && b2 >= 0xA6 && b2 <= 0xA9;
}

}  // namespace

std::string escaped(std::string_view text) {
    std::string out;
    const auto hex = [&](unsigned char b) {
        static const char digits[] = "0123456789abcdef";
        out += "\\x";
        out += digits[b >> 4];
        out += digits[b & 15];
    };
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b == '\\') {
            out += "\\\\";
            ++i;
            continue;
        }
        if (b < 0x80) {
            if (b < 0x20 || b == 0x7F) {
                hex(b);
            } else {
                out += static_cast<char>(b);
            }
            ++i;
            continue;
        }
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
        bool valid = len > 0 && i + len <= text.size();
        for (size_t k = 1; valid && k < len; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            valid = k == 1 ? c >= lo && c <= hi : (c & 0xC0) == 0x80;
        }
        const bool c1 = valid && b == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        const bool format = valid && is_format_control(text.substr(i, len));
        if (!valid || c1 || format) {
            const size_t shown = c1 ? 2 : format ? len : 1;
            for (size_t k = 0; k < shown; ++k) hex(static_cast<unsigned char>(text[i + k]));
            i += shown;
            continue;
        }
        out.append(text.substr(i, len));
        i += len;
    }
    return out;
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
