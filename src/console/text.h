// Small helpers on code-page text shared by the layers above the console.
#pragma once

#include <string>
#include <string_view>

namespace teklor {

inline bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// n copies of a piece of code-page text (a box-drawing line, say).
inline std::string repeat(std::string_view bytes, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += bytes;
    return s;
}

}  // namespace teklor
