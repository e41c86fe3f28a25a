#include <string_view>

#include "model/reference.h"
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
    text_at(con, row, col, label);
    value(con, first, format);
    text(con, separator);
    value_end(con, second, format);
}

}  // namespace

void show_load_capacity(Design& d, Console& con) {
    begin_screen(d, con);
    d.col_label = 3;
    d.col_value = d.col_label;
    const int col = d.col_label;
    // The permitted root stress of the chosen flank form and wheel material.
    const float sigma_perm = reference_data().mat_c[d.flank_form][d.wheel_mat];

    text_line(con, d.row, col, "FELÜLETI TEHERBIRÁS");
    d.row += 2;
    labelled(con, d.row++, col, "Egyenértékü felületi nyomás        [MPa] = ", d.p_eq, kThree);
    labelled(con, d.row++, col, "Megengedett felületi nyomás        [MPa] = ", d.p_perm, kThree);
    labelled(con, d.row, col, "Biztonsági tényező felületi teherbírásra = ", d.S_f, kThree);
    d.row += 2;

    text_line(con, d.row, col, "FOGTÖFESZÜLTSÉG");
    d.row += 2;
    labelled(con, d.row++, col, "Egyenértékü fogtőfeszültség        [MPa] = ", d.sigma_b, kThree);
    labelled(con, d.row++, col, "Megengedett fogtőfeszültség        [MPa] = ", sigma_perm, kThree);
    labelled(con, d.row, col, "Biztonsági tényező fogtőfeszültségre     = ", d.S_b, kThree);
    d.row += 2;

    // Each pair: at the shortest span l_span, then at the largest admissible
    // span l_max.
    text_line(con, d.row, col, "CSIGATENGELY DEFORMÁCIO");
    d.row += 2;
    value_pair(con, d.row++, col, "Csigatengely támaszköz min.- max.   [mm] = ", d.l_span, "   - ",
               d.l_max, kOne);
    value_pair(con, d.row++, col, "Csigatengely lehajlása min.- max.   [mm] = ", d.f_d, " - ",
               d.f_max, kThree);
    labelled(con, d.row++, col, "Csigatengely megengedett lehajlása  [mm] = ", d.f_perm, kThree);
    value_pair(con, d.row++, col, "Biztonsági tényező lehajlásra max.-min.  = ", d.S_d_max, "   - ",
               d.S_d, kOne);
}

void show_loads(Design& d, Console& con) {
    begin_screen(d, con);
    d.col_label = 3;
    d.col_value = 27;

    text_line(con, d.row, d.col_label, "TERHELÉSEK");
    d.row += 3;
    // The same three forces on both members, tangential and axial swapped.
    labelled(con, d.row++, d.col_label, "Erők a csigán:          Kerületi erő [N] =", d.F_t1,
             kForce);
    labelled(con, d.row++, d.col_value, "Axiális  erő [N] =", d.F_t2, kForce);
    labelled(con, d.row, d.col_value, "Radiális erő [N] =", d.F_r, kForce);
    d.row += 3;
    labelled(con, d.row++, d.col_label, "Erők a csigakeréken:    Kerületi erő [N] =", d.F_t2,
             kForce);
    labelled(con, d.row++, d.col_value, "Axiális  erő [N] =", d.F_t1, kForce);
    labelled(con, d.row, d.col_value, "Radiális erő [N] =", d.F_r, kForce);
    d.row += 3;
    labelled(con, d.row++, d.col_label, "Nyomatékok:          Csigatengelyen [Nm] =", d.T1, kForce);
    labelled(con, d.row, d.col_label, "               Csigakerék tengelyén [Nm] =", d.T2, kForce);
    // The last screen of a report: the report file copies up to row - 101
    // and then starts a new page.
    d.row += 101;
}

}  // namespace teklor
