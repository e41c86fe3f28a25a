#include <string_view>

#include "frame/work_line.h"
#include "screens/result_lines.h"
#include "screens/screens.h"

namespace teklor {

namespace {

using namespace result_lines;

constexpr std::string_view kThree = "###.###";
constexpr int kText = 3;

// An efficiency in per cent, rounded to single precision as it is shown.
float percent(float fraction) {
    return static_cast<float>(100.0 * static_cast<double>(fraction));
}

// Sliding velocities [m/s] above which the drive needs forced lubrication
// and below which grease will do, by worm position.  Both are strict.
struct LubricationLimits {
    float forced_above;
    float grease_below;
};

LubricationLimits lubrication_limits(int16_t layout) {
    if (layout == 1) return {10.0f, 3.0f};  // worm below the wheel
    return {4.0f, 1.0f};                    // worm above the wheel
}

}  // namespace

Page show_energetics(const Design& d, Console& con) {
    begin_screen(con);
    text_line(con, 5, kText, "ENERGETIKAI JELLEMZÖK");
    labelled(con, 7, kText, "Bemenő teljesítmény     [kW] =", d.P1, kThree);
    labelled(con, 8, kText, "Kimenő teljesítmény     [kW] =", d.P2, kThree);
    labelled(con, 10, kText, "Fogsúrlódási veszteség  [kW] =", d.P_tooth, kThree);
    labelled(con, 11, kText, "Csapágyazási veszteség  [kW] =", d.P_bearing, kThree);
    labelled(con, 12, kText, "Üresjárási veszteség    [kW] =", d.P_idle, kThree);
    labelled(con, 14, kText, "Hajtómü hatásfok         [%] =", percent(d.eta), kThree);
    labelled(con, 15, kText, "Fogazati hatásfok        [%] =", percent(d.eta_z), kThree);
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

    // The oil is either of 68 or of 150 mm²/s at 40 °C.
    text_at(con, 11, kText, "Megfelelő viszkozitású olajok    :");
    text_end(con, d.nu40 < 100.0f ? "  C-80       HY-80       HY-K-80"
                                  : "  C-90       HY-90       HY-K-90");

    const LubricationLimits limits = lubrication_limits(d.layout);
    if (d.v_s > limits.forced_above) {
        text_line(con, 13, kText, "Használjon kényszerkenést !");
    } else {
        // Dip lubrication: 1.8 to 6 dm³ of oil per kW of total loss.
        WorkLine()
            .text_utf8("Olajszükséglet merülő kenéshez   =")
            .number(1.8f * static_cast<double>(d.P_loss), kThree)
            .text_utf8(" dm3 -től  ")
            .number(6.0 * static_cast<double>(d.P_loss), kThree)
            .text_utf8(" dm3 -ig")
            .show(con, 13, kText);
    }
    if (d.v_s < limits.grease_below) {
        text_line(con, 15, kText, "Alkalmazhat zsírkenést is ...");
        return Page{16};
    }
    return Page{15};
}

}  // namespace teklor
