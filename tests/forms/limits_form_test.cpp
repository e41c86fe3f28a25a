#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "forms/forms.h"
#include "model/design.h"
#include "support/form_run.h"
#include "support/scripted_console.h"
#include "support/sizing_run.h"

namespace teklor {
namespace {

using namespace test;

Page limits_form(Design& d, Console& con) {
    return sizing_limits_form(d, con).value_or(Page{0});
}

class LimitsForm : public SizingRun {
  protected:
    // Runs the form and, when a search is possible, its key bar; possible is
    // the form's answer when it returned.
    bool run_form(const Keys& keys) {
        return run(
            [this](Design& dd, Console& c) {
                const std::optional<Page> page = sizing_limits_form(dd, c);
                possible = page.has_value();
                if (!page) return;
                last_row = page->last_row;
                nav = key_bar(c, report, *page);
            },
            keys);
    }
    bool possible = false;
    int last_row = 0;  // the last row of the form's page
    Nav nav = Nav::None;
    ReportState report;
};

// The first showing of the run: every limit still 0, so the defaults open the
// fields; the script ends at the key bar, before it clears the work area.
TEST_F(LimitsForm, FirstShowingOffersTheDefaults) {
    d.sol_count = 7;
    d.sol_chosen = 3;
    EXPECT_FALSE(run_form(enters(6)));
    EXPECT_EQ(con.beeps(), 0);
    EXPECT_EQ(work_rows(con, 5, 13),
              " Csigakerék fogszám maximuma = 100\n"
              " Csigakerék fogszám minimuma = 29\n"
              "\n"
              " Csigafogszám maximuma       = 4\n"
              " Csigafogszám minimuma       = 1\n"
              "\n"
              " Átmérőhányados minimuma     = 6.3    Szabványos min. átmérőhányados  = 6.30\n"
              "\n"
              " Minimális tengelytáv   [mm] = 40     Szabványos tengelytávolság [mm] =   40");
    EXPECT_EQ(work_rows(con, 14, 23), std::string(9, '\n'));
    expect_head(con.line(25), "│ Enter:tovább │");
    EXPECT_EQ(last_row, 16);

    EXPECT_EQ(d.z2_max, 100.0f);
    EXPECT_EQ(d.z2_min, 29.0f);
    EXPECT_EQ(d.z1_max, 4.0f);
    EXPECT_EQ(d.z1_min, 1.0f);
    EXPECT_EQ(d.q_min, 6.3f);
    EXPECT_EQ(d.a_min, 40.0f);
    EXPECT_EQ(d.q, 6.3f);
    EXPECT_EQ(d.q_first, 1.0f);
    EXPECT_EQ(d.a, 40.0f);
    EXPECT_EQ(d.a_first, 1.0f);
    // No solution of an earlier search stays valid.
    EXPECT_EQ(d.sol_count, 0.0f);
    EXPECT_EQ(d.sol_chosen, 0.0f);
}

TEST_F(LimitsForm, EndsWithTheKeyBar) {
    EXPECT_TRUE(run_form(limits(keys::kEnter)));
    EXPECT_TRUE(possible);
    EXPECT_EQ(nav, Nav::Enter);
}

// Stored limits open their fields, except the largest thread count, which
// always opens with 4.
TEST_F(LimitsForm, StoredLimitsOpenTheFields) {
    d.z2_max = 90;
    d.z2_min = 35;
    d.z1_max = 2;
    d.z1_min = 2;
    d.q_min = 8;
    d.a_min = 100;
    run_form(enters(6));
    EXPECT_EQ(work_rows(con, 5, 13),
              " Csigakerék fogszám maximuma = 90\n"
              " Csigakerék fogszám minimuma = 35\n"
              "\n"
              " Csigafogszám maximuma       = 4\n"
              " Csigafogszám minimuma       = 2\n"
              "\n"
              " Átmérőhányados minimuma     = 8      Szabványos min. átmérőhányados  = 8.00\n"
              "\n"
              " Minimális tengelytáv   [mm] = 100    Szabványos tengelytávolság [mm] =  100");
}

// While a field is edited its value stands from column 32 with the cursor
// mark behind it, and its hint or panel is shown below the work area.
class LimitsField : public LimitsForm, public ::testing::WithParamInterface<FieldHelp> {};

TEST_P(LimitsField, ShowsMarkAndHelp) {
    run_form(enters(GetParam().confirmed));
    expect_field_help(con, GetParam(), 31);
}

const FieldHelp kFieldHelp[] = {
    {"largest_teeth", 0, 5, 36, 25, "100 ≥ Csigakerék fogszám ≥ 70"},
    {"smallest_teeth", 1, 6, 35, 25, "29 ≤ Csigakerék fogszám ≤ 40"},
    {"largest_threads", 2, 8, 34, 25, "4 ≥ Csigafogszám ≥ 2"},
    {"smallest_threads", 3, 9, 34, 25, "1 ≤ Csigafogszám ≤ 4"},
    {"smallest_quotient", 4, 11, 36, 23, "Szabványos átmérőhányadosok:"},
    {"smallest_centre_distance", 5, 13, 35, 22, "Szabványos tengelytáv:"},
};

INSTANTIATE_TEST_SUITE_P(Fields, LimitsField, ::testing::ValuesIn(kFieldHelp), CaseName());

class LimitsRange : public ::testing::TestWithParam<LimitCase> {};

TEST_P(LimitsRange, AcceptsOnlyTheRange) {
    check_limit(limits_form, GetParam());
}

// A refused count leaves the limit as it was (0 before the first entry);
// a refused number keeps the typed value as the start of the next edit.
const LimitCase kRanges[] = {
    number_case("largest_teeth_min", at(0, "70"), false, &Design::z2_max, 70),
    number_case("largest_teeth_below", at(0, "69"), true, &Design::z2_max, 0),
    number_case("largest_teeth_cap", at(0, "100"), false, &Design::z2_max, 100),
    number_case("largest_teeth_above", at(0, "101"), true, &Design::z2_max, 0),
    number_case("smallest_teeth_min", at(1, "29"), false, &Design::z2_min, 29),
    number_case("smallest_teeth_below", at(1, "28"), true, &Design::z2_min, 0),
    number_case("smallest_teeth_max", at(1, "40"), false, &Design::z2_min, 40),
    number_case("smallest_teeth_above", at(1, "41"), true, &Design::z2_min, 0),
    number_case("smallest_threads_up_to_largest", seq(at(2, "3"), retype("3")), false,
                &Design::z1_min, 3),
    number_case("smallest_threads_above_largest", seq(at(2, "3"), retype("4")), true,
                &Design::z1_min, 0),
    number_case("smallest_threads_zero", at(3, "0"), true, &Design::z1_min, 0),
    number_case("quotient_min", at(4, "6.3"), false, &Design::q_min, 6.3f),
    number_case("quotient_below", at(4, "6.2"), true, &Design::q_min, 6.2f),
    number_case("quotient_max", at(4, "25"), false, &Design::q_min, 25),
    number_case("quotient_above", at(4, "25.1"), true, &Design::q_min, 25.1f),
    number_case("centre_distance_zero", at(5, "0"), false, &Design::a_min, 0),
    number_case("centre_distance_max", at(5, "500"), false, &Design::a_min, 500),
    number_case("centre_distance_above", at(5, "500.1"), true, &Design::a_min, 500.1f),
    number_case("centre_distance_negative", at(5, "-1"), true, &Design::a_min, -1),
};

INSTANTIATE_TEST_SUITE_P(Fields, LimitsRange, ::testing::ValuesIn(kRanges), CaseName());

// The range of the largest worm thread count follows from the nominal ratio
// and the two wheel limits just entered.
struct ThreadRange {
    const char* name;
    float i_nom;
    Keys wheel_keys;  // the two wheel fields
    int lo, hi;
    const char* hint;
};

void PrintTo(const ThreadRange& c, std::ostream* os) {
    *os << c.name;
}

class ThreadRangeOfRatio : public LimitsForm, public ::testing::WithParamInterface<ThreadRange> {
  protected:
    // Beeps after the largest thread count is typed.
    int beeps_for(int threads) {
        d.i_nom = GetParam().i_nom;
        run_form(seq(GetParam().wheel_keys, retype(std::to_string(threads))));
        return con.beeps();
    }
};

TEST_P(ThreadRangeOfRatio, HintAndAcceptedCounts) {
    const ThreadRange& c = GetParam();
    d.i_nom = c.i_nom;
    run_form(c.wheel_keys);
    EXPECT_EQ(hint_text(con), c.hint);
}

TEST_P(ThreadRangeOfRatio, LowestAccepted) {
    EXPECT_EQ(beeps_for(GetParam().lo), 0);
}
TEST_P(ThreadRangeOfRatio, BelowLowestRefused) {
    EXPECT_EQ(beeps_for(GetParam().lo - 1), 1);
}
TEST_P(ThreadRangeOfRatio, HighestAccepted) {
    EXPECT_EQ(beeps_for(GetParam().hi), 0);
}
TEST_P(ThreadRangeOfRatio, AboveHighestRefused) {
    EXPECT_EQ(beeps_for(GetParam().hi + 1), 1);
}

const ThreadRange kThreadRanges[] = {
    // floor(100 / 20) = 5 is cut to 4; floor(29 / 20 + 0.9999) = 2.
    {"default_ratio", 20, enters(2), 2, 4, "4 ≥ Csigafogszám ≥ 2"},
    {"ratio_30", 30, enters(2), 1, 3, "3 ≥ Csigafogszám ≥ 1"},
    // floor(40 / 7 + 0.9999) = 6 is pulled down to the highest count, 4.
    {"ratio_7_smallest_teeth_40", 7, seq(enters(1), retype("40")), 4, 4, "4 ≥ Csigafogszám ≥ 4"},
    // 29 / 14.5 is exactly 2: the single 0.9999 keeps the sum below 3.
    {"ratio_14_5", 14.5f, enters(2), 2, 4, "4 ≥ Csigafogszám ≥ 2"},
    // floor(70 / 72) = 0 threads would leave the smallest thread count no
    // value at all: one thread is offered, the least there is.
    {"largest_teeth_below_ratio", 72, seq(retype("70"), enters(1)), 1, 1, "1 ≥ Csigafogszám ≥ 1"},
};

INSTANTIATE_TEST_SUITE_P(Ratios, ThreadRangeOfRatio, ::testing::ValuesIn(kThreadRanges),
                         CaseName());

// The start value 4 stands even where 4 is out of range; confirmed
// unchanged it is refused and offered again.
TEST_F(LimitsForm, StartFourRefusedWhenOutOfRange) {
    d.i_nom = 30;
    run_form(enters(3));
    EXPECT_EQ(con.beeps(), 1);
    EXPECT_EQ(text_at(con, 8, 32).substr(0, 3), " 4_");
}

TEST_F(LimitsForm, RefusedStartFourGivesWayToATypedCount) {
    d.i_nom = 30;
    run_form(seq(enters(3), retype("3")));
    EXPECT_EQ(con.beeps(), 1);
    EXPECT_EQ(d.z1_max, 3.0f);
    EXPECT_EQ(hint_text(con), "1 ≤ Csigafogszám ≤ 3");
}

// Where no thread count reaches the ratio from the largest tooth count, the
// form still leads through to the key bar with one thread.
TEST_F(LimitsForm, LargestTeethBelowRatioStillReachesTheKeyBar) {
    d.i_nom = 72;
    run_form(seq(retype("70"), enters(1), retype("1"), enters(3)));
    EXPECT_EQ(con.beeps(), 0);
    EXPECT_EQ(d.z1_max, 1.0f);
    EXPECT_EQ(d.z1_min, 1.0f);
    expect_head(con.line(25), "│ Enter:tovább │");
}

// Above a nominal ratio of 96 the largest tooth count may reach
// floor(1.05 i_nom + 0.5).
struct ToothCap {
    const char* name;
    float i_nom;
    int cap;
};

void PrintTo(const ToothCap& c, std::ostream* os) {
    *os << c.name;
}

class ToothCapOfRatio : public LimitsForm, public ::testing::WithParamInterface<ToothCap> {};

TEST_P(ToothCapOfRatio, ShownInTheHint) {
    d.i_nom = GetParam().i_nom;
    run_form({});
    EXPECT_EQ(hint_text(con), std::to_string(GetParam().cap) + " ≥ Csigakerék fogszám ≥ 70");
}

TEST_P(ToothCapOfRatio, CapAccepted) {
    d.i_nom = GetParam().i_nom;
    run_form(retype(std::to_string(GetParam().cap)));
    EXPECT_EQ(con.beeps(), 0);
    EXPECT_EQ(d.z2_max, static_cast<float>(GetParam().cap));
}

TEST_P(ToothCapOfRatio, AboveCapRefused) {
    d.i_nom = GetParam().i_nom;
    run_form(retype(std::to_string(GetParam().cap + 1)));
    EXPECT_EQ(con.beeps(), 1);
}

const ToothCap kToothCaps[] = {
    {"ratio_96_keeps_100", 96, 100},
    {"ratio_97", 97, 102},
    {"ratio_100", 100, 105},
};

INSTANTIATE_TEST_SUITE_P(Ratios, ToothCapOfRatio, ::testing::ValuesIn(kToothCaps), CaseName());

// The smallest quotient and centre distance are raised to the next standard
// value, shown at column 40 of their rows.
struct Snap {
    const char* name;
    int field;  // 4 quotient, 5 centre distance
    const char* typed;
    const char* shown;
    float value;
    float position;
};

void PrintTo(const Snap& c, std::ostream* os) {
    *os << c.name;
}

class StandardValue : public LimitsForm, public ::testing::WithParamInterface<Snap> {};

TEST_P(StandardValue, RaisedAndShown) {
    const Snap& c = GetParam();
    run_form(seq(at(c.field, c.typed), enters(5 - c.field)));
    EXPECT_EQ(con.beeps(), 0);
    if (c.field == 4) {
        EXPECT_EQ(text_at(con, 11, 40), std::string("Szabványos min. átmérőhányados  =") + c.shown);
        EXPECT_EQ(d.q, c.value);
        EXPECT_EQ(d.q_first, c.position);
    } else {
        EXPECT_EQ(text_at(con, 13, 40), std::string("Szabványos tengelytávolság [mm] =") + c.shown);
        EXPECT_EQ(d.a, c.value);
        EXPECT_EQ(d.a_first, c.position);
    }
}

const Snap kSnaps[] = {
    {"quotient_11", 4, "11", "11.20", 11.2f, 6},
    {"quotient_11_2_is_standard", 4, "11.2", "11.20", 11.2f, 6},
    {"quotient_6_3", 4, "6.3", " 6.30", 6.3f, 1},
    {"quotient_22_5", 4, "22.5", "25.00", 25, 13},
    {"quotient_25", 4, "25", "25.00", 25, 13},
    {"centre_distance_0", 5, "0", "   40", 40, 1},
    {"centre_distance_39", 5, "39", "   40", 40, 1},
    {"centre_distance_40_5", 5, "40.5", "   45", 45, 2},
    {"centre_distance_101", 5, "101", "  112", 112, 10},
    {"centre_distance_500", 5, "500", "  500", 500, 23},
};

INSTANTIATE_TEST_SUITE_P(Limits, StandardValue, ::testing::ValuesIn(kSnaps), CaseName());

// A quotient let through with Esc, wider than its place before column 40:
// the standard value stands one blank after it, the value whole, the line
// inside the frame.
TEST_F(LimitsForm, AWideValueKeepsABlankBeforeItsStandardValue) {
    d.sol_count = 5;
    run_form(seq(enters(4), clear(), "6.38E8", keys::kEsc, enters(1)));
    EXPECT_EQ(text_at(con, 11, 2),
              " Átmérőhányados minimuma     = 6.38E+08 Szabványos min. átmérőhányados  =25.00");
    EXPECT_EQ(con.line(11).substr(con.line(11).size() - 3), "│");
}

// A smallest centre distance above 500, let through with Esc, ends the form
// at once: no standard value, no key bar.
TEST_F(LimitsForm, CentreDistanceAbove500EndsWithoutKeyBar) {
    d.sol_count = 5;
    EXPECT_TRUE(run_form(seq(enters(5), clear(), "600", keys::kEsc)));
    EXPECT_FALSE(possible);
    EXPECT_EQ(d.a, 600.0f);
    EXPECT_EQ(d.sol_count, 0.0f);
    EXPECT_EQ(last_row, 0);  // no page for a key bar
    EXPECT_EQ(text_at(con, 13, 40), "");
    EXPECT_EQ(con.line(25), std::string(80, ' '));
}

}  // namespace
}  // namespace teklor
