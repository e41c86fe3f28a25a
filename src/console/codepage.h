// The screen's code page: code page 437 with 0x8F "Á", 0x93 "ő", 0x96 "ű".
// Screen text, the report file and all column arithmetic work in these bytes.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace teklor {

// Unicode code point shown for a code-page byte.
char32_t cp_to_unicode(uint8_t byte);

// Code-page byte for a code point; false when the code page has none.
bool unicode_to_cp(char32_t code_point, uint8_t& byte);

// A character of source text that the screen's code page cannot show.
struct UnmappableText : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// Converts UTF-8 text to code-page bytes.  Throws UnmappableText for a
// character that has no byte or for malformed UTF-8: such text is a fault of
// the program, never shown as a silent substitute.
std::string cp(std::string_view utf8);

// Converts code-page bytes to UTF-8 (for the terminal and for tests).
std::string cp_to_utf8(std::string_view bytes);

// The glyph the screen shows for a byte: the code page's, and a blank for
// NUL, the one byte without a glyph of its own.
char32_t shown_unicode(uint8_t byte);

// Code-page bytes as UTF-8 text the way the screen shows them: no control
// character, NUL included, reaches the output raw.
std::string cp_to_shown_utf8(std::string_view bytes);

// Appends one code point as UTF-8.
void append_utf8(std::string& out, char32_t c);

}  // namespace teklor
