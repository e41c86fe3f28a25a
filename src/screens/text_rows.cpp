// The rows the text output of a check adds to the result screens it
// prints: what the program computes and no screen shows, in the screens'
// layout and number forms.
#include <iterator>
#include <string>
#include <string_view>

#include "console/number_form.h"
#include "console/texts.h"
#include "model/arith.h"
#include "model/result_fields.h"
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

namespace {

// The worm shaft's first critical speed and its ratio to the worm speed,
// with a note where the worm runs near it.
Rows critical_speed_rows(const Design& d) {
    Rows rows = {row_of(""), row_of(""), load_row(Text::cli_critical_speed, d.n_crit),
                 load_row(Text::cli_critical_speed_ratio, d.n_crit_ratio, "####.##")};
    if (d.n_crit_near) {
        rows.push_back(row_of(""));
        rows.push_back(row_of(" " + std::string(tx_utf8(Text::cli_critical_speed_note))));
    }
    return rows;
}

}  // namespace

Rows loads_text_rows(const Design& d) {
    Rows rows = critical_speed_rows(d);
    for (std::string& r : bearing_rows(d)) rows.push_back(std::move(r));
    return rows;
}

Rows agma_rows(const Design& d) {
    Rows rows = {row_of(""), row_of(""), row_of(std::string(tx_utf8(Text::cli_agma_heading))),
                 row_of(std::string(tx_utf8(Text::cli_agma_source))), row_of("")};
    if (!d.agma_applies) {
        const Text why[] = {Text::cli_agma_reason_material_pair,
                            Text::cli_agma_reason_material_pair, Text::cli_agma_reason_no_load,
                            Text::cli_agma_reason_outside_fits};
        const auto k = static_cast<size_t>(d.agma_reason) < std::size(why)
                           ? static_cast<size_t>(d.agma_reason)
                           : 0;
        rows.push_back(row_of(" " + std::string(tx_utf8(why[k]))));
        return rows;
    }
    rows.push_back(load_row(Text::cli_agma_v_s, d.agma_v_s, "#####.###"));
    rows.push_back(load_row(Text::cli_agma_f, d.agma_f, "####.####"));
    rows.push_back(load_row(Text::cli_agma_eta, 100.0 * d.agma_eta, "#####.###"));
    rows.push_back(load_row(Text::cli_agma_c_s, d.C_s, "#######.#"));
    rows.push_back(load_row(Text::cli_agma_c_m, d.C_m, "####.####"));
    rows.push_back(load_row(Text::cli_agma_c_v, d.C_v, "####.####"));
    rows.push_back(load_row(Text::cli_agma_f_e, d.F_e, "#####.###"));
    rows.push_back(row_of(""));
    rows.push_back(load_row(Text::cli_agma_w_t_all, d.W_t_all, "#######.#"));
    rows.push_back(load_row(Text::cli_agma_w_t, d.W_t, "#######.#"));
    rows.push_back(load_row(Text::cli_agma_s_agma, d.S_agma, "#####.###"));
    rows.push_back(load_row(Text::cli_agma_p1_rated, d.P1_rated, "#####.###"));
    const Text note_texts[] = {Text::cli_agma_note_worm_diameter, Text::cli_agma_note_ratio,
                               Text::cli_agma_note_sliding_velocity};
    static_assert(std::size(note_texts) == std::size(kAgmaNotes), "a text for every note");
    bool first = true;
    for (size_t k = 0; k < std::size(kAgmaNotes); ++k) {
        if (!(d.*kAgmaNotes[k].flag)) continue;
        if (first) rows.push_back(row_of(""));
        first = false;
        rows.push_back(row_of(" " + std::string(tx_utf8(note_texts[k]))));
    }
    return rows;
}

}  // namespace teklor
