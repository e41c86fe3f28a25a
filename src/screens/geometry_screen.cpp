/*
 * Prints the two geometry pages from the design record, each on a freshly drawn screen. The first
 * page is mostly a label and its value per row, with the arrangement, materials and flank form as
 * text between them. The second is a table whose rows go through dimension, which sets the worm
 * and wheel values at fixed columns and leaves out a value that is not given. Row numbers are
 * fixed in the calls, so a new line must fit between them and the last row returned.
 */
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

    // Only the value 1 picks the first text of each pair; any other layout or cooling value shows
    // the second.
    text_line(
        con, 10, kText,
        fill(tx_utf8(Text::geometry_arrangement),
             {tx_utf8(d.layout == 1 ? Text::geometry_layout_1 : Text::geometry_layout_2),
              tx_utf8(d.cooling == 1 ? Text::geometry_cooling_1 : Text::geometry_cooling_2)}));

    // text_at leaves the line open and text_end continues it at the cursor, so each pair of calls
    // must stay together and in this order. The names are turned into UTF-8 first because text_end
    // converts its text back to the code page.
    text_at(con, 11, kText, tx_utf8(Text::geometry_worm_mat));
    text_end(con, cp_to_utf8(choice_name(d.worm_mat, kWormGroup)));
    text_at(con, 12, kText, tx_utf8(Text::geometry_wheel_mat));
    text_end(con, cp_to_utf8(choice_name(d.wheel_mat, kWheelGroup)));

    text_line(con, 14, kText,
              fill(tx_utf8(Text::geometry_heading), {cp_to_utf8(flank_short_name(d.flank_form))}));

    labelled(con, 16, kText, tx_utf8(Text::geometry_a), d.a, kThree);
    labelled(con, 17, kText, tx_utf8(Text::geometry_a0), d.a0, kThree);
    labelled(con, 18, kText, tx_utf8(Text::geometry_q), d.q, kThree);
    labelled(con, 19, kText, tx_utf8(Text::geometry_m), d.m, kThree);
    // The reference profile.
    labelled(con, 20, kText, tx_utf8(Text::geometry_ha), d.ha_factor, "###");
    labelled(con, 21, kText, tx_utf8(Text::geometry_c), d.c_factor, "###.#");
    labelled(con, 22, kText, tx_utf8(Text::geometry_alpha_0), d.alpha_0, "###");
    // One row below the last line, at 22. The off-screen copy in page_rows.cpp stops at this row,
    // so lines added below it would be lost there.
    return Page{23};
}

namespace {

// One row of the dimension table: the label, then the worm and the wheel
// value each at its own column, so a value too wide for its format cannot
// push the next one aside.  The last value printed ends the line.
void dimension(Console& con, int row, std::string_view label, std::optional<double> worm,
               std::optional<double> wheel, std::string_view format = kThree) {
    WorkLine line;
    line.text_utf8(label);
    // Each value is placed by column rather than by what precedes it, so a row without a worm
    // value still has its wheel value at column 50.
    if (worm) line.to_column(kWorm).number(*worm, format);
    if (wheel) line.to_column(kWheel).number(*wheel, format);
    line.show(con, row, kText);
}

}  // namespace

Page show_geometry_dimensions(const Design& d, Console& con) {
    begin_screen(con);
    // The first heading must not end the line, since the second one follows on the same row and
    // ends it.
    text_at(con, 5, kWorm, tx_utf8(Text::dimensions_worm));
    text_line(con, 5, kWheel, tx_utf8(Text::dimensions_wheel));

    constexpr std::nullopt_t none = std::nullopt;
    // This row passes its own format without decimals; the rows after it take the default of three
    // decimals.
    dimension(con, 6, tx_utf8(Text::dimensions_z), d.z1, d.z2, "###");
    dimension(con, 7, tx_utf8(Text::dimensions_d), d.d1, d.d2);
    dimension(con, 8, tx_utf8(Text::dimensions_dw), d.dw1, d.dw2);
    dimension(con, 9, tx_utf8(Text::dimensions_da), d.da1, d.da2);
    dimension(con, 10, tx_utf8(Text::dimensions_df), d.df1, d.df2);
    // From here each row fills one column only: first the worm's values, then from row 19 the
    // wheel's. Row 11 stays empty to set them apart from the paired rows.
    dimension(con, 12, tx_utf8(Text::dimensions_b1), d.b1, none);
    dimension(con, 13, tx_utf8(Text::dimensions_pz1), d.pz1, none);
    dimension(con, 14, tx_utf8(Text::dimensions_gamma), d.gamma_deg, none);
    dimension(con, 15, tx_utf8(Text::dimensions_alpha_n), d.alpha_n_deg, none);
    dimension(con, 16, tx_utf8(Text::dimensions_h), d.h_tooth, none);
    dimension(con, 17, tx_utf8(Text::dimensions_h_chord), d.h_chord, none);
    dimension(con, 18, tx_utf8(Text::dimensions_s_chord), d.s_chord, none);
    dimension(con, 19, tx_utf8(Text::dimensions_b2), none, d.b2);
    dimension(con, 20, tx_utf8(Text::dimensions_x), none, d.x);
    dimension(con, 21, tx_utf8(Text::dimensions_dae2), none, d.dae2);
    dimension(con, 22, tx_utf8(Text::dimensions_rk2), none, d.rk2);
    return Page{23};
}

}  // namespace teklor
