#include "support/scripted_console.h"

#include <utility>

#include "console/codepage.h"

namespace teklor {

ScriptedConsole& ScriptedConsole::press(Key k) {
    keys_.push_back(FieldInput{k});
    return *this;
}

ScriptedConsole& ScriptedConsole::type(std::string_view utf8) {
    for (char ch : cp(utf8)) press(keys::character(static_cast<unsigned char>(ch)));
    return *this;
}

// Control characters (and a 0 byte, which stands for what a terminal could
// not pass on) stay as they are; the rest is screen text.
ScriptedConsole& ScriptedConsole::paste(std::string_view utf8) {
    std::string bytes;
    size_t start = 0;
    for (size_t i = 0; i <= utf8.size(); ++i) {
        if (i < utf8.size() && static_cast<unsigned char>(utf8[i]) >= 0x20) continue;
        bytes += cp(utf8.substr(start, i - start));
        if (i < utf8.size()) bytes += utf8[i];
        start = i + 1;
    }
    keys_.push_back(FieldInput{Key{}, true, bytes});
    return *this;
}

// Outside a field a paste is passed over, as a terminal drops it.
FieldInput ScriptedConsole::next(bool field) {
    for (;;) {
        if (keys_.empty()) throw ScriptEnd{};
        FieldInput q = std::move(keys_.front());
        keys_.pop_front();
        if (q.pasted && !field) continue;
        ++keys_read_;
        return q;
    }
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
