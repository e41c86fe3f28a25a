// The console on a real terminal, through the curses library.  The screen's
// 80 x 25 cells are drawn with the Unicode glyph of each code-page byte and
// its colours, centred on a larger terminal with the border colour around
// them; keys come from the terminal's input, and Ctrl+L at any key wait
// draws the whole screen again.  Only one may exist at a time: it owns the
// terminal from its construction until close() or its destruction.
#pragma once

#include <array>
#include <chrono>
#include <stdexcept>

#include "console/console.h"
#include "terminal/terminal_input.h"

namespace teklor {

// The terminal cannot show the screen: its type is unknown, or it cannot
// place the cursor.  Thrown before anything has been sent to the terminal.
class TerminalRefused : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class TerminalConsole : public Console {
  public:
    // Takes the terminal over: full-screen mode, no echo, keys one by one,
    // bracketed paste on.  Throws TerminalRefused when the terminal cannot be
    // used.  Installs handlers so that every signal that ends the process
    // (an interrupt, a hang-up, a termination request, a crash...) gives the
    // terminal back in its original modes first.
    TerminalConsole();
    ~TerminalConsole() override;
    TerminalConsole(const TerminalConsole&) = delete;
    TerminalConsole& operator=(const TerminalConsole&) = delete;

    // Both wait for a key; a paste reaches only the field's read.
    Key read_key() override;
    FieldInput read_field_input() override;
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
    // An Esc that no other input follows within this time is the Esc key.
    static constexpr int kEscDelayMs = 50;
    using Clock = std::chrono::steady_clock;

    // Brings the terminal up to date with the cells (or with the notice when
    // the terminal is too small).
    void show();
    bool too_small() const;
    void show_notice(int height, int width);
    // The terminal beyond the screen's 80 x 25 cells, blank in the border colour.
    void fill_surround();
    void redraw();
    // After the process was stopped and continued (by whatever signal), the
    // program's terminal modes and the whole screen again.
    void resume_if_continued();
    short pair_for(int fg, int bg);
    short border_pair(int border);

    term::Event next_event(bool field);
    // Reads input until the decoder holds nothing unfinished.
    void read_input();
    void wait_input(term::Input& in);
    bool follow_input(term::Input& in, int timeout_ms);

    bool open_ = false;
    int colours_ = 0;                              // colours the terminal shows, 0 when none
    int pairs_ = 0;                                // colour pairs the terminal has
    short next_pair_ = 1;                          // pair 0 is the terminal's own default
    std::array<std::array<short, 8>, 16> pair_{};  // by PC fg, bg; 0 not yet made
    std::array<short, 16> border_pair_{};          // by PC border colour; 0 not yet made

    // What the terminal shows: valid only while shown_valid_.
    std::array<std::array<Cell, kCols>, kRows> shown_{};
    bool shown_valid_ = false;
    bool notice_ = false;   // the too-small notice is on the terminal
    int shown_height_ = 0;  // terminal size at the last show()
    int shown_width_ = 0;
    int shown_border_ = -1;  // border colour around the screen, -1 not drawn
    bool dirty_ = true;      // cells changed since the last show()
    Clock::time_point last_show_{};
    bool alternate_screen_ = false;  // the terminal has a separate full-screen buffer
    term::KeyDecoder decoder_;
};

}  // namespace teklor
