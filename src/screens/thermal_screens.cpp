#include <algorithm>
#include <string>
#include <string_view>

#include "console/texts.h"
#include "frame/work_line.h"
#include "model/reference.h"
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
    text_line(con, 5, kText, tx_utf8(Text::thermal_heading_energy));
    labelled(con, 7, kText, tx_utf8(Text::thermal_p1), d.P1, kThree);
    labelled(con, 8, kText, tx_utf8(Text::thermal_p2), d.P2, kThree);
    labelled(con, 10, kText, tx_utf8(Text::thermal_p_tooth), d.P_tooth, kThree);
    labelled(con, 11, kText, tx_utf8(Text::thermal_p_bearing), d.P_bearing, kThree);
    labelled(con, 12, kText, tx_utf8(Text::thermal_p_idle), d.P_idle, kThree);
    labelled(con, 14, kText, tx_utf8(Text::thermal_eta), d.eta_pct, kThree);
    labelled(con, 15, kText, tx_utf8(Text::thermal_eta_z), d.eta_z_pct, kThree);
    text_line(con, 17, kText, tx_utf8(Text::thermal_heading_heat));
    labelled(con, 19, kText, tx_utf8(Text::thermal_theta_amb), d.theta_amb, kThree);
    labelled(con, 20, kText, tx_utf8(Text::thermal_theta_oil), d.theta_oil, kThree);
    labelled(con, 21, kText, tx_utf8(Text::thermal_theta_max), d.theta_max, kThree);
    labelled(con, 23, kText, tx_utf8(Text::thermal_s_t), d.S_T, kThree);
    return Page{23};
}

namespace {

// The grades of an oil, each from its column after the label (2, 13, 25).
std::string grade_line(std::string_view grades) {
    constexpr std::size_t kAt[] = {2, 13, 25};
    std::string line;
    std::size_t pos = 0;
    for (std::size_t at : kAt) {
        if (pos >= grades.size()) break;
        const std::size_t end = std::min(grades.find(' ', pos), grades.size());
        line.resize(std::max(at, line.size() + 1), ' ');
        line += grades.substr(pos, end - pos);
        pos = end + 1;
    }
    return line;
}

}  // namespace

Page show_lubrication(const Design& d, Console& con) {
    begin_screen(con);
    text_line(con, 5, kText, tx_utf8(Text::lube_heading));
    text_line(con, 7, kText, tx_utf8(Text::lube_viscosity));
    labelled(con, 8, kText, tx_utf8(Text::lube_nu40), d.nu40, kThree);
    labelled(con, 9, kText, tx_utf8(Text::lube_nu_oil), d.nu_oil, kThree);

    text_at(con, 11, kText, tx_utf8(Text::lube_grades));
    text_end(con, grade_line(kOilGrades[d.oil_grades == 1 ? 0 : 1]));

    if (d.forced_lube) {
        text_line(con, 13, kText, tx_utf8(Text::lube_forced));
    } else {
        WorkLine()
            .text_utf8(tx_utf8(Text::lube_dip))
            .number(d.oil_min, kThree)
            .text_utf8(tx_utf8(Text::lube_dip_from))
            .number(d.oil_max, kThree)
            .text_utf8(tx_utf8(Text::lube_dip_to))
            .show(con, 13, kText);
    }
    if (d.grease_ok) {
        text_line(con, 15, kText, tx_utf8(Text::lube_grease));
        return Page{16};
    }
    return Page{15};
}

}  // namespace teklor
