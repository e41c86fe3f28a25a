#include <optional>
#include <string>
#include <string_view>

#include "console/codepage.h"
#include "console/texts.h"
#include "frame/frame.h"
#include "frame/names.h"
#include "frame/work_line.h"
#include "rating/rating.h"
#include "screens/result_lines.h"
#include "screens/screens.h"

namespace teklor {

namespace {

using namespace result_lines;

constexpr std::string_view kThree = "###.###";
constexpr int kText = 3;    // column of the labels
constexpr int kWorm = 34;   // column of the worm values on page 2
constexpr int kWheel = 50;  // column of the wheel values on page 2

}  // namespace

Page show_geometry_summary(const Design& d, Console& con) {
    begin_screen(con);

    labelled(con, 5, kText, tx_utf8(Text::geometry_p1), d.P1, kThree);
    labelled(con, 6, kText, tx_utf8(Text::geometry_i_nom), d.i_nom, kThree);
    labelled(con, 7, kText, tx_utf8(Text::geometry_n1), d.n1, kThree);
    labelled(con, 8, kText, tx_utf8(Text::geometry_life_h), d.life_h, "#######");

    text_line(
        con, 10, kText,
        fill(tx_utf8(Text::geometry_arrangement),
             {tx_utf8(d.layout == 1 ? Text::geometry_layout_1 : Text::geometry_layout_2),
              tx_utf8(d.cooling == 1 ? Text::geometry_cooling_1 : Text::geometry_cooling_2)}));

    text_at(con, 11, kText, tx_utf8(Text::geometry_worm_mat));
    text_end(con, cp_to_utf8(choice_name(d.worm_mat, kWormGroup)));
    text_at(con, 12, kText, tx_utf8(Text::geometry_wheel_mat));
    text_end(con, cp_to_utf8(choice_name(d.wheel_mat, kWheelGroup)));

    text_line(con, 14, kText,
              fill(tx_utf8(Text::geometry_heading), {cp_to_utf8(flank_short_name(d.flank_form))}));

    labelled(con, 16, kText, tx_utf8(Text::geometry_a), d.a, kThree);
    labelled(con, 17, kText, d, "a0");
    labelled(con, 18, kText, tx_utf8(Text::geometry_q), d.q, kThree);
    labelled(con, 19, kText, tx_utf8(Text::geometry_m), d.m, kThree);
    // The reference profile.
    labelled(con, 20, kText, d, "ha_factor");
    labelled(con, 21, kText, d, "c_factor");
    labelled(con, 22, kText, d, "alpha_0");
    return Page{23};
}

namespace {

// One row of the dimension table: the label, then the worm and the wheel
// value each at its own column, so a value too wide for its format cannot
// push the next one aside.  The last value printed ends the line.
void dimension(Console& con, int row, std::string_view label, std::optional<double> worm,
               std::optional<double> wheel, std::string_view format) {
    WorkLine line;
    line.text_utf8(label);
    if (worm) line.to_column(kWorm).number(*worm, format);
    if (wheel) line.to_column(kWheel).number(*wheel, format);
    line.show(con, row, kText);
}

// A row of result fields: the worm's, the wheel's or both (each named, or
// empty), labelled and formed as the first of them is on its screen.
void dimension(Console& con, int row, const Design& d, std::string_view worm,
               std::string_view wheel) {
    const ResultField& f = result_field(worm.empty() ? wheel : worm);
    const auto value = [&](std::string_view name) -> std::optional<double> {
        if (name.empty()) return std::nullopt;
        return result_field(name).value(d);
    };
    dimension(con, row, screen_label(f), value(worm), value(wheel), f.screen.form);
}

}  // namespace

Page show_geometry_dimensions(const Design& d, Console& con) {
    begin_screen(con);
    text_at(con, 5, kWorm, tx_utf8(Text::dimensions_worm));
    text_line(con, 5, kWheel, tx_utf8(Text::dimensions_wheel));

    // The counts are inputs; every other row is the result fields'.
    dimension(con, 6, tx_utf8(Text::dimensions_z), d.z1, d.z2, "###");
    dimension(con, 7, d, "d1", "d2");
    dimension(con, 8, d, "dw1", "dw2");
    dimension(con, 9, d, "da1", "da2");
    dimension(con, 10, d, "df1", "df2");
    dimension(con, 12, d, "b1", "");
    dimension(con, 13, d, "pz1", "");
    dimension(con, 14, d, "gamma_deg", "");
    dimension(con, 15, d, "alpha_n_deg", "");
    dimension(con, 16, d, "h_tooth", "");
    dimension(con, 17, d, "h_chord", "");
    dimension(con, 18, d, "s_chord", "");
    dimension(con, 19, d, "", "b2");
    dimension(con, 20, d, "", "x");
    dimension(con, 21, d, "", "dae2");
    dimension(con, 22, d, "", "rk2");
    return Page{23};
}

}  // namespace teklor
