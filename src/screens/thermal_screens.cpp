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
    labelled(con, 8, kText, d, "P2");
    labelled(con, 10, kText, d, "P_tooth");
    labelled(con, 11, kText, d, "P_bearing");
    labelled(con, 12, kText, d, "P_idle");
    labelled(con, 14, kText, d, "eta_pct");
    labelled(con, 15, kText, d, "eta_z_pct");
    text_line(con, 17, kText, tx_utf8(Text::thermal_heading_heat));
    labelled(con, 19, kText, tx_utf8(Text::thermal_theta_amb), d.theta_amb, kThree);
    labelled(con, 20, kText, d, "theta_oil");
    labelled(con, 21, kText, tx_utf8(Text::thermal_theta_max), d.theta_max, kThree);
    labelled(con, 23, kText, d, "S_T");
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
    labelled(con, 8, kText, d, "nu40");
    labelled(con, 9, kText, d, "nu_oil");

    text_at(con, 11, kText, tx_utf8(Text::lube_grades));
    text_end(con, grade_line(kOilGrades[d.oil_grades == 1 ? 0 : 1]));

    if (d.forced_lube) {
        text_line(con, 13, kText, tx_utf8(Text::lube_forced));
    } else {
        WorkLine()
            .text_utf8(tx_utf8(Text::lube_dip))
            .number(d.oil_min, result_field("oil_min").screen.form)
            .text_utf8(tx_utf8(Text::lube_dip_from))
            .number(d.oil_max, result_field("oil_max").screen.form)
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
