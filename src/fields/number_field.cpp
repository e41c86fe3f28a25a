#include <cmath>
#include <string>

#include "console/number_form.h"
#include "console/text.h"
#include "fields/fields.h"
#include "fields/reading.h"

namespace teklor {

namespace {

constexpr float kExponentLimit = 36;

// value = m * 10^e; e is a whole number.
struct Scientific {
    float m = 0;
    float e = 0;
};

// Splits the field text into a mantissa and a power of ten.  Without an "E"
// the mantissa gets one non-zero digit before its point; with one it is the
// number typed before the "E", and the power is the whole number after it (a
// point typed in the exponent ends it: 1E2.5 is read as 1E2).
Scientific split(const std::string& text) {
    using field_text::read_single;
    Scientific s;
    if (const auto epos = text.find('E'); epos != std::string::npos) {
        s.m = read_single(text.substr(0, epos));
        s.e = static_cast<float>(field_text::read_whole(text.substr(epos + 1)));
        return s;
    }
    const auto point = text.find('.');
    const std::string whole = point == std::string::npos ? text : text.substr(0, point + 1);
    // The digits before the point, after the sign position.
    std::string digits;
    for (size_t i = 1; i < whole.size(); ++i) {
        if (is_digit(whole[i])) digits += whole[i];
    }
    if (read_single(whole) != 0 && !digits.empty()) {
        std::string mantissa = text.substr(0, 1) + digits[0] + "." + digits.substr(1);
        if (point != std::string::npos) {
            for (size_t i = point + 1; i < text.size(); ++i) {
                if (is_digit(text[i])) mantissa += text[i];
            }
        }
        s.m = read_single(mantissa);
        s.e = static_cast<float>(digits.size() - 1);
        return s;
    }
    // A magnitude below 1: the first significant digit goes before the point.
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i] >= '1' && text[i] <= '9') {
            s.m = read_single(text.substr(0, 1) + text[i] + "." + text.substr(i + 1));
            s.e = static_cast<float>(1 - static_cast<int>(i));
            return s;
        }
    }
    return s;
}

// Brings a non-zero mantissa into 1 <= |m| < 10, moving the power of ten
// with it.  Each step is stored in single precision; a mantissa of exactly
// 10 stays 10.  Running it for every exponent, not only a large one, keeps
// the magnitude of a mantissa typed before an "E" that is too long for the
// field or too large or small for fixed-point form (1234567E1, 12345678E).
void normalise(Scientific& s) {
    if (s.m == 0) return;
    if (std::fabs(s.m) > 10) {
        while (std::fabs(s.m) >= 10) {
            s.m = static_cast<float>(static_cast<long double>(s.m) / 10.0L);
            s.e += 1;
        }
    } else {
        while (std::fabs(s.m) < 1) {
            s.m = static_cast<float>(static_cast<long double>(s.m) * 10.0L);
            s.e -= 1;
        }
    }
}

// Characters the exponent takes in the field: none for e = 0, otherwise its
// general form (sign position included), at least two digits.
int exponent_room(float e) {
    if (e == 0) return 0;
    return static_cast<int>(general_form(e).size()) + (std::fabs(e) < 10 ? 1 : 0);
}

// Adds one unit of the last digit to the magnitude of a mantissa text,
// carrying into the digits before it: 1.239 -> 1.240, 9.99 -> 10.00.
void round_up(std::string& kept) {
    for (size_t i = kept.size(); i-- > 0;) {
        if (kept[i] == '.') continue;
        if (!is_digit(kept[i])) break;
        if (kept[i] != '9') {
            ++kept[i];
            return;
        }
        kept[i] = '0';
    }
    kept.insert(kept.find_first_of("0123456789"), "1");
}

// The mantissa text cut to the characters the field leaves beside the
// exponent, rounded up when the first dropped digit is 6 to 9.
std::string cut_mantissa(float m, int room) {
    std::string kept = general_form(m);
    if (static_cast<int>(kept.size()) - 1 > room) {
        // The sign position and the first digit always stay.
        const size_t keep = static_cast<size_t>(room < 2 ? 2 : room);
        const char first_dropped = kept[keep];
        kept.resize(keep);
        if (first_dropped >= '6' && first_dropped <= '9') round_up(kept);
    }
    return kept;
}

}  // namespace

namespace field_text {

NumberReading read_number(std::string_view text, int16_t width, bool esc) {
    NumberReading r;
    Scientific s = split(std::string(text));
    normalise(s);
    if (!esc && s.e > kExponentLimit) {
        r.refusal = NumberRefusal::Exponent;
        return r;
    }
    const std::string kept = cut_mantissa(s.m, width - exponent_room(s.e) - 1);
    const std::string composed = kept + "E" + std::to_string(static_cast<long long>(s.e));
    r.value = read_float(composed);
    if (std::isinf(r.value)) r.refusal = NumberRefusal::Overflow;
    return r;
}

}  // namespace field_text

Key edit_number(Console& con, int16_t row, int16_t& column, std::string_view prompt_utf8,
                float& value, float min, float max, int16_t width) {
    field_text::print_prompt(con, row, column, prompt_utf8);

    std::string text;
    const auto refuse = [&] { field_text::refuse(con, row, column, text.size()); };
    for (;;) {
        text = general_form(value);
        const Key key = edit_line(con, row, column, EditMode::Real, text, width);
        const bool esc = key == keys::kEsc;

        // A refused exponent and a value beyond the single-precision range
        // leave value unchanged.
        const field_text::NumberReading r = field_text::read_number(text, width, esc);
        if (r.refusal != field_text::NumberRefusal::None) {
            refuse();
            continue;
        }
        value = r.value;
        if (!esc && (value < min || value > max)) {
            refuse();
            continue;
        }

        std::string shown = general_form(value);
        if (shown.size() < text.size()) shown.resize(text.size(), ' ');
        con.print_at(row, column, shown);
        return key;
    }
}

}  // namespace teklor
