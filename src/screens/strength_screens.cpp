#include <string_view>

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

    text_line(con, row, col, "FELÜLETI TEHERBIRÁS");
    row += 2;
    labelled(con, row++, col, "Egyenértékü felületi nyomás        [MPa] = ", d.p_eq, kThree);
    labelled(con, row++, col, "Megengedett felületi nyomás        [MPa] = ", d.p_perm, kThree);
    labelled(con, row, col, "Biztonsági tényező felületi teherbírásra = ", d.S_f, kThree);
    row += 2;

    text_line(con, row, col, "FOGTÖFESZÜLTSÉG");
    row += 2;
    labelled(con, row++, col, "Egyenértékü fogtőfeszültség        [MPa] = ", d.sigma_b, kThree);
    // The permitted stress of the flank form's own row (for ZA not the one
    // S_b is rated with).
    labelled(con, row++, col, "Megengedett fogtőfeszültség        [MPa] = ", d.sigma_b_perm_form,
             kThree);
    labelled(con, row, col, "Biztonsági tényező fogtőfeszültségre     = ", d.S_b, kThree);
    row += 2;

    // Each pair: at the shortest span l_span, then at the largest admissible
    // span l_max.
    text_line(con, row, col, "CSIGATENGELY DEFORMÁCIO");
    row += 2;
    value_pair(con, row++, col, "Csigatengely támaszköz min.- max.   [mm] = ", d.l_span, "   - ",
               d.l_max, kOne);
    value_pair(con, row++, col, "Csigatengely lehajlása min.- max.   [mm] = ", d.f_d, " - ",
               d.f_max, kThree);
    labelled(con, row++, col, "Csigatengely megengedett lehajlása  [mm] = ", d.f_perm, kThree);
    value_pair(con, row++, col, "Biztonsági tényező lehajlásra max.-min.  = ", d.S_d_max, "   - ",
               d.S_d, kOne);
    return Page{row};
}

Page show_loads(const Design& d, Console& con) {
    begin_screen(con);
    constexpr int label = 3;    // column of the member's label
    constexpr int second = 27;  // column of the axial and radial forces
    int16_t row = 5;

    text_line(con, row, label, "TERHELÉSEK");
    row += 3;
    // The same three forces on both members, tangential and axial swapped.
    labelled(con, row++, label, "Erők a csigán:          Kerületi erő [N] =", d.F_t1, kForce);
    labelled(con, row++, second, "Axiális  erő [N] =", d.F_t2, kForce);
    labelled(con, row, second, "Radiális erő [N] =", d.F_r, kForce);
    row += 3;
    labelled(con, row++, label, "Erők a csigakeréken:    Kerületi erő [N] =", d.F_t2, kForce);
    labelled(con, row++, second, "Axiális  erő [N] =", d.F_t1, kForce);
    labelled(con, row, second, "Radiális erő [N] =", d.F_r, kForce);
    row += 3;
    labelled(con, row++, label, "Nyomatékok:          Csigatengelyen [Nm] =", d.T1, kForce);
    labelled(con, row, label, "               Csigakerék tengelyén [Nm] =", d.T2, kForce);
    return Page{row};
}

}  // namespace teklor
