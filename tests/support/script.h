// Key scripts for the scripted console (seq("12.5", keys::kEnter) gives the
// ordinary keys of the text followed by Enter) and screen checks.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/codepage.h"
#include "console/console.h"
#include "support/case_name.h"
#include "support/scripted_console.h"

namespace teklor::test {

using Keys = std::vector<Key>;

inline void append(Keys& out, const Key& k) {
    out.push_back(k);
}
inline void append(Keys& out, const Keys& ks) {
    out.insert(out.end(), ks.begin(), ks.end());
}
inline void append(Keys& out, std::string_view utf8) {
    for (char ch : cp(utf8)) out.push_back(keys::character(static_cast<unsigned char>(ch)));
}

template <class... Parts>
Keys seq(const Parts&... parts) {
    Keys out;
    (append(out, parts), ...);
    return out;
}

// Enough Backspaces to empty any field text.
inline Keys clear() {
    return Keys(16, keys::kBackspace);
}

// Empties the field, types the text and confirms it with Enter.
inline Keys retype(std::string_view utf8) {
    return seq(clear(), utf8, keys::kEnter);
}

inline Keys enters(int n) {
    return Keys(static_cast<size_t>(n), keys::kEnter);
}

inline void feed(ScriptedConsole& con, const Keys& ks) {
    for (const Key& k : ks) con.press(k);
}

// The text starts with the expected text (both UTF-8).
inline void expect_head(const std::string& text, const std::string& expected) {
    EXPECT_EQ(text.substr(0, expected.size()), expected);
}

}  // namespace teklor::test
