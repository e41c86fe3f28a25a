#include "screens/check_screens.h"

#include <cmath>
#include <string>

#include "console/codepage.h"
#include "console/colour_roles.h"
#include "console/number_form.h"
#include "frame/work_line.h"
#include "rating/rating.h"

namespace teklor {

namespace {

// A factor's line: its label, warning when it fails, and its value.
void summary_line(Console& con, int16_t row, const SafetyFactor& f, const Design& d) {
    const bool fails = !passes(f, d);
    use_role(con, fails ? Role::Warning : Role::Normal);
    con.print_at(row, 3, cp(fails ? f.warning : f.label) + format_number(d.*f.member, "##.###"));
    con.print_line();
    use_role(con, Role::Normal);
}

// The line of each stop for data no rating is defined for.
struct StopText {
    CheckStop stop;
    const char* text;
};

constexpr StopText kStopTexts[] = {
    {CheckStop::OperatingData, "Az üzemi adatokkal a hajtás nem számítható !"},
    {CheckStop::Materials, "Az anyagválasztással a hajtás nem számítható !"},
    {CheckStop::GearData, "A fogazati adatokkal a hajtás nem számítható !"},
};

// Why a heat balance gives nothing to rate.
const char* balance_text(BalanceEnd end) {
    if (end == BalanceEnd::NoOutputPower) {
        return "A hajtás nem ad le teljesítményt: az üresjárási veszteség túl nagy !";
    }
    return "A hőegyensúly nem áll be: az olajhőmérséklet nem számítható !";
}

}  // namespace

std::string check_stop_text(const Design& d, CheckStop stop) {
    for (const StopText& t : kStopTexts) {
        if (t.stop == stop) return t.text;
    }
    return "Áttételeltérés nagy !   δi = " + format_number(d.ratio_dev_pct, "###.#") + "%";
}

std::string check_stop_reason(const Design& d, CheckStop stop) {
    if (stop != CheckStop::GearData) return "";
    const GearDataFault f = find_gear_data_fault(d);
    // The number forms are code-page bytes; the line is UTF-8 until shown.
    const std::string value = cp_to_utf8(general_form(f.value));
    const std::string limit = cp_to_utf8(general_form(f.limit));
    switch (f.condition) {
        case GearCondition::NotPositive:
            return "A tengelytáv, a fogszámok, az átmérőhányados és a modul pozitív kell legyen !";
        case GearCondition::RootDiameter:
            return "A csiga lábköre nem pozitív (q ≤ 2.4):  df1=" + value + " mm !";
        case GearCondition::WormDiameter:
            return "A csiga osztóköre eléri a tengelytáv kétszeresét:  d1=" + value +
                   "  2a=" + limit + " mm !";
        case GearCondition::WheelDiameter:
            return "A kerék osztóköre nagyobb a tengelytáv kétszeresénél:  d2=" + value +
                   "  2a=" + limit + " mm !";
        case GearCondition::SelfLocking:
            return "A csiga önzáró:  z1/q · µ=" + value + " ≥ 1 !";
        case GearCondition::Ratio:
            return "A z2/z1 áttétel és a névleges áttétel eltérése nem számítható !";
        case GearCondition::None:
            break;
    }
    return "";
}

// The stop's line at row 5 and, when the data say why, the failed condition
// under it.
Page show_check_stop(const Design& d, Console& con, CheckStop stop) {
    con.print_at(5, 3, cp(check_stop_text(d, stop)));
    con.print_line();
    const std::string why = check_stop_reason(d, stop);
    if (why.empty()) return Page{6};
    WorkLine().text_utf8(why).show(con, 6, 3);
    return Page{7};
}

Page show_check_summary(const Design& d, Console& con) {
    if (!d.thermal_valid) {
        con.print_at(5, 3, cp(balance_text(d.balance)));
        con.print_line();
        return Page{7};
    }
    // One factor every other row from row 5.
    int16_t row = 5;
    for (const SafetyFactor& f : kSafetyFactors) {
        summary_line(con, row, f, d);
        row = static_cast<int16_t>(row + 2);
    }
    return Page{row};
}

}  // namespace teklor
