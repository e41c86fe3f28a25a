// The text console: 25 rows by 80 columns of code-page bytes, each cell with
// a foreground and a background colour, a cursor, a border colour, keys,
// beep and tone.  The screen contents live here, so every backend can read
// them back; a backend only shows them and supplies keys.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace teklor {

// A key as the program sees it: an ordinary character (ext 0, code the
// code-page byte) or a special key (ext -1): cursor keys as their keypad
// digits, Esc 5, Enter 13, Backspace -10, Del 10, Ins 11, Home 7, End 1,
// PgUp 9, PgDn 3, Alt+M 20, Alt+R 21, Alt+S 22, others by their scan code.
struct Key {
    int16_t code = 0;
    int16_t ext = 0;
    friend bool operator==(const Key&, const Key&) = default;
};

namespace keys {
inline constexpr Key kEnter{13, -1};
inline constexpr Key kEsc{5, -1};
inline constexpr Key kHome{7, -1};
inline constexpr Key kEnd{1, -1};
inline constexpr Key kUp{8, -1};
inline constexpr Key kDown{2, -1};
inline constexpr Key kLeft{4, -1};
inline constexpr Key kRight{6, -1};
inline constexpr Key kPgUp{9, -1};
inline constexpr Key kPgDn{3, -1};
inline constexpr Key kIns{11, -1};
inline constexpr Key kDel{10, -1};
inline constexpr Key kBackspace{-10, -1};
inline constexpr Key kAltM{20, -1};
inline constexpr Key kAltR{21, -1};
inline constexpr Key kAltS{22, -1};
inline constexpr Key kSpace{32, 0};
// F1 to F10 keep their scan codes 59 to 68; F11, F12 133, 134.
constexpr Key function_key(int n) {
    return Key{static_cast<int16_t>(n <= 10 ? 58 + n : 122 + n), -1};
}
// An ordinary character given as its code-page byte.
constexpr Key character(unsigned char byte) {
    return Key{static_cast<int16_t>(byte), 0};
}
}  // namespace keys

// What an open field reads: a key, or the text of one paste as a whole
// (pasted set, key unused).  The text is the paste's characters in the code
// page; a character the code page lacks, or a key pressed inside the paste,
// stands as a 0 byte, so that no part of a paste is ever lost unseen.
struct FieldInput {
    Key key;
    bool pasted = false;
    std::string text{};
};

// Colours of the 16-colour text palette.
namespace colour {
inline constexpr int kBlack = 0, kBlue = 1, kRed = 4, kLightGrey = 7, kBrightWhite = 15;
}

struct Cell {
    uint8_t ch = ' ';
    uint8_t fg = colour::kBrightWhite;
    uint8_t bg = colour::kBlue;  // as shown: the low three bits of the colour set
    friend bool operator==(const Cell&, const Cell&) = default;
};

class Console {
  public:
    static constexpr int kRows = 25;
    static constexpr int kCols = 80;

    virtual ~Console() = default;

    // Fills the whole screen with blanks in the current colours; cursor to 1,1.
    void clear();
    // Foreground 0-15; background 0-15, shown by its low three bits.
    void set_colors(int fg, int bg);
    void set_border(int c);
    int border() const { return border_; }
    int foreground() const { return fg_; }
    int background() const { return bg_; }

    // Cursor position, rows 1-25 and columns 1-80.
    void locate(int row, int col);
    int cursor_row() const { return row_; }
    int cursor_col() const { return col_ > kCols ? kCols : col_; }

    // Writes code-page bytes at the cursor in the current colours.  Text that
    // runs past column 80 continues on the next row; on row 25 it is cut, as
    // nothing ever scrolls.
    void print(std::string_view bytes);
    // As print, then a line end: the cursor goes to column 1 of the next row.
    // A line end on row 25 leaves the cursor on row 25 and never scrolls.
    void print_line(std::string_view bytes = {});
    // locate + print.
    void print_at(int row, int col, std::string_view bytes);

    // Writes one byte at a cell in the current colours, without moving the
    // cursor and without telling the backend: whenever the screen is shown
    // next, the byte is there.  For a mark rewritten far more often than
    // any refresh could show it; touch() then lets the backend know.
    void poke(int row, int col, uint8_t byte) {
        cells_[std::clamp(row, 1, kRows) - 1][std::clamp(col, 1, kCols) - 1] =
            Cell{byte, static_cast<uint8_t>(fg_), static_cast<uint8_t>(bg_ & 7)};
    }
    // Tells the backend that cells have changed, as every print does.
    void touch() { changed(); }

    // Read-back of a cell and of a row's 80 bytes.
    Cell cell(int row, int col) const;
    std::string row_bytes(int row) const;

    // Waits for one key press, discarding any typed ahead.  Text the user
    // pastes is ignored.
    virtual Key read_key() = 0;
    // As read_key, for the line editor of an open field: text the user pastes
    // arrives whole, as one input, before any key pressed after the paste.
    // A backend that knows no pastes reads a key.
    virtual FieldInput read_field_input() { return FieldInput{read_key()}; }
    virtual void beep() = 0;
    // A tone of the given frequency for a number of 18.2 Hz timer ticks.
    virtual void tone(int hz, int ticks) = 0;

  protected:
    // Called after every change of the cells, for backends that show them.
    virtual void changed() {}

  private:
    void put(uint8_t byte);

    std::array<std::array<Cell, kCols>, kRows> cells_{};
    int row_ = 1;
    int col_ = 1;  // 81 after writing column 80: the next byte wraps
    int fg_ = colour::kBrightWhite;
    int bg_ = colour::kBlue;
    int border_ = colour::kBrightWhite;
};

}  // namespace teklor
