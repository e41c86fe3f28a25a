// Running the parts of the sizing task on the scripted console, from the
// default drive as the operating data form leaves it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console/codepage.h"
#include "model/design.h"
#include "support/default_drive.h"
#include "support/script.h"
#include "support/scripted_console.h"

namespace teklor::test {

// The limits form with every field confirmed as it stands, then the key at
// its key bar.
inline Keys limits(Key bar) {
    return seq(enters(6), bar);
}

// The text from a row and column up to the frame, trailing blanks dropped.
inline std::string text_at(const Console& con, int row, int col) {
    std::string s = cp_to_utf8(con.row_bytes(row).substr(col - 1, 80 - col));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// The hint line's text without its centring.
inline std::string hint_text(const ScriptedConsole& con) {
    const std::string s = text_at(con, 25, 2);
    const size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? "" : s.substr(first);
}

class SizingRun : public ::testing::Test {
  protected:
    // Feeds the keys and runs op until it returns (true) or the keys run out
    // inside it (false).
    template <class Op>
    bool run(Op op, const Keys& keys) {
        feed(con, keys);
        try {
            op(d, con);
            return true;
        } catch (const ScriptEnd&) {
            return false;
        }
    }

    Design d = test::earlier_default_drive();
    ScriptedConsole con;
};

}  // namespace teklor::test
