#include "screens/check_screens.h"

#include <gtest/gtest.h>

#include "console/codepage.h"
#include "frame/frame.h"
#include "screen_support.h"
#include "support/screen_table.h"
#include "support/scripted_console.h"

namespace teklor {
namespace {

// The default drive, fan-cooled, on the work area of a cleared frame.
class CheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        assign_defaults(d);
        d.k_cool = 0.8f;
        d.task = 1;
        d.efficiency = Efficiency::Earlier;
        draw_title(con);
        draw_work_frame(con);
    }
    // Columns 3 onwards of a row, trailing blanks and the frame cut off.
    std::string text(int row) const {
        std::string s = con.row_bytes(row).substr(2, 77);
        s.erase(s.find_last_not_of(' ') + 1);
        return cp_to_utf8(s);
    }
    // The check's first step as the flow runs it: the stop, with its
    // message on the screen when there is one.
    CheckStop ratio_test() {
        const CheckStop stop = check_stop(d);
        last_row = stop == CheckStop::None ? 5 : show_check_stop(d, con, stop).last_row;
        return stop;
    }
    // Every rating, then the summary; false without a valid heat balance.
    bool check_summary() {
        rate_drive(d);
        last_row = show_check_summary(d, con).last_row;
        return d.thermal_valid;
    }
    Design d;
    ScriptedConsole con;
    int last_row = 0;  // the last row of the page shown
};

TEST_F(CheckTest, DefaultDriveSummary) {
    EXPECT_EQ(ratio_test(), CheckStop::None);
    EXPECT_EQ(d.ratio_dev, 0.0f);
    EXPECT_EQ(text(5), "");
    ASSERT_TRUE(check_summary());
    // A factor of exactly 1 takes the normal label.
    EXPECT_EQ(d.S_d, 1.0f);
    EXPECT_EQ(test::work_area(con), test::table_page("hu", "default.summary"));
    EXPECT_EQ(last_row, 13);
}

TEST_F(CheckTest, FactorsBelowOneTakeTheWarningLabels) {
    d.k_cool = 0.14f;  // natural cooling overheats the default drive
    d.P1 = 9;          // and four times the power overloads it
    d.life_h = 500000;
    ASSERT_EQ(ratio_test(), CheckStop::None);
    ASSERT_TRUE(check_summary());
    EXPECT_EQ(cp(text(5)).substr(0, 36), cp("A hajtómü túlmelegszik!          St="));
    EXPECT_EQ(cp(text(7)).substr(0, 36), cp("A felületi teherbírás kicsi!     Sf="));
    EXPECT_LT(d.S_T, 1);
    EXPECT_LT(d.S_f, 1);
}

TEST_F(CheckTest, RatioDeviationAboveFivePerCentStopsTheCheck) {
    struct Case {
        float z1, z2;
        CheckStop stop;
        const char* line;
    };
    const Case cases[] = {
        {2, 40, CheckStop::None, ""},
        {2, 42, CheckStop::None, ""},  // exactly 5 % passes
        {2, 44, CheckStop::Ratio, "Áttételeltérés nagy !   δi =  10.0%"},
        {2, 36, CheckStop::Ratio, "Áttételeltérés nagy !   δi = -10.0%"},
        // Tooth counts below the form's range, let past it with Esc, are
        // rated all the same: the formulas hold for them.
        {1, 21, CheckStop::None, ""},
        {1, 22, CheckStop::Ratio, "Áttételeltérés nagy !   δi =  10.0%"},
    };
    for (const Case& c : cases) {
        SetUp();
        d.z1 = c.z1;
        d.z2 = c.z2;
        EXPECT_EQ(ratio_test(), c.stop) << c.z2;
        EXPECT_EQ(text(5), c.line);
        EXPECT_EQ(last_row, c.stop == CheckStop::None ? 5 : 6);
        EXPECT_NE(d.d1, 0.0f);  // the geometry is computed either way
    }
}

