// The load capacity screen and the loads screen.
#include <gtest/gtest.h>

#include "screen_support.h"
#include "screens/screens.h"
#include "support/screen_table.h"
#include "support/scripted_console.h"

namespace teklor {
namespace {

using test::rated_default_drive;
using test::shown;
using test::table_page;
using test::work_area;
using test::work_row;

TEST(LoadCapacityScreen, DefaultDrive) {
    Design d = rated_default_drive();
    ScriptedConsole con;
    const Page page = shown(show_load_capacity, d, con);

    EXPECT_EQ(work_area(con), table_page("hu", "default.load_capacity"));
    EXPECT_EQ(page.last_row, 23);
    EXPECT_FALSE(page.ends_report);
}

// Row 14 is the table entry of the flank form (row) and the wheel material
// (column), not of the pair the root safety factor was computed from.
TEST(LoadCapacityScreen, PermittedRootStressOfFlankFormAndWheel) {
    struct Case {
        int16_t flank_form, wheel_mat;
        const char* shown;
    };
    const Case cases[] = {
        {1, 1, " 23.536"},  // 2.4 kp/mm²
        {3, 1, " 29.420"},  // 3
        {1, 2, " 11.278"},  // 1.15
        {2, 3, " 14.710"},  // 1.5
    };
    for (const Case& c : cases) {
        Design d = rated_default_drive();
        d.flank_form = c.flank_form;
        d.wheel_mat = c.wheel_mat;
        rate_root(d);
        ScriptedConsole con;
        show_load_capacity(d, con);
        EXPECT_EQ(work_row(con, 14),
                  std::string(" Megengedett fogtőfeszültség        [MPa] = ") + c.shown)
            << "flank form " << c.flank_form << ", wheel " << c.wheel_mat;
    }
}

// A span that rounds to a metre or more is shown whole behind "%", and the
// separator and the second value follow it directly.
TEST(LoadCapacityScreen, SpansOfAMetreOrMoreOverflow) {
    Design d = rated_default_drive();
    d.l_span = 999.96f;
    d.l_max = 1234.5f;
    ScriptedConsole con;
    show_load_capacity(d, con);
    EXPECT_EQ(work_row(con, 19), " Csigatengely támaszköz min.- max.   [mm] = %1000.0   - %1234.5");
}

TEST(LoadsScreen, DefaultDrive) {
    Design d = rated_default_drive();
    ScriptedConsole con;
    const Page page = shown(show_loads, d, con);

    EXPECT_EQ(work_area(con), table_page("hu", "default.loads"));
    // Last row 19, marked as the end of a report.
    EXPECT_EQ(page.last_row, 19);
    EXPECT_TRUE(page.ends_report);
}

// A force that rounds to 100000 N or more is shown whole behind "%", on the
// worm as the tangential force and on the wheel as the axial one.
TEST(LoadsScreen, LargeForcesOverflow) {
    Design d = rated_default_drive();
    d.F_t1 = 99999.96f;
    d.F_t2 = 123456.7f;
    ScriptedConsole con;
    show_loads(d, con);
    EXPECT_EQ(work_row(con, 8), " Erők a csigán:          Kerületi erő [N] =%100000.0");
    EXPECT_EQ(work_row(con, 9), "                         Axiális  erő [N] =%123456.7");
    EXPECT_EQ(work_row(con, 13), " Erők a csigakeréken:    Kerületi erő [N] =%123456.7");
    EXPECT_EQ(work_row(con, 14), "                         Axiális  erő [N] =%100000.0");
}

}  // namespace
}  // namespace teklor
