// Reading a field's text as a number, as the numeric and the choice field do:
// leading blanks are skipped, then an optional sign, digits, an optional
// point and digits are taken, and reading stops at the first character that
// cannot continue the number.  A text without digits reads as 0.
#pragma once

#include <string>
#include <string_view>

namespace teklor::field_text {

// The characters the reading takes (sign, digits, point); empty when the
// text holds no digit there.
std::string decimal_prefix(std::string_view text);

// The number read, rounded once to single precision.
float read_single(std::string_view text);

// The whole part of the number read (the digits before any point), with its
// sign; exact for every text a field of up to 18 digits can hold.
long double read_whole(std::string_view text);

}  // namespace teklor::field_text