// The stop names the form, and for gear data the condition that failed, in
// the row under it, never reaching the frame.
TEST_F(CheckTest, DataNoRatingIsDefinedForAreRefusedAtTheirForm) {
    struct Case {
        void (*change)(Design&);
        CheckStop stop;
        const char* why;  // row 6; empty when nothing stands there
    };
    const Case cases[] = {
        {[](Design& x) { x.a = 40; }, CheckStop::GearData,
         "A kerék osztóköre nagyobb a tengelytáv kétszeresénél:  d2= 160  2a= 80 mm !"},
        {[](Design& x) { x.a = 40, x.q = 25, x.m = 25; }, CheckStop::GearData,
         "A csiga osztóköre eléri a tengelytáv kétszeresét:  d1= 625  2a= 80 mm !"},
        {[](Design& x) { x.z1 = 0; }, CheckStop::GearData,
         "A tengelytáv, a fogszámok, az átmérőhányados és a modul pozitív kell legyen !"},
        {[](Design& x) { x.q = 2; }, CheckStop::GearData,
         "A csiga lábköre nem pozitív (q ≤ 2.4):  df1=-1.6 mm !"},
        {[](Design& x) { x.z1 = 200; }, CheckStop::GearData,
         "A csiga önzáró:  z1/q · µ= 1.818182 ≥ 1 !"},
        // Values beyond any form's range, as Esc lets them through: the
        // line is narrowed, never wider than the work area.
        {[](Design& x) { x.a = 1.5e-30f, x.m = 308642; }, CheckStop::GearData,
         "A csiga osztóköre eléri a tengelytáv kétszeresét:  d1= 3395062  2a= 3E-30 mm!"},
        {[](Design& x) { x.n1 = 0; }, CheckStop::OperatingData, ""},
        {[](Design& x) { x.wheel_mat = 4; }, CheckStop::Materials, ""},
        // A ratio deviation beyond single precision.
        {[](Design& x) { x.i_nom = 1e-45f; }, CheckStop::OperatingData, ""},
        {[](Design& x) { x.z1 = 1e-45f; }, CheckStop::GearData,
         "A z2/z1 áttétel és a névleges áttétel eltérése nem számítható !"},
    };
    for (const Case& c : cases) {
        SetUp();
        c.change(d);
        EXPECT_EQ(ratio_test(), c.stop);
        EXPECT_NE(text(5).find("nem számítható !"), std::string::npos);
        EXPECT_EQ(text(6), c.why);
        EXPECT_EQ(last_row, *c.why ? 7 : 6) << c.why;
        EXPECT_EQ(con.row_bytes(6).back(), cp("│")[0]) << c.why;  // the frame stays
        EXPECT_EQ(d.d1, 0.0f);                                    // nothing was computed
    }
}

TEST_F(CheckTest, AHeatBalanceWithoutAValidOilTemperatureIsSaidSoNotRated) {
    d.theta_amb = -20;  // a tiny drive in the cold: the oil bath falls below 0 °C
    d.P1 = 0.1f;
    ASSERT_EQ(ratio_test(), CheckStop::None);
    EXPECT_FALSE(check_summary());
    EXPECT_EQ(text(5), "A hőegyensúly nem áll be: az olajhőmérséklet nem számítható !");
    for (int r = 6; r <= 23; ++r) EXPECT_EQ(text(r), "") << r;
    EXPECT_EQ(last_row, 7);
    // The next rating starts from 75 °C again and gives the default figures.
    d.theta_amb = 20;
    d.P1 = 2.2065f;
    draw_work_frame(con);
    ASSERT_EQ(ratio_test(), CheckStop::None);
    ASSERT_TRUE(check_summary());
    EXPECT_EQ(d.thermal_passes, 3);
    EXPECT_EQ(test::work_row(con, 5), test::table_row("hu", "default.summary", 5));
}

// At 200 /s the idle loss of a 0.1 kW drive exceeds its input power: the
// balance settles, but the drive delivers nothing.  The summary says so, and
// the settled oil temperature is where the next check starts.
TEST_F(CheckTest, NoOutputPowerIsSaidSoAndItsOilTemperatureCarriesOver) {
    d.P1 = 0.1f;
    d.n1 = 200;
    ASSERT_EQ(ratio_test(), CheckStop::None);
    EXPECT_FALSE(check_summary());
    EXPECT_EQ(text(5), "A hajtás nem ad le teljesítményt: az üresjárási veszteség túl nagy !");
    for (int r = 6; r <= 23; ++r) EXPECT_EQ(text(r), "") << r;
    EXPECT_EQ(last_row, 7);
    const float settled = d.theta_oil;
    EXPECT_NEAR(settled, 32.833, 0.0005);

    d.P1 = 2.2065f;
    d.n1 = 16;
    draw_work_frame(con);
    ASSERT_EQ(ratio_test(), CheckStop::None);
    ASSERT_TRUE(check_summary());
    EXPECT_EQ(test::work_row(con, 5), test::table_row("hu", "default.summary", 5));
    // From 32.8 °C the balance climbs for more passes than the three it
    // needs from the start temperature.
    EXPECT_GT(d.thermal_passes, 3);
}

}  // namespace
}  // namespace teklor
