/*
 * Turns field text into numbers in two steps: decimal_prefix cuts out the leading plain decimal,
 * and the readers convert only that, so an "E" or trailing text never reaches the conversion. The
 * prompt and refusal helpers work on the same column, which print_prompt has moved to the value.
 */
#include "fields/reading.h"

#include <limits>

#include "console/codepage.h"
#include "console/number_form.h"
#include "console/text.h"

namespace teklor::field_text {

std::string decimal_prefix(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::string out;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) out += text[i++];
    bool digits = false;
    for (; i < text.size() && is_digit(text[i]); ++i) {
        out += text[i];
        digits = true;
    }
    if (i < text.size() && text[i] == '.') {
        out += text[i++];
        for (; i < text.size() && is_digit(text[i]); ++i) {
            out += text[i];
            digits = true;
        }
    }
    // A lone "-" or "." holds no digit and gives an empty string, which the readers answer with 0.
    return digits ? out : std::string();
}

float read_single(std::string_view text) {
    const std::string p = decimal_prefix(text);
    return p.empty() ? 0.0f : read_float(p);
}

long double read_whole(std::string_view text) {
    std::string p = decimal_prefix(text);
    // Cutting at the point drops the fraction without rounding: "-2.7" gives -2, "12.9" gives 12.
    if (const auto point = p.find('.'); point != std::string::npos) p.resize(point);
    return p.empty() ? 0.0L : read_long_double(p);
}

bool read_count(std::string_view text, int16_t& value) {
    const long double n = read_whole(text);
    // Tested before the cast, because converting an out-of-range floating value to int16_t is
    // undefined; 32768 is refused.
    if (n < std::numeric_limits<int16_t>::min() || n > std::numeric_limits<int16_t>::max()) {
        return false;
    }
    value = static_cast<int16_t>(n);
    return true;
}

void print_prompt(Console& con, int16_t row, int16_t& column, std::string_view prompt_utf8) {
    const std::string prompt = cp(prompt_utf8);
    con.print_at(row, column, prompt);
    column = static_cast<int16_t>(column + static_cast<int>(prompt.size()));
}

void refuse(Console& con, int16_t row, int16_t column, size_t text_size) {
    con.beep();
    con.print_at(row, column, std::string(text_size + 2, ' '));
}

}  // namespace teklor::field_text
