/*
 * Holds the 25 by 80 cell grid and writes text into it at the cursor. Every print form ends in
 * put, which places one byte and does the wrapping and cutting. changed() runs once per string,
 * not per byte, so a backend hears of whole strings. The colour setters alter no cell; they count
 * from the next write on.
 */
#include "console/console.h"

#include <algorithm>

namespace teklor {

void Console::clear() {
    // Background 12 lands in the cells as 12 & 7 = 4, while bg_ itself keeps 12.
    const Cell blank{' ', static_cast<uint8_t>(fg_), static_cast<uint8_t>(bg_ & 7)};
    for (auto& r : cells_) r.fill(blank);
    row_ = 1;
    col_ = 1;
    changed();
}

void Console::set_colors(int fg, int bg) {
    fg_ = fg & 15;
    bg_ = bg & 15;
}

void Console::set_border(int c) {
    border_ = c & 15;
}

void Console::locate(int row, int col) {
    row_ = std::clamp(row, 1, kRows);
    col_ = std::clamp(col, 1, kCols);
}

void Console::put(uint8_t byte) {
    // The wrap waits for the next byte: 80 bytes from column 1 leave the cursor on their row, so
    // print_line then moves down one row, not two.
    if (col_ > kCols) {
        if (row_ == kRows) return;  // the last row never scrolls: cut
        ++row_;
        col_ = 1;
    }
    cells_[row_ - 1][col_ - 1] =
        Cell{byte, static_cast<uint8_t>(fg_), static_cast<uint8_t>(bg_ & 7)};
    ++col_;
}

void Console::print(std::string_view bytes) {
    for (char ch : bytes) put(static_cast<uint8_t>(ch));
    changed();
}

void Console::print_line(std::string_view bytes) {
    print(bytes);
    if (row_ < kRows) ++row_;
    col_ = 1;
}

void Console::print_at(int row, int col, std::string_view bytes) {
    locate(row, col);
    print(bytes);
}

Cell Console::cell(int row, int col) const {
    return cells_[std::clamp(row, 1, kRows) - 1][std::clamp(col, 1, kCols) - 1];
}

std::string Console::row_bytes(int row) const {
    std::string s(kCols, ' ');
    const auto& r = cells_[std::clamp(row, 1, kRows) - 1];
    for (int c = 0; c < kCols; ++c) s[c] = static_cast<char>(r[c].ch);
    return s;
}

}  // namespace teklor
