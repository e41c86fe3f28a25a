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

// Prints a field's prompt (UTF-8) at (row, column) and moves column past it,
// to where the value stands.
void print_prompt(Console& con, int16_t row, int16_t& column, std::string_view prompt_utf8);

// A refused value: the beep, and the refused text with the cursor mark behind
// it blanked, so that none of it stays behind a shorter start text when the
// field opens again.
void refuse(Console& con, int16_t row, int16_t column, size_t text_size);

}  // namespace teklor::field_text
