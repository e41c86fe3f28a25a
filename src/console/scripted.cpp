#include "console/scripted.h"

#include "console/codepage.h"

namespace teklor {

ScriptedConsole& ScriptedConsole::press(Key k) {
    keys_.push_back(k);
    return *this;
}

ScriptedConsole& ScriptedConsole::type(std::string_view utf8) {
    for (char ch : cp(utf8)) keys_.push_back(keys::character(static_cast<unsigned char>(ch)));
    return *this;
}

Key ScriptedConsole::read_key() {
    if (keys_.empty()) throw ScriptEnd{};
    const Key k = keys_.front();
    keys_.pop_front();
    ++keys_read_;
    return k;
}

std::string ScriptedConsole::line(int row) const {
    return cp_to_utf8(row_bytes(row));
}

std::string ScriptedConsole::screen() const {
    std::string s;
    for (int r = 1; r <= kRows; ++r) {
        s += line(r);
        if (r < kRows) s += '\n';
    }
    return s;
}

}  // namespace teklor
