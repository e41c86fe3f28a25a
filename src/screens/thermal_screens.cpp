#include <string_view>

#include "frame/work_line.h"
#include "screens/result_lines.h"
#include "screens/screens.h"

namespace teklor {

namespace {

using namespace result_lines;

constexpr std::string_view kThree = "###.###";
constexpr int kText = 3;

}  // namespace

Page show_energetics(const Design& d, Console& con) {
    begin_screen(con);
    text_line(con, 5, kText, "ENERGETIKAI JELLEMZÖK");
    labelled(con, 7, kText, "Bemenő teljesítmény     [kW] =", d.P1, kThree);
    labelled(con, 8, kText, "Kimenő teljesítmény     [kW] =", d.P2, kThree);
    labelled(con, 10, kText, "Fogsúrlódási veszteség  [kW] =", d.P_tooth, kThree);
    labelled(con, 11, kText, "Csapágyazási veszteség  [kW] =", d.P_bearing, kThree);
    labelled(con, 12, kText, "Üresjárási veszteség    [kW] =", d.P_idle, kThree);
    labelled(con, 14, kText, "Hajtómü hatásfok         [%] =", d.eta_pct, kThree);
    labelled(con, 15, kText, "Fogazati hatásfok        [%] =", d.eta_z_pct, kThree);
    text_line(con, 17, kText, "TERMIKUS JELLEMZÖK");
    labelled(con, 19, kText, "Környezeti hőmérséklet  [°C] =", d.theta_amb, kThree);
    labelled(con, 20, kText, "Olajfürdő hőmérséklete  [°C] =", d.theta_oil, kThree);
    labelled(con, 21, kText, "Megengedett hőmérséklet [°C] =", d.theta_max, kThree);
    labelled(con, 23, kText, "Termikus biztonsági tényező  =", d.S_T, kThree);
    return Page{23};
}

Page show_lubrication(const Design& d, Console& con) {
    begin_screen(con);
    text_line(con, 5, kText, "KENÉS");
    text_line(con, 7, kText, "Az alkalmazandó olaj viszkozitása:");
    labelled(con, 8, kText, "    40 °C-on             [mm²/s] =", d.nu40, kThree);
    labelled(con, 9, kText, "    üzemi hőmérsékleten  [mm²/s] =", d.nu_oil, kThree);

    // The grade line of each oil.
    constexpr const char* kGrades[] = {"  C-80       HY-80       HY-K-80",
                                       "  C-90       HY-90       HY-K-90"};
    text_at(con, 11, kText, "Megfelelő viszkozitású olajok    :");
    text_end(con, kGrades[d.oil_grades == 1 ? 0 : 1]);

    if (d.forced_lube) {
        text_line(con, 13, kText, "Használjon kényszerkenést !");
    } else {
        WorkLine()
            .text_utf8("Olajszükséglet merülő kenéshez   =")
            .number(d.oil_min, kThree)
            .text_utf8(" dm3 -től  ")
            .number(d.oil_max, kThree)
            .text_utf8(" dm3 -ig")
            .show(con, 13, kText);
    }
    if (d.grease_ok) {
        text_line(con, 15, kText, "Alkalmazhat zsírkenést is ...");
        return Page{16};
    }
    return Page{15};
}

}  // namespace teklor
