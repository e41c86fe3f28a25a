// A console nobody sees: screens are drawn into its cells to be read back,
// as the command line prints the rows of a page.  It has no keyboard, so a
// screen that waits for a key cannot be drawn on it; beeps and tones are
// dropped.
#pragma once

#include <stdexcept>

#include "console/console.h"

namespace teklor {

class OffscreenConsole : public Console {
  public:
    Key read_key() override { throw std::logic_error("an off-screen console has no keys"); }
    void beep() override {}
    void tone(int, int) override {}
};

}  // namespace teklor
