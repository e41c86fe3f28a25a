#include "console/number_form.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>

#include "console/text.h"

namespace teklor {

namespace {

// Significant digits of |value| rounded to `digits` places, trailing zeros
// dropped, and the decimal exponent of the first digit.
struct Decimal {
    std::string digits;  // at least one digit, no trailing zeros
    int exp10 = 0;       // value = 0.d1d2d3... * 10^(exp10 + 1)
};

Decimal decimal_digits(long double magnitude, int digits) {
    char buf[64];
    // A magnitude that is a double (that of every caller: a single or a
    // double widened) is converted as the double.  Either conversion is
    // exact, the value rounded once to the digits asked for, ties to even
    // (to_chars of a precision is printf's "%.*e", and the C library's
    // printf converts the exact binary value whatever its type), so both
    // give the same digits; the long double's goes through printf's
    // multiple precision, some ten times the double's time.  `make proof`
    // (PROOF=digits) compares the two at every positive finite single.
    const auto as_double = static_cast<double>(magnitude);
    const auto end = static_cast<long double>(as_double) == magnitude
                         ? std::to_chars(buf, buf + sizeof buf, as_double,
                                         std::chars_format::scientific, digits - 1)
                               .ptr
                         : std::to_chars(buf, buf + sizeof buf, magnitude,
                                         std::chars_format::scientific, digits - 1)
                               .ptr;
    Decimal d;
    const char* p = buf;
    for (; p != end && *p != 'e'; ++p) {
        if (is_digit(*p)) d.digits += *p;
    }
    // The exponent as to_chars writes it: "e", a sign, at least two digits.
    if (p != end) {
        const bool negative = p + 1 != end && p[1] == '-';
        std::from_chars(p + 2, end, d.exp10);
        if (negative) d.exp10 = -d.exp10;
    }
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

std::string exponent_form(const Decimal& d, char letter) {
    std::string s(1, d.digits[0]);
    if (d.digits.size() > 1) s += "." + d.digits.substr(1);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%c%c%02d", letter, d.exp10 < 0 ? '-' : '+', std::abs(d.exp10));
    return s + buf;
}

// Stand-ins for a value that has no digits: infinity as the code page's
// "∞" (0xEC) behind its sign, NaN as "?".  Results are checked for finite
// values before they reach a screen; these keep a slip from printing
// garbage.
std::string non_finite(long double value) {
    if (std::isnan(value)) return "?";
    return value < 0 ? "-\xEC" : "\xEC";
}

std::string general(long double value, int digits, char letter) {
    if (value == 0) return " 0";
    if (std::isnan(value)) return " ?";  // a NaN has no sign to show, whatever its sign bit
    if (std::isinf(value)) return (value < 0 ? "" : " ") + non_finite(value);
    const std::string sign = value < 0 ? "-" : " ";
    const Decimal d = decimal_digits(std::fabs(value), digits);
    const int n = static_cast<int>(d.digits.size());
    const int e = d.exp10 - (n - 1);  // value = digits read whole * 10^e
    if (std::abs(e) > (digits > 7 ? digits : 7) || n + e > digits)
        return sign + exponent_form(d, letter);
    if (n + e <= 0) return sign + "." + std::string(-(n + e), '0') + d.digits;
    std::string whole = d.digits.substr(0, std::min(n, n + e));
    if (n + e > n) whole += std::string(n + e - n, '0');
    std::string out = sign + whole;
    if (n + e < n) out += "." + d.digits.substr(n + e);
    return out;
}

// Whether a decimal number (digits, an optional point and decimals, an
// optional exponent) is 1 or more in magnitude, whatever its length: tells
// an overflow from an underflow when the number lies beyond the range of the
// type it is read into.
bool at_least_one(const char* p, const char* end) {
    long long power = 0;  // the power of ten of the first significant digit, plus one
    bool significant = false;
    for (; p != end && is_digit(*p); ++p) {
        significant = significant || *p != '0';
        if (significant) ++power;
    }
    if (p != end && *p == '.') {
        for (++p; p != end && is_digit(*p) && !significant; ++p) {
            significant = *p != '0';
            if (!significant) --power;
        }
        while (p != end && is_digit(*p)) ++p;
    }
    if (!significant) return false;
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool negative = p != end && *p == '-';
        if (p != end && (*p == '-' || *p == '+')) ++p;
        // The exponent's digits, held below any sum that could overflow.
        long long exponent = 0;
        for (; p != end && is_digit(*p); ++p) {
            exponent = std::min(exponent * 10 + (*p - '0'), 1'000'000'000'000LL);
        }
        power += negative ? -exponent : exponent;
    }
    return power > 0;
}

template <typename T>
T read_decimal(std::string_view text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end && *p == ' ') ++p;
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+')) ++p;
    // A second sign ("--1", "+-1") is no number; from_chars would take a "-".
    if (p != end && *p == '-') return 0;
    T value = 0;
    const auto r = std::from_chars(p, end, value, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        value = at_least_one(p, end) ? std::numeric_limits<T>::infinity() : T(0);
    } else if (r.ec != std::errc()) {
        return 0;  // no number: a sign alone is not read
    }
    return negative ? -value : value;
}

}  // namespace

