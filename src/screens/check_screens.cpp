#include "screens/check_screens.h"

#include <cmath>
#include <string>

#include "console/codepage.h"
#include "console/colour_roles.h"
#include "console/number_form.h"
#include "rating/rating.h"

namespace teklor {

namespace {

struct SummaryLabels {
    const char* warning;
    const char* normal;
};

constexpr SummaryLabels kThermal{"A hajtómü túlmelegszik!          St=",
                                 "Termikus biztonsági tényező      St="};
constexpr SummaryLabels kSurface{"A felületi teherbírás kicsi!     Sf=",
                                 "Felületi teherbírás biztonsága   Sf="};
constexpr SummaryLabels kRoot{"A fogtő teherbírás kicsi!        Sb=",
                              "Fogtő teherbírás biztonsága      Sb="};
constexpr SummaryLabels kDeflection{"A csigatengely deformáció nagy!  S=",
                                    "Csigatengely def. biztonsága     S="};

void summary_line(Console& con, int16_t row, const SummaryLabels& labels, float factor) {
    const bool fails = factor < 1;
    use_role(con, fails ? Role::Warning : Role::Normal);
    con.print_at(row, 3,
                 cp(fails ? labels.warning : labels.normal) + format_number(factor, "##.###"));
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
    return "Áttételeltérés nagy !   δi = " + format_number(100.0 * d.ratio_dev, "###.#") + "%";
}

Page show_check_stop(const Design& d, Console& con, CheckStop stop) {
    con.print_at(5, 3, cp(check_stop_text(d, stop)));
    con.print_line();
    return Page{6};
}

Page show_check_summary(const Design& d, Console& con) {
    if (!d.thermal_valid) {
        con.print_at(5, 3, cp(balance_text(d.balance)));
        con.print_line();
        return Page{7};
    }
    summary_line(con, 5, kThermal, d.S_T);
    summary_line(con, 7, kSurface, d.S_f);
    summary_line(con, 9, kRoot, d.S_b);
    summary_line(con, 11, kDeflection, d.S_d);
    return Page{13};
}

}  // namespace teklor
