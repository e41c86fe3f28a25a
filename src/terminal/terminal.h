// The console on a real terminal, through the curses library.  The screen's
// 80 x 25 cells are drawn at the terminal's top left with the Unicode glyph
// of each code-page byte and its colours; keys come from the terminal's
// input.  Only one may exist at a time: it owns the terminal from its
// construction until close() or its destruction.
#pragma once

#include <array>
#include <chrono>

#include "console/console.h"

namespace teklor {

class TerminalConsole : public Console {
  public:
    // Takes the terminal over: full-screen mode, no echo, keys one by one.
    // Throws std::runtime_error when the terminal cannot be used (an unknown
    // terminal type).  Installs handlers so that an interrupt, a hang-up, a
    // termination request or a crash gives the terminal back in its
    // original modes before the process ends.
    TerminalConsole();
    ~TerminalConsole() override;
    TerminalConsole(const TerminalConsole&) = delete;
    TerminalConsole& operator=(const TerminalConsole&) = delete;

    Key read_key() override;
    void beep() override;
    void tone(int hz, int ticks) override;

    // Gives the terminal back in its original modes.  keep_screen: the last
    // screen is written to standard output as text in its colours, so that it
    // stays in view once the terminal has left its full-screen mode (which
    // restores what the terminal showed before the program).  Later calls do
    // nothing.
    void close(bool keep_screen);

  protected:
    void changed() override;

  private:
    using Clock = std::chrono::steady_clock;

    // Brings the terminal up to date with the cells (or with the notice when
    // the terminal is too small).
    void show();
    bool too_small() const;
    void show_notice(int height, int width);
    short pair_for(int fg, int bg);
    // Reads one key press: waits for the first input, then takes what
    // followed an Esc at once.  Returns nothing for input that is no key.
    bool next_key(Key& key);

    bool open_ = false;
    int colours_ = 0;                              // colours the terminal shows, 0 when none
    int pairs_ = 0;                                // colour pairs the terminal has
    short next_pair_ = 1;                          // pair 0 is the terminal's own default
    std::array<std::array<short, 8>, 16> pair_{};  // by PC fg, bg; 0 not yet made

    // What the terminal shows: valid only while shown_valid_.
    std::array<std::array<Cell, kCols>, kRows> shown_{};
    bool shown_valid_ = false;
    bool notice_ = false;   // the too-small notice is on the terminal
    int shown_height_ = 0;  // terminal size at the last show()
    int shown_width_ = 0;
    bool dirty_ = true;  // cells changed since the last show()
    Clock::time_point last_show_{};
    bool alternate_screen_ = false;  // the terminal has a separate full-screen buffer
};

}  // namespace teklor
