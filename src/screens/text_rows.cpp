// The rows the text output of a check adds to the result screens it
// prints: what the program computes and no screen shows, in the screens'
// layout and number forms.
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

#include "console/number_form.h"
#include "console/texts.h"
#include "model/arith.h"
#include "model/result_fields.h"
#include "screens/page_rows.h"
#include "screens/result_lines.h"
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

// A result field's row in a screen's layout, its value given in the unit
// the row shows it in.
std::string figure_row(std::string_view name, double value) {
    const ResultField& f = result_lines::result_field(name);
    return row_of(" " + std::string(result_lines::screen_label(f)) + "=" +
                  format_number(value, f.screen.form));
}

}  // namespace

Rows self_locking_rows(const Design& d) {
    const auto yes_no = [](bool v) { return tx_utf8(v ? Text::cli_yes : Text::cli_no); };
    return {
        row_of(""),
        row_of(" " + std::string(tx_utf8(Text::cli_self_locking_heading))),
        row_of(""),
        figure_row("rho_0", d.rho_0 / rating_arith::kRadPerDegree),
        figure_row("rho_z", d.rho_z / rating_arith::kRadPerDegree),
        figure_row("eta_z_back", 100.0 * d.eta_z_back),
        row_of(""),
        row_of(" " + fill(tx_utf8(Text::cli_self_locking_static), {yes_no(d.self_locking_static)})),
        row_of(" " +
               fill(tx_utf8(Text::cli_self_locking_dynamic), {yes_no(d.self_locking_dynamic)})),
    };
}

namespace {

std::string load_row(std::string_view label, double value, std::string_view format) {
    return row_of(" " + std::string(label) + "= " + format_number(value, format));
}

// A result field's row of the blocks below the loads, its value scaled to
// the unit the row shows it in (a fraction as a per cent).
std::string load_row(const Design& d, std::string_view name, double scale = 1) {
    const ResultField& f = result_lines::result_field(name);
    return load_row(result_lines::screen_label(f), scale * f.value(d), f.screen.form);
}

}  // namespace

Rows bearing_rows(const Design& d) {
    Rows rows;
    if (!d.l1_given && !d.l2_given) return rows;
    // Each shaft's block opens with its empty row: one under the heading.
    rows = {row_of(""), row_of(""), row_of(std::string(tx_utf8(Text::cli_bearings_heading)))};
    // A shaft's span (an input) and its bearings' loads.
    const auto shaft = [&](Text head, float span, const char* axial, const char* a, const char* b) {
        rows.push_back(row_of(""));
        rows.push_back(load_row(tx_utf8(head), span, "#####.#"));
        rows.push_back(load_row(d, a));
        rows.push_back(load_row(d, b));
        rows.push_back(load_row(d, axial));
    };
    if (d.l1_given) {
        shaft(Text::cli_bearings_worm, d.l1, "F_ax1", "F_A1", "F_B1");
        rows.push_back(load_row(d, "f_d_l1"));
        rows.push_back(load_row(d, "S_d_l1"));
    }
    if (d.l2_given) {
        shaft(Text::cli_bearings_wheel, d.l2, "F_ax2", "F_A2", "F_B2");
    }
    return rows;
}

namespace {

// The worm shaft's first critical speed and its ratio to the worm speed,
// with a note where the worm runs near it.
Rows critical_speed_rows(const Design& d) {
    Rows rows = {row_of(""), row_of(""), load_row(d, "n_crit"), load_row(d, "n_crit_ratio")};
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
    for (const char* name : {"agma_v_s", "agma_f"}) rows.push_back(load_row(d, name));
    rows.push_back(load_row(d, "agma_eta", 100.0));
    for (const char* name : {"C_s", "C_m", "C_v", "F_e"}) rows.push_back(load_row(d, name));
    rows.push_back(row_of(""));
    for (const char* name : {"W_t_all", "W_t", "S_agma", "P1_rated"})
        rows.push_back(load_row(d, name));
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
