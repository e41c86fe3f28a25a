// How numbers are written on the screen: the general number form (a number
// printed without a format) and formatted numbers such as "###.###".
#pragma once

#include <string>
#include <string_view>

namespace teklor {

// General number form of a single-precision value: 7 significant digits,
// trailing zeros dropped, fixed point where it fits, else exponent form with
// "E"; a leading blank for a value of 0 or more, "-" for a negative one.
// An infinite value is written as the code page's "∞" (0xEC) behind its
// sign position, NaN as " ?".
std::string general_form(float value);

// The same for a double-precision value: 16 significant digits, "D" exponent.
std::string general_form(double value);

// The general form without the blank that stands for the sign of a value
// of 0 or more, and with a 0 before a leading point: how a range is written
// in a hint or a message.
std::string plain_number(float v);

// A value in a format of "#" digit positions and an optional ".":
// right-aligned in exactly the format's width; a value too large is written
// whole behind "%", in exponent form when it would need more than four extra
// positions.  The result is ASCII except for the "∞" (0xEC) of an infinite
// value, which is written "%∞" or "%-∞"; NaN is written "%?".
std::string format_number(double value, std::string_view format);

// A value too wide for its format as format_number writes it in exponent
// form, with at most `digits` (1 to 7) significant digits: "%1.234568E+08",
// "%1.2E+08".
std::string overflow_form(double value, int digits);

}  // namespace teklor
