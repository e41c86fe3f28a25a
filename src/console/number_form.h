// How numbers are written on the screen: the general number form (a number
// printed without a format) and formatted numbers such as "###.###".
#pragma once

#include <string>
#include <string_view>

namespace teklor {

// General number form of a single-precision value: 7 significant digits,
// trailing zeros dropped, fixed point where it fits, else exponent form with
// "E"; a leading blank for a value of 0 or more, "-" for a negative one.
std::string general_form(float value);

// The same for a double-precision value: 16 significant digits, "D" exponent.
std::string general_form(double value);

// A value in a format of "#" digit positions and an optional ".":
// right-aligned in exactly the format's width; a value too large is written
// whole behind "%", in exponent form when it would need more than four extra
// positions.  The result is plain ASCII.
std::string format_number(double value, std::string_view format);

}  // namespace teklor
