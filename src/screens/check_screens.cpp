/*
 * Turns the outcome of a check into the lines shown from row 5 of the work area. A stopped check
 * goes through show_check_stop, which prints the stop's text and, for gear data, the failed
 * condition below it. A check that ran goes through show_check_summary, which prints one line per
 * safety factor, or the balance text when there is no valid temperature. The returned page carries
 * the last row, which depends on what was printed.
 */
#include "screens/check_screens.h"

#include <cmath>
#include <string>

#include "console/codepage.h"
#include "console/colour_roles.h"
#include "console/number_form.h"
#include "console/texts.h"
#include "frame/names.h"
#include "frame/work_line.h"
#include "rating/rating.h"

namespace teklor {

namespace {

// A factor's line: its label, warning when it fails, and its value.
void summary_line(Console& con, int16_t row, const SafetyFactor& f, const Design& d) {
    const bool fails = !passes(f, d);
    use_role(con, fails ? Role::Warning : Role::Normal);
    con.print_at(
        row, 3,
        std::string(tx(factor_line(f.verdict, fails))) + format_number(d.*f.member, "##.###"));
    con.print_line();
    // The role stays set on the console, so it is put back before anything else is printed in the
    // warning colour.
    use_role(con, Role::Normal);
}

// The line of each stop for data no rating is defined for.
struct StopText {
    CheckStop stop;
    Text text;
};

// The ratio stop has no entry here, because its text needs a value filled in; check_stop_text
// handles it after the loop.
constexpr StopText kStopTexts[] = {
    {CheckStop::OperatingData, Text::check_stop_operating},
    {CheckStop::Materials, Text::check_stop_materials},
    {CheckStop::GearData, Text::check_stop_gear},
};

}  // namespace

// Every end but NoOutputPower gives the unsettled text, so test thermal_valid before calling, as
// show_check_summary does.
std::string_view balance_text(BalanceEnd end) {
    return tx_utf8(end == BalanceEnd::NoOutputPower ? Text::check_stop_no_output
                                                    : Text::check_stop_unsettled);
}

std::string check_stop_text(const Design& d, CheckStop stop) {
    for (const StopText& t : kStopTexts) {
        if (t.stop == stop) return std::string(tx_utf8(t.text));
    }
    // A stop missing from kStopTexts also ends up here and would be reported as a ratio deviation,
    // so a new stop needs its table entry.
    return fill(tx_utf8(Text::check_stop_ratio), {format_number(d.ratio_dev_pct, "###.#")});
}

std::string check_stop_reason(const Design& d, CheckStop stop) {
    if (stop != CheckStop::GearData) return "";
    const GearDataFault f = find_gear_data_fault(d);
    // The number forms are code-page bytes; the line is UTF-8 until shown.
    const std::string value = cp_to_utf8(general_form(f.value));
    const std::string limit = cp_to_utf8(general_form(f.limit));
    switch (f.condition) {
        case GearCondition::NotPositive:
            return std::string(tx_utf8(Text::check_reason_not_positive));
        case GearCondition::RootDiameter:
            return fill(tx_utf8(Text::check_reason_root), {value});
        case GearCondition::WormDiameter:
            return fill(tx_utf8(Text::check_reason_worm), {value, limit});
        case GearCondition::WheelDiameter:
            return fill(tx_utf8(Text::check_reason_wheel), {value, limit});
        case GearCondition::SelfLocking:
            return fill(tx_utf8(Text::check_reason_self_locking), {value});
        case GearCondition::Ratio:
            return std::string(tx_utf8(Text::check_reason_ratio));
        // No condition found gives the empty string, and show_check_stop then leaves out the
        // second line.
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
        // The row also moves on after the last factor, so the page ends two rows below the last
        // line: a single factor at row 5 would return 7.
        row = static_cast<int16_t>(row + 2);
    }
    return Page{row};
}

}  // namespace teklor
