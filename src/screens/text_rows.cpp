// The rows the text output of a check adds to the result screens it
// prints: what the program computes and no screen shows, in the screens'
// layout and number forms.
#include <string>
#include <string_view>

#include "console/number_form.h"
#include "console/texts.h"
#include "model/arith.h"
#include "screens/page_rows.h"
#include "screens/screens.h"

namespace teklor {

namespace {

// Text padded with blanks to the width of a screen's row.
std::string row_of(std::string s) {
    size_t chars = 0;
    for (unsigned char c : s) chars += (c & 0xC0) != 0x80;
    if (chars < 78) s.append(78 - chars, ' ');
    return s;
}

std::string figure_row(std::string_view label, double value) {
    return row_of(" " + std::string(label) + "=" + format_number(value, "###.###"));
}

}  // namespace

Rows self_locking_rows(const Design& d) {
    const auto yes_no = [](bool v) { return tx_utf8(v ? Text::cli_yes : Text::cli_no); };
    return {
        row_of(""),
        row_of(" " + std::string(tx_utf8(Text::cli_self_locking_heading))),
        row_of(""),
        figure_row(tx_utf8(Text::cli_self_locking_rho_0), d.rho_0 / rating_arith::kRadPerDegree),
        figure_row(tx_utf8(Text::cli_self_locking_rho_z), d.rho_z / rating_arith::kRadPerDegree),
        figure_row(tx_utf8(Text::cli_self_locking_eta_back), 100.0 * d.eta_z_back),
        row_of(""),
        row_of(" " + fill(tx_utf8(Text::cli_self_locking_static), {yes_no(d.self_locking_static)})),
        row_of(" " +
               fill(tx_utf8(Text::cli_self_locking_dynamic), {yes_no(d.self_locking_dynamic)})),
    };
}

namespace {

std::string load_row(Text label, double value, std::string_view format = "#####.#") {
    return row_of(" " + std::string(tx_utf8(label)) + "= " + format_number(value, format));
}

}  // namespace

Rows bearing_rows(const Design& d) {
    Rows rows;
    if (!d.l1_given && !d.l2_given) return rows;
    rows = {row_of(""), row_of(""), row_of(std::string(tx_utf8(Text::cli_bearings_heading))),
            row_of("")};
    const auto shaft = [&](Text head, float span, float axial, float a, float b) {
        rows.push_back(row_of(""));
        rows.push_back(load_row(head, span));
        rows.push_back(load_row(Text::cli_bearings_a, a));
        rows.push_back(load_row(Text::cli_bearings_b, b));
        rows.push_back(load_row(Text::cli_bearings_axial, axial));
    };
    if (d.l1_given) {
        shaft(Text::cli_bearings_worm, d.l1, d.F_ax1, d.F_A1, d.F_B1);
        rows.push_back(load_row(Text::cli_bearings_deflection, d.f_d_l1, "##.####"));
        rows.push_back(load_row(Text::cli_bearings_safety, d.S_d_l1, "####.##"));
    }
    if (d.l2_given) {
        shaft(Text::cli_bearings_wheel, d.l2, d.F_ax2, d.F_A2, d.F_B2);
    }
    return rows;
}

}  // namespace teklor
