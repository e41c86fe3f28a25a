#include <string_view>

#include "console/texts.h"
#include "frame/work_line.h"
#include "screens/result_lines.h"
#include "screens/screens.h"

namespace teklor {

namespace {

using namespace result_lines;

// Two result fields on one line: the first directly after its label, then
// the separator and the second, which ends the line.
void value_pair(Console& con, int row, int col, const Design& d, std::string_view first,
                std::string_view separator, std::string_view second) {
    const ResultField& f = result_field(first);
    const ResultField& g = result_field(second);
    WorkLine()
        .text_utf8(screen_label(f))
        .number(f.value(d), f.screen.form)
        .text_utf8(separator)
        .number(g.value(d), g.screen.form)
        .show(con, row, col);
}

// A result field's value under the label of another row.
void labelled_as(Console& con, int row, int col, Text label, const Design& d,
                 std::string_view name) {
    const ResultField& f = result_field(name);
    labelled(con, row, col, tx_utf8(label), f.value(d), f.screen.form);
}

}  // namespace

Page show_load_capacity(const Design& d, Console& con) {
    begin_screen(con);
    constexpr int col = 3;
    int16_t row = 5;

    text_line(con, row, col, tx_utf8(Text::strength_heading_surface));
    row += 2;
    labelled(con, row++, col, d, "p_eq");
    labelled(con, row++, col, d, "p_perm");
    labelled(con, row, col, d, "S_f");
    row += 2;

    text_line(con, row, col, tx_utf8(Text::strength_heading_root));
    row += 2;
    labelled(con, row++, col, d, "sigma_b");
    // The permitted stress of the flank form's own row (for ZA not the one
    // S_b is rated with).
    labelled(con, row++, col, d, "sigma_b_perm_form");
    labelled(con, row, col, d, "S_b");
    row += 2;

    // Each pair: at the shortest span l_span, then at the largest admissible
    // span l_max.
    text_line(con, row, col, tx_utf8(Text::strength_heading_deflection));
    row += 2;
    value_pair(con, row++, col, d, "l_span", "   - ", "l_max");
    value_pair(con, row++, col, d, "f_d", " - ", "f_max");
    labelled(con, row++, col, d, "f_perm");
    value_pair(con, row++, col, d, "S_d_max", "   - ", "S_d");
    return Page{row};
}

Page show_loads(const Design& d, Console& con) {
    begin_screen(con);
    constexpr int label = 3;    // column of the member's label
    constexpr int second = 27;  // column of the axial and radial forces
    int16_t row = 5;

    text_line(con, row, label, tx_utf8(Text::loads_heading));
    row += 3;
    // The same three forces on both members, tangential and axial swapped.
    labelled(con, row++, label, d, "F_t1");
    labelled_as(con, row++, second, Text::loads_f_a, d, "F_t2");
    labelled(con, row, second, d, "F_r");
    row += 3;
    labelled(con, row++, label, d, "F_t2");
    labelled_as(con, row++, second, Text::loads_f_a, d, "F_t1");
    labelled(con, row, second, d, "F_r");
    row += 3;
    labelled(con, row++, label, d, "T1");
    labelled(con, row, label, d, "T2");
    return Page{row};
}

}  // namespace teklor
