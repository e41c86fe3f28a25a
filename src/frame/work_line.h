// One line of the work area, built from pieces and shown so that it never
// reaches the frame's right side (column 80) or wraps into the next row.
// A line that would be too wide keeps every value: the blanks between its
// pieces are narrowed first, from the right end of the line (so that what
// stands left of a wide value keeps its columns as long as it can; a run
// between two words keeps one blank), then the values written in exponent
// form behind "%" lose significant digits (the widest first, down to one
// digit), and only what still does not fit is cut at the edge.  A line that
// fits is shown exactly as built.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace teklor {

class WorkLine {
  public:
    // Code-page bytes, printed as they are; their blank runs may narrow.
    WorkLine& text(std::string_view bytes);
    // UTF-8 source text, converted to the code page.
    WorkLine& text_utf8(std::string_view utf8);
    // A formatted number (format_number); its leading blanks may narrow.
    WorkLine& number(double value, std::string_view format);
    // Blanks up to the screen column col; when the line is already there or
    // past it, none, or one after a word or a number, so that a value that
    // reached the column never runs into what follows.  These blanks may
    // narrow like any others.
    WorkLine& to_column(int col);

    // The bytes shown from screen column first_col: at most the columns up
    // to 79.
    std::string fit(int first_col) const;

    // fit(col) printed at (row, col), then a line end.
    void show(Console& con, int row, int col) const;

  private:
    struct Piece {
        enum Kind { Text, Number, Column } kind;
        std::string bytes;  // Text
        double value = 0;   // Number
        std::string format;
        int column = 0;  // Column
    };
    std::vector<Piece> pieces_;
};

}  // namespace teklor
