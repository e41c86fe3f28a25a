// How numbers are written on the screen: the general number form (a number
// printed without a format) and formatted numbers such as "###.###"; and how
// a number's text is read back.  Every conversion here is in the program's
// own notation (a point before the decimals, no digit grouping) whatever the
// process's locale: none of them consults it, so a locale with a decimal
// comma neither misreads a field nor writes one differently.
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

// The digits of a whole, non-negative long double, as to_chars' fixed form
// without decimals writes them (format_number's digits before it places
// the point).
std::string whole_digits(long double whole);

// A value too wide for its format as format_number writes it in exponent
// form, with at most `digits` (1 to 7) significant digits: "%1.234568E+08",
// "%1.2E+08".
std::string overflow_form(double value, int digits);

// The number at the start of a text as strtof reads it in the C locale:
// blanks skipped, an optional sign ("+" or "-"), digits with an optional
// point and decimals, an optional exponent ("E" or "e"), rounded once to
// single precision; reading stops at the first character that cannot go on
// (so "2.5 kW" reads 2.5).  A magnitude beyond the float's range reads as
// infinity, one below its least subnormal as zero, each with the sign
// given; a text without a number there reads as 0.
float read_float(std::string_view text);

// The same rounded to long double precision.
long double read_long_double(std::string_view text);

}  // namespace teklor
