// A console for tests: keys come from a list, the screen is read back as
// decoded text, beeps and tones are counted.  When the keys run out the next
// read_key throws ScriptEnd, so a test can run a screen or the whole flow up
// to a chosen point and then look at the screen.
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
    size_t keys_left() const { return keys_.size(); }
    int keys_read() const { return keys_read_; }

    Key read_key() override;
    void beep() override { ++beeps_; }
    void tone(int hz, int ticks) override { tones_.emplace_back(hz, ticks); }

    int beeps() const { return beeps_; }
    const std::vector<std::pair<int, int>>& tones() const { return tones_; }

    // Row 1-25 decoded to UTF-8 (80 characters), and all 25 rows joined by
    // line feeds.
    std::string line(int row) const;
    std::string screen() const;

  private:
    std::deque<Key> keys_;
    int keys_read_ = 0;
    int beeps_ = 0;
    std::vector<std::pair<int, int>> tones_;
};

}  // namespace teklor
