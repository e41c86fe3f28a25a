// A console for tests: keys come from a list, the screen is read back as
// decoded text, beeps and tones are counted.  Pasted text is in the same list;
// read_field_input takes a paste whole and read_key skips it.  When the keys run out the next
// read_key throws ScriptEnd, so a test can run a screen or the whole flow up to a chosen point and
// then look at the screen.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/console.h"

namespace teklor {

struct ScriptEnd {};

class ScriptedConsole : public Console {
  public:
    ScriptedConsole() = default;

    // Queues keys; `type` queues the characters of UTF-8 text as ordinary keys.
    ScriptedConsole& press(Key k);
    ScriptedConsole& type(std::string_view utf8);
    // Queues text as a terminal passes on a paste: one input holding its
    // characters in the code page.
    ScriptedConsole& paste(std::string_view utf8);
    size_t keys_left() const { return keys_.size(); }
    int keys_read() const { return keys_read_; }

    Key read_key() override { return next(false).key; }
    FieldInput read_field_input() override { return next(true); }
    void beep() override { ++beeps_; }
    void tone(int hz, int ticks) override { tones_.emplace_back(hz, ticks); }

    int beeps() const { return beeps_; }
    const std::vector<std::pair<int, int>>& tones() const { return tones_; }

    // Row 1-25 decoded to UTF-8 (80 characters), and all 25 rows joined by
    // line feeds.
    std::string line(int row) const;
    std::string screen() const;

  private:
    FieldInput next(bool field);

    std::deque<FieldInput> keys_;
    int keys_read_ = 0;
    int beeps_ = 0;
    std::vector<std::pair<int, int>> tones_;
};

}  // namespace teklor
