#include <string>
#include <vector>

#include "console/codepage.h"
#include "console/colour_roles.h"
#include "console/number_form.h"
#include "console/text.h"
#include "fields/fields.h"

namespace teklor {

namespace {

constexpr int kInner = Console::kCols - 2;  // columns between the side lines
constexpr int kCellWidth = 8;
constexpr size_t kLineLimit = 71;  // a line takes another cell while it is no longer

// "├", 78 horizontal lines, "┤": the top edge of a help area.
const std::string& top_edge() {
    static const std::string r = cp("├") + repeat(cp("─"), kInner) + cp("┤");
    return r;
}

// "│", the text padded (or cut) to 78 columns, "│".
std::string framed(std::string text) {
    static const std::string side = cp("│");
    text.resize(kInner, ' ');
    return side + text + side;
}

const std::string& blank_row() {
    static const std::string r(Console::kCols, ' ');
    return r;
}

// Rounds a half-integer to the even neighbour: 25.5 -> 26, 19.5 -> 20.
int half_to_even(int twice) {
    const int down = twice / 2;
    if (twice % 2 == 0) return down;
    return down % 2 == 0 ? down : down + 1;
}

void save_rows(const Console& con, int first, int last, std::string& buffer) {
    buffer.clear();
    for (int r = first; r <= last; ++r) buffer += con.row_bytes(r);
}

void restore_rows(Console& con, int first, const std::string& buffer) {
    for (size_t i = 0; i * Console::kCols < buffer.size(); ++i) {
        con.print_at(first + static_cast<int>(i), 1,
                     buffer.substr(i * Console::kCols, Console::kCols));
    }
}

// The value lines of a panel: each value's general form right-aligned in an
// eight-column cell, nine cells to a line.
std::vector<std::string> value_lines(std::span<const float> table) {
    std::vector<std::string> lines(1);
    for (size_t i = 1; i < table.size(); ++i) {
        std::string cell = general_form(table[i]);
        if (cell.size() < kCellWidth) cell.insert(0, kCellWidth - cell.size(), ' ');
        if (lines.back().size() > kLineLimit) lines.emplace_back();
        lines.back() += cell;
    }
    return lines;
}

// The panel's top edge: one row for the title and one for each value line
// above row 25.
int panel_top(std::span<const float> table) {
    return Console::kRows - 1 - static_cast<int>(value_lines(table).size());
}

}  // namespace

void HintLine::show(Console& con) {
    const std::string text = cp(text_);
    const int free = kInner - static_cast<int>(text.size());
    const int indent = free > 0 ? half_to_even(free) : 0;
    save_rows(con, 24, 24, saved_);
    use_role(con, Role::Hint);
    con.print_at(24, 1, top_edge());
    con.print_at(25, 1, framed(""));
    con.print_at(25, 1, framed(std::string(indent, ' ') + text));
    use_role(con, Role::Normal);
}

void HintLine::hide(Console& con) {
    con.print_at(25, 1, blank_row());
    restore_rows(con, 24, saved_);
}

ValuePanel::ValuePanel(std::string_view title_utf8, std::span<const float> table)
    : title_(title_utf8), table_(table), top_(panel_top(table)) {}

void ValuePanel::show(Console& con) {
    const std::string title = cp(title_);
    save_rows(con, top_, 24, saved_);
    use_role(con, Role::Panel);
    con.print_at(top_, 1, top_edge());
    for (int r = top_ + 1; r <= Console::kRows; ++r) con.print_at(r, 1, framed(""));
    con.print_at(top_ + 1, 1, framed(title));
    int r = top_ + 2;
    for (const std::string& line : value_lines(table_)) con.print_at(r++, 3, line);
    use_role(con, Role::Normal);
}

void ValuePanel::hide(Console& con) {
    for (int r = top_ + 1; r <= Console::kRows; ++r) con.print_at(r, 1, blank_row());
    restore_rows(con, top_, saved_);
}

}  // namespace teklor