float read_float(std::string_view text) {
    return read_decimal<float>(text);
}

long double read_long_double(std::string_view text) {
    return read_decimal<long double>(text);
}

std::string general_form(float value) {
    return general(value, 7, 'E');
}

std::string general_form(double value) {
    return general(value, 16, 'D');
}

// Below 2^64 the whole is an unsigned 64-bit integer exactly, whose digits
// are those to_chars' fixed form writes, without its way through printf's
// multiple precision (some twenty times the time).
std::string whole_digits(long double whole) {
    char buf[64];
    if (whole < 0x1p64L) {
        const auto n = static_cast<unsigned long long>(whole);
        return std::string(buf, std::to_chars(buf, buf + sizeof buf, n).ptr);
    }
    return std::string(
        buf, std::to_chars(buf, buf + sizeof buf, whole, std::chars_format::fixed, 0).ptr);
}

std::string format_number(double value, std::string_view format) {
    const auto point = format.find('.');
    const int before = static_cast<int>(point == std::string_view::npos ? format.size() : point);
    const int after =
        point == std::string_view::npos ? 0 : static_cast<int>(format.size() - point - 1);

    const long double magnitude = std::fabs(static_cast<long double>(value));
    // A value with more whole digits than the exponent branch could ever
    // print in fixed point goes straight to exponent form.
    if (!std::isfinite(magnitude) || magnitude >= 1e30L) return overflow_form(value, 7);
    // Round half away from zero at the last decimal of the format.
    const long double scaled =
        std::round(magnitude * std::pow(10.0L, static_cast<long double>(after)));
    std::string digits = whole_digits(scaled);
    if (static_cast<int>(digits.size()) <= after) {
        digits = std::string(after + 1 - digits.size(), '0') + digits;
    }
    std::string whole = digits.substr(0, digits.size() - after);
    const std::string frac = digits.substr(digits.size() - after);
    if (value < 0 && scaled != 0) whole = "-" + whole;

    const std::string tail = point == std::string_view::npos ? "" : "." + frac;
    const int extra = static_cast<int>(whole.size()) - before;
    if (extra <= 0) return std::string(-extra, ' ') + whole + tail;
    // Too wide even behind the percent sign: exponent form of the value.
    if (extra > 4) return overflow_form(value, 7);
    return "%" + whole + tail;
}

std::string overflow_form(double value, int digits) {
    if (!std::isfinite(value)) return "%" + non_finite(value);
    const long double magnitude = std::fabs(static_cast<long double>(value));
    const Decimal d = decimal_digits(magnitude, std::clamp(digits, 1, 7));
    return std::string("%") + (value < 0 ? "-" : "") + exponent_form(d, 'E');
}

std::string plain_number(float v) {
    std::string s = general_form(v);
    if (!s.empty() && s.front() == ' ') s.erase(0, 1);
    // People read .1 better as 0.1.
    const size_t digits = !s.empty() && s.front() == '-' ? 1 : 0;
    if (s.size() > digits && s[digits] == '.') s.insert(digits, "0");
    return s;
}

}  // namespace teklor
