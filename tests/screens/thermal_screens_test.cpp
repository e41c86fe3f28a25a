// The energetics and thermal screen and the lubrication screen.
#include <gtest/gtest.h>

#include "screen_support.h"
#include "screens/screens.h"
#include "support/screen_table.h"
#include "support/scripted_console.h"

namespace teklor {
namespace {

using test::rated_default_drive;
using test::table_page;
using test::table_row;
using test::work_area;
using test::work_row;

TEST(EnergeticsScreen, DefaultDrive) {
    Design d = rated_default_drive();
    ScriptedConsole con;
    const Page page = show_energetics(d, con);

    EXPECT_EQ(work_area(con), table_page("hu", "default.energetics"));
    EXPECT_EQ(page.last_row, 23);
}

// 100 x eta is rounded to single precision before it is formatted; these
// efficiencies sit where that rounding moves the third decimal.
TEST(EnergeticsScreen, PercentagesAreRoundedToSinglePrecision) {
    struct Case {
        float eta;
        const char* shown;
    };
    const Case cases[] = {
        {0x1.8d753ap-1f, " 77.629"},  // 100 x eta = 77.6284993, single 77.6285019
        {0x1.8d7bc8p-1f, " 77.633"},  // 100 x eta = 77.6335001, single 77.6334991
    };
    for (const Case& c : cases) {
        Design d = rated_default_drive();
        d.eta = c.eta;
        d.eta_z = c.eta;
        calc_shown_values(d);
        ScriptedConsole con;
        show_energetics(d, con);
        EXPECT_EQ(work_row(con, 14), std::string(" Hajtómü hatásfok         [%] =") + c.shown);
        EXPECT_EQ(work_row(con, 15), std::string(" Fogazati hatásfok        [%] =") + c.shown);
    }
}

TEST(LubricationScreen, DefaultDrive) {
    Design d = rated_default_drive();
    ScriptedConsole con;
    const Page page = show_lubrication(d, con);

    EXPECT_EQ(work_area(con), table_page("hu", "default.lubrication"));
    EXPECT_EQ(page.last_row, 16);
}

// Forced lubrication above 10 m/s with the worm below the wheel and above
// 4 m/s with it above; grease will do below 3 and 1 m/s.  All strict.
TEST(LubricationScreen, ForcedLubricationAndGreaseByWormPosition) {
    struct Case {
        int16_t layout;
        float v_s;
        bool forced, grease;
    };
    const Case cases[] = {
        {1, 0.5f, false, true},  {1, 1, false, true},       {1, 2.044f, false, true},
        {1, 3, false, false},    {1, 4, false, false},      {1, 4.5f, false, false},
        {1, 10, false, false},   {1, 10.5f, true, false},   {2, 0.5f, false, true},
        {2, 1, false, false},    {2, 2.044f, false, false}, {2, 3, false, false},
        {2, 4, false, false},    {2, 4.5f, true, false},    {2, 10, true, false},
        {2, 10.5f, true, false},
    };
    // The default drive's quantity and grease rows (2.044 m/s, worm below).
    const std::string quantity = table_row("hu", "default.lubrication", 13);
    const std::string grease = table_row("hu", "default.lubrication", 15);
    for (const Case& c : cases) {
        Design d = rated_default_drive();
        d.layout = c.layout;
        d.v_s = c.v_s;
        advise_lubrication(d);
        ScriptedConsole con;
        const Page page = show_lubrication(d, con);
        const std::string where =
            "layout " + std::to_string(c.layout) + ", v_s " + std::to_string(c.v_s);
        EXPECT_EQ(work_row(con, 13), c.forced ? " Használjon kényszerkenést !" : quantity) << where;
        EXPECT_EQ(work_row(con, 15), c.grease ? grease : "") << where;
        EXPECT_EQ(page.last_row, c.grease ? 16 : 15) << where;
    }
}

// A power of 1E9 kW, accepted with Esc, gives losses whose oil quantities
// need the exponent form: the line narrows its blanks and stays inside the
// frame, and the row under it is untouched.
TEST(LubricationScreen, HugeOilQuantityKeepsTheFrame) {
    Design d;
    assign_defaults(d);
    d.task = 1;
    d.k_cool = 0.8f;
    d.P1 = 1e9f;
    rate_drive(d);
    ScriptedConsole con;
    show_lubrication(d, con);
    const std::string row = con.line(13);
    EXPECT_EQ(row.substr(row.size() - 3), "│") << row;
    EXPECT_NE(row.find("dm3 -ig"), std::string::npos) << row;
    EXPECT_EQ(con.line(14), "│" + std::string(78, ' ') + "│");
}

TEST(LubricationScreen, OilGradesByViscosity) {
    struct Case {
        float nu40;
        const char* line;
    };
    const Case cases[] = {
        {68, " Megfelelő viszkozitású olajok    :  C-80       HY-80       HY-K-80"},
        {150, " Megfelelő viszkozitású olajok    :  C-90       HY-90       HY-K-90"},
    };
    for (const Case& c : cases) {
        Design d = rated_default_drive();
        d.nu40 = c.nu40;
        advise_lubrication(d);
        ScriptedConsole con;
        show_lubrication(d, con);
        EXPECT_EQ(work_row(con, 11), c.line) << c.nu40;
    }
}

}  // namespace
}  // namespace teklor
