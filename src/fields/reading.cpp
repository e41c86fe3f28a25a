#include "fields/reading.h"

#include <cstdlib>

namespace teklor::field_text {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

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
    return digits ? out : std::string();
}

float read_single(std::string_view text) {
    const std::string p = decimal_prefix(text);
    return p.empty() ? 0.0f : std::strtof(p.c_str(), nullptr);
}

long double read_whole(std::string_view text) {
    std::string p = decimal_prefix(text);
    if (const auto point = p.find('.'); point != std::string::npos) p.resize(point);
    return p.empty() ? 0.0L : std::strtold(p.c_str(), nullptr);
}

}  // namespace teklor::field_text
