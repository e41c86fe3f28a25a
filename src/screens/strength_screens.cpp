#include <string_view>

#include "console/texts.h"
#include "frame/work_line.h"
#include "screens/result_lines.h"
#include "screens/screens.h"

namespace teklor {

namespace {

using namespace result_lines;

constexpr std::string_view kThree = "###.###";
constexpr std::string_view kOne = "###.#";
constexpr std::string_view kForce = "#####.#";

// Two values of one line: the first directly after the label, then the
// separator and the second, which ends the line.
void value_pair(Console& con, int row, int col, std::string_view label, double first,
                std::string_view separator, double second, std::string_view format) {
    WorkLine()
        .text_utf8(label)
        .number(first, format)
        .text_utf8(separator)
        .number(second, format)
        .show(con, row, col);
}

}  // namespace

Page show_load_capacity(const Design& d, Console& con) {
    begin_screen(con);
    constexpr int col = 3;
    int16_t row = 5;

    text_line(con, row, col, tx_utf8(Text::strength_heading_surface));
    row += 2;
    labelled(con, row++, col, tx_utf8(Text::strength_p_eq), d.p_eq, kThree);
    labelled(con, row++, col, tx_utf8(Text::strength_p_perm), d.p_perm, kThree);
    labelled(con, row, col, tx_utf8(Text::strength_s_f), d.S_f, kThree);
    row += 2;

    text_line(con, row, col, tx_utf8(Text::strength_heading_root));
    row += 2;
    labelled(con, row++, col, tx_utf8(Text::strength_sigma_b), d.sigma_b, kThree);
    // The permitted stress of the flank form's own row (for ZA not the one
    // S_b is rated with).
    labelled(con, row++, col, tx_utf8(Text::strength_sigma_b_perm), d.sigma_b_perm_form, kThree);
    labelled(con, row, col, tx_utf8(Text::strength_s_b), d.S_b, kThree);
    row += 2;

    // Each pair: at the shortest span l_span, then at the largest admissible
    // span l_max.
    text_line(con, row, col, tx_utf8(Text::strength_heading_deflection));
    row += 2;
    value_pair(con, row++, col, tx_utf8(Text::strength_l_span), d.l_span, "   - ", d.l_max, kOne);
    value_pair(con, row++, col, tx_utf8(Text::strength_f_d), d.f_d, " - ", d.f_max, kThree);
    labelled(con, row++, col, tx_utf8(Text::strength_f_perm), d.f_perm, kThree);
    value_pair(con, row++, col, tx_utf8(Text::strength_s_d), d.S_d_max, "   - ", d.S_d, kOne);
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
    labelled(con, row++, label, tx_utf8(Text::loads_worm_f_t), d.F_t1, kForce);
    labelled(con, row++, second, tx_utf8(Text::loads_f_a), d.F_t2, kForce);
    labelled(con, row, second, tx_utf8(Text::loads_f_r), d.F_r, kForce);
    row += 3;
    labelled(con, row++, label, tx_utf8(Text::loads_wheel_f_t), d.F_t2, kForce);
    labelled(con, row++, second, tx_utf8(Text::loads_f_a), d.F_t1, kForce);
    labelled(con, row, second, tx_utf8(Text::loads_f_r), d.F_r, kForce);
    row += 3;
    labelled(con, row++, label, tx_utf8(Text::loads_t1), d.T1, kForce);
    labelled(con, row, label, tx_utf8(Text::loads_t2), d.T2, kForce);
    return Page{row};
}

}  // namespace teklor
