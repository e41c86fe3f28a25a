#include "terminal/terminal.h"

#include <termios.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "console/texts.h"
#include "terminal/curses_wide.h"
#include "terminal/terminal_input.h"
#include "terminal/terminal_restore.h"
#include "terminal/terminal_style.h"
#include "terminal/terminal_type.h"

namespace teklor {

namespace {

using term::Input;
using term::Named;

static_assert(COLOR_BLACK == 0 && COLOR_RED == 1 && COLOR_GREEN == 2 && COLOR_YELLOW == 3 &&
                  COLOR_BLUE == 4 && COLOR_MAGENTA == 5 && COLOR_CYAN == 6 && COLOR_WHITE == 7,
              "the palette mapping assumes the ANSI colour numbers");

// The terminal is brought up to date at most this often while the program
// draws without waiting for a key.
constexpr auto kShowInterval = std::chrono::milliseconds(33);
// The terminal's bracketed-paste mode: pasted text arrives between markers.
constexpr char kPasteModeOn[] = "\x1b[?2004h";
constexpr char kPasteModeOff[] = "\x1b[?2004l";

void append_cap(std::string& out, const char* name) {
    const char* s = tigetstr(name);
    if (s != nullptr && s != reinterpret_cast<const char*>(-1)) out += s;
}

// Prepares the reset sequence that a signal writes (leave the full-screen
// buffer, show the cursor, normal attributes); called once the terminal
// description is loaded.
void prepare_reset(bool alternate_screen) {
    std::string seq = "\x18";  // CAN: ends any escape sequence cut off by the signal
    seq += kPasteModeOff;
    append_cap(seq, "sgr0");
    append_cap(seq, "cnorm");
    append_cap(seq, "rmkx");
    if (alternate_screen) {
        append_cap(seq, "rmcup");
    } else {
        seq += "\r\n";  // the prompt on a line of its own below the screen
    }
    term::set_reset_sequence(seq);
}

// Glyph drawn for each code-page byte: one that takes a single column in
// the terminal's locale, or "?".
std::array<wchar_t, 256> g_glyphs;

void prepare_glyphs() {
    for (int b = 0; b < 256; ++b) {
        const auto g = static_cast<wchar_t>(term::shown_glyph(static_cast<uint8_t>(b)));
        g_glyphs[b] = ::wcwidth(g) == 1 ? g : L'?';
    }
}

std::wstring wide(std::string_view utf8) {
    std::wstring out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        out += static_cast<wchar_t>(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::vector<std::wstring> wrap(const std::wstring& text, int width) {
    std::vector<std::wstring> lines;
    std::wstring line;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find(L' ', pos);
        if (end == std::wstring::npos) end = text.size();
        std::wstring word = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
            lines.push_back(line);
            line.clear();
        }
        if (!line.empty()) line += L' ';
        line += word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

TerminalConsole::TerminalConsole() {
    term::check_terminal_type();
    term::save_original_modes();
    if (newterm(nullptr, stdout, stdin) == nullptr) {
        throw TerminalRefused(std::string(tx_utf8(Text::terminal_unusable)));
    }
    open_ = true;
    term::hold();
    const char* smcup = tigetstr("smcup");
    alternate_screen_ = smcup != nullptr && smcup != reinterpret_cast<const char*>(-1) && *smcup;
    prepare_reset(alternate_screen_);
    prepare_glyphs();
    term::install_handlers();

    set_escdelay(kEscDelayMs);
    cbreak();
    noecho();
    nonl();  // Enter arrives as CR, as the terminal sends it
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    curs_set(0);  // fields show their own cursor mark

    // Ctrl+S and Ctrl+Q are keys like any other, not flow control.
    struct termios modes;
    if (::tcgetattr(STDIN_FILENO, &modes) == 0) {
        modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
        ::tcsetattr(STDIN_FILENO, TCSADRAIN, &modes);
        def_prog_mode();
        term::save_program_modes();
    }

    if (has_colors() && start_color() == OK) {
        colours_ = COLORS;
        pairs_ = COLOR_PAIRS;
    }
    term::write_all(kPasteModeOn, sizeof kPasteModeOn - 1);
    werase(stdscr);
    show();
}

TerminalConsole::~TerminalConsole() {
    close(false);
}

void TerminalConsole::close(bool keep_screen) {
    if (!open_) return;
    // Without a separate full-screen buffer the terminal keeps what it shows,
    // so that must be the last screen.
    if (keep_screen && !alternate_screen_) show();
    open_ = false;
    const bool small = too_small();
    term::write_all(kPasteModeOff, sizeof kPasteModeOff - 1);
    endwin();
    term::release();
    term::remove_handlers();
    if (keep_screen && alternate_screen_) {
        // Leaving full-screen mode brought back what the terminal showed
        // before the program; the last screen follows it as text.
        const std::string text = colours_ > 0 && !small ? term::screen_coloured(*this, colours_)
                                                        : term::screen_plain(*this);
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    }
}

bool TerminalConsole::too_small() const {
    int h = 0, w = 0;
    getmaxyx(stdscr, h, w);
    return h < kRows || w < kCols;
}

void TerminalConsole::changed() {
    if (!open_) return;
    dirty_ = true;
    if (Clock::now() - last_show_ >= kShowInterval) show();
}

short TerminalConsole::pair_for(int fg, int bg) {
    short& p = pair_[fg & 15][bg & 7];
    if (p == 0 && next_pair_ < pairs_) {
        const term::CellStyle s = term::cell_style(fg, bg, colours_);
        if (init_pair(next_pair_, static_cast<short>(s.fg), static_cast<short>(s.bg)) == OK) {
            p = next_pair_++;
        }
    }
    return p;  // 0 when the terminal has run out of pairs: its default colours
}

short TerminalConsole::border_pair(int border) {
    short& p = border_pair_[border & 15];
    if (p == 0 && next_pair_ < pairs_) {
        const term::CellStyle s = term::border_style(border, colours_);
        if (init_pair(next_pair_, static_cast<short>(s.fg), static_cast<short>(s.bg)) == OK) {
            p = next_pair_++;
        }
    }
    return p;
}

void TerminalConsole::show_notice(int height, int width) {
    cchar_t blank;
    setcchar(&blank, L" ", A_NORMAL, 0, nullptr);
    wbkgrndset(stdscr, &blank);
    shown_border_ = -1;
    werase(stdscr);
    wattrset(stdscr, A_NORMAL);
    std::vector<std::wstring> lines = wrap(wide(tx_utf8(Text::terminal_too_small)), width);
    lines.push_back(L"");
    lines.push_back(wide(
        fill(tx_utf8(Text::terminal_size_now), {std::to_string(width), std::to_string(height)})));
    for (int i = 0; i < static_cast<int>(lines.size()) && i < height; ++i) {
        mvwaddnwstr(stdscr, i, 0, lines[i].c_str(), width);
    }
    wrefresh(stdscr);
}

void TerminalConsole::show() {
    if (!open_) return;
    resume_if_continued();
    dirty_ = false;
    last_show_ = Clock::now();
    int h = 0, w = 0;
    getmaxyx(stdscr, h, w);
    const bool resized = h != shown_height_ || w != shown_width_;
    shown_height_ = h;
    shown_width_ = w;
    if (h < kRows || w < kCols) {
        if (!notice_ || resized) show_notice(h, w);
        notice_ = true;
        shown_valid_ = false;
        return;
    }
    if (notice_ || resized || shown_border_ != border()) {
        fill_surround();
        notice_ = false;
        shown_valid_ = false;
    }
    // A larger terminal shows the screen in its middle.
    const int top = (h - kRows) / 2;
    const int left = (w - kCols) / 2;
    for (int r = 0; r < kRows; ++r) {
        bool same = shown_valid_;
        for (int c = 0; same && c < kCols; ++c) same = shown_[r][c] == cell(r + 1, c + 1);
        if (same) continue;
        cchar_t line[kCols];
        for (int c = 0; c < kCols; ++c) {
            const Cell cl = cell(r + 1, c + 1);
            shown_[r][c] = cl;
            const term::CellStyle s = term::cell_style(cl.fg, cl.bg, colours_);
            attr_t attr = A_NORMAL;
            if (s.bold) attr |= A_BOLD;
            if (s.reverse) attr |= A_REVERSE;
            const short pair = colours_ > 0 ? pair_for(cl.fg, cl.bg) : 0;
            wchar_t glyph[2] = {g_glyphs[cl.ch], L'\0'};
            setcchar(&line[c], glyph, attr, pair, nullptr);
        }
        // Written without moving the cursor, so the last cell of row 25 does
        // not scroll the screen.
        mvwadd_wchnstr(stdscr, top + r, left, line, kCols);
    }
    shown_valid_ = true;
    wmove(stdscr, top + cursor_row() - 1, left + cursor_col() - 1);
    wrefresh(stdscr);
}

void TerminalConsole::fill_surround() {
    shown_border_ = border();
    cchar_t blank;
    setcchar(&blank, L" ", A_NORMAL, colours_ > 0 ? border_pair(shown_border_) : 0, nullptr);
    wbkgrndset(stdscr, &blank);
    werase(stdscr);
}

// Whatever another program wrote over the terminal goes: the next refresh
// clears it and sends every cell again.
void TerminalConsole::redraw() {
    clearok(curscr, TRUE);
    notice_ = false;
    show();
}

// The shell had the terminal while the process was stopped: besides the
// modes it may have turned off the keypad's and the paste's modes and shown
// the cursor, and its prompt stands over the screen.
void TerminalConsole::resume_if_continued() {
    if (!term::take_continue()) return;
    reset_prog_mode();
    std::string modes;
    append_cap(modes, "smkx");
    append_cap(modes, "civis");
    modes += kPasteModeOn;
    term::write_all(modes.data(), modes.size());
    redraw();
}

void TerminalConsole::beep() {
    if (open_) ::beep();
}

// The terminal has no tone generator.  A tone marks a step of a long
// computation, so the screen is brought up to date instead; ringing the
// bell for every tone would only be noise, and the program's timing never
// depended on the tone's length, so nothing waits for it either.
void TerminalConsole::tone(int /*hz*/, int /*ticks*/) {
    if (open_ && dirty_) show();
}

}  // namespace teklor
