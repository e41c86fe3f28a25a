/*
 * Feeds queued keys to a screen in the order they were added, and gives the screen back as UTF-8
 * text. press, type and paste append to one queue and return the console, so a script can be
 * written as one chain; next takes keys from the front.
 */
#include "console/scripted.h"

#include "console/codepage.h"

namespace teklor {

ScriptedConsole& ScriptedConsole::press(Key k) {
    keys_.push_back(Queued{k, false});
    return *this;
}

ScriptedConsole& ScriptedConsole::type(std::string_view utf8) {
    for (char ch : cp(utf8)) press(keys::character(static_cast<unsigned char>(ch)));
    return *this;
}

ScriptedConsole& ScriptedConsole::paste(std::string_view utf8) {
    for (char ch : cp(utf8)) {
        keys_.push_back(Queued{keys::character(static_cast<unsigned char>(ch)), true});
    }
    return *this;
}

// Outside a field the pasted keys are passed over, as a terminal drops a paste.
Key ScriptedConsole::next(bool field) {
    for (;;) {
        // Tested again after each dropped key, so outside a field a queue of nothing but pasted
        // keys also ends in ScriptEnd.
        if (keys_.empty()) throw ScriptEnd{};
        const Queued q = keys_.front();
        keys_.pop_front();
        // A key dropped here has left the queue but does not count in keys_read_.
        if (q.pasted && !field) continue;
        ++keys_read_;
        return q.key;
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
