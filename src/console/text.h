// Small helpers on code-page text shared by the layers above the console.
#pragma once

#include <cstddef>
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

// Code-page text filled with blanks, or cut, to width bytes.
inline std::string padded(std::string s, std::size_t width) {
    s.resize(width, ' ');
    return s;
}

}  // namespace teklor
