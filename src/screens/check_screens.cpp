#include "screens/check_screens.h"

#include <cmath>
#include <string>

#include "console/codepage.h"
#include "console/number_form.h"
#include "rating/rating.h"

namespace teklor {

namespace {

constexpr float kRatioLimit = 0.05f;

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

void summary_line(Design& d, Console& con, const SummaryLabels& labels, float factor) {
    const char* label = factor < 1 ? labels.warning : labels.normal;
    con.print_at(d.row, 3, cp(label) + format_number(factor, "##.###"));
    con.print_line();
    d.row = static_cast<int16_t>(d.row + 2);
}

CheckStop stop_of(InputFault f) {
    switch (f) {
        case InputFault::OperatingData:
            return CheckStop::OperatingData;
        case InputFault::Materials:
            return CheckStop::Materials;
        case InputFault::GearData:
            return CheckStop::GearData;
        case InputFault::None:
            break;
    }
    return CheckStop::None;
}

const char* fault_text(CheckStop stop) {
    switch (stop) {
        case CheckStop::OperatingData:
            return "Az üzemi adatokkal a hajtás nem számítható !";
        case CheckStop::Materials:
            return "Az anyagválasztással a hajtás nem számítható !";
        default:
            return "A fogazati adatokkal a hajtás nem számítható !";
    }
}

// Why a heat balance gives nothing to rate.
const char* balance_text(BalanceEnd end) {
    if (end == BalanceEnd::NoOutputPower) {
        return "A hajtás nem ad le teljesítményt: az üresjárási veszteség túl nagy !";
    }
    return "A hőegyensúly nem áll be: az olajhőmérséklet nem számítható !";
}

}  // namespace

CheckStop ratio_test(Design& d, Console& con) {
    d.row = 5;
    // Values let past a field's range with Esc can leave a rating undefined
    // (a zero divisor, the root of a negative number): refuse them here.
    const CheckStop fault = stop_of(find_input_fault(d));
    if (fault != CheckStop::None) {
        con.print_at(d.row, 3, cp(fault_text(fault)));
        con.print_line();
        d.row = 6;
        return fault;
    }
    d.ratio_dev = static_cast<float>(
        static_cast<long double>(d.z2) / (static_cast<long double>(d.z1) * d.i_nom) - 1);
    bool message = false;
    if (std::fabs(d.ratio_dev) > kRatioLimit) {
        con.print_at(d.row, 3,
                     cp("Áttételeltérés nagy !   δi = ") +
                         format_number(100.0 * d.ratio_dev, "###.#") + "%");
        con.print_line();
        d.row = 6;
        message = true;
    }
    calc_geometry(d);
    return message ? CheckStop::Ratio : CheckStop::None;
}

bool check_summary(Design& d, Console& con) {
    calc_friction(d);
    rate_thermal(d);
    d.row = 5;
    if (!d.thermal_valid) {
        con.print_at(d.row, 3, cp(balance_text(d.balance)));
        con.print_line();
        d.row = 7;
        return false;
    }
    summary_line(d, con, kThermal, d.S_T);
    rate_surface(d);
    summary_line(d, con, kSurface, d.S_f);
    rate_root(d);
    summary_line(d, con, kRoot, d.S_b);
    rate_deflection(d);
    summary_line(d, con, kDeflection, d.S_d);
    return true;
}

}  // namespace teklor
