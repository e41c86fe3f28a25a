// What the numeric and the choice field share: the prompt, the refusal, and
// reading a field's text as a number:
// leading blanks are skipped, then an optional sign, digits, an optional
// point and digits are taken, and reading stops at the first character that
// cannot continue the number.  A text without digits reads as 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"

namespace teklor::field_text {

// The characters the reading takes (sign, digits, point); empty when the
// text holds no digit there.
std::string decimal_prefix(std::string_view text);

// The number read, rounded once to single precision.
float read_single(std::string_view text);

// The whole part of the number read (the digits before any point), with its
// sign; exact for every text a field of up to 18 digits can hold.
long double read_whole(std::string_view text);

// What one typed character does to a field's text, as the line editor takes
// it: lower-case letters count as upper case; "-" toggles the sign position
// (or starts a negative exponent right after "E"); digits are appended, and
// in real mode one "." and one "E"; a zero in the first digit position is
// replaced by the next character.  The first character typed into an empty
// text opens the sign position.
enum class Typed {
    Taken,
    Ignored,  // not a character the mode takes; the text may only have opened
    Full,     // the text already holds width characters
};
Typed type_char(std::string& text, bool real_mode, char ch, int16_t width);

// One paste into a field's text, whole or not at all: blanks, tabs and line
// ends around it are dropped and a decimal comma is read as a point; every
// other character must be taken as typed, within the width, and a sign ("-"
// or "+") may stand only in front of the number, when the text holds none
// yet, or right after "E".  False (the text unchanged) for anything else: a
// unit or a letter, a second line, a second point, a paste longer than the
// field, so that a paste never turns into a different number.
bool type_paste(std::string& text, bool real_mode, std::string_view paste, int16_t width);

// How a numeric field of the given width reads its text: a mantissa in
// normal form and a power of ten, the mantissa cut to the room the width
// leaves beside the exponent (rounded up when the first dropped digit is 6
// to 9), the two composed and rounded once to single precision.
enum class NumberRefusal {
    None,
    Exponent,  // a power of ten above 36 (skipped after Esc)
    Overflow,  // beyond the single-precision range, refused even after Esc
};
struct NumberReading {
    float value = 0;
    NumberRefusal refusal = NumberRefusal::None;
};
NumberReading read_number(std::string_view text, int16_t width, bool esc);

// A choice field's number: the whole part of the text, or false when it does
// not fit 16 bits (refused even after Esc).
bool read_count(std::string_view text, int16_t& value);

// Prints a field's prompt (UTF-8) at (row, column) and moves column past it,
// to where the value stands.
void print_prompt(Console& con, int16_t row, int16_t& column, std::string_view prompt_utf8);

// A refused value: the beep, and the refused text with the cursor mark behind
// it blanked, so that none of it stays behind a shorter start text when the
// field opens again.
void refuse(Console& con, int16_t row, int16_t column, size_t text_size);

}  // namespace teklor::field_text
