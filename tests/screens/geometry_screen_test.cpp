// The two geometry pages of a rated drive and the key bar between them.
#include <gtest/gtest.h>

#include "rating/rating.h"
#include "screen_support.h"
#include "screens/screens.h"
#include "support/screen_table.h"
#include "support/scripted_console.h"

namespace teklor {
namespace {

using test::rated_default_drive;
using test::show_geometry;
using test::table_page;
using test::text_from;
using test::work_area;
using test::work_row;

// Runs both pages with no key for the key bar between them, so the first
// page stays on the screen.
void show_first_page(const Design& d, ScriptedConsole& con) {
    EXPECT_THROW(show_geometry(d, con), ScriptEnd);
}

TEST(GeometryScreen, FirstPageOfTheDefaultDrive) {
    Design d = rated_default_drive();
    ScriptedConsole con;
    show_first_page(d, con);

    EXPECT_EQ(work_area(con), table_page("hu", "default.geometry_1"));
    // The key bar of the first page copies rows 5 to 23 on P.
    EXPECT_EQ(show_geometry_summary(d, con).last_row, 23);
}

TEST(GeometryScreen, SecondPageOfTheDefaultDrive) {
    Design d = rated_default_drive();
    ScriptedConsole con;
    con.press(keys::kEnter);
    const Page page = show_geometry(d, con);

    // The chordal dimensions (4.007, 6.182) come with the rating.
    EXPECT_EQ(work_area(con), table_page("hu", "default.geometry_2"));
    EXPECT_EQ(page.last_row, 23);
    EXPECT_EQ(con.keys_left(), 0u);
}

TEST(GeometryScreen, ArchimedeanFlanksKeepTheTwentyDegreeProfile) {
    Design d = rated_default_drive();
    d.flank_form = 1;
    calc_geometry(d);
    calc_shown_values(d);
    ScriptedConsole con;
    show_first_page(d, con);
    EXPECT_EQ(work_row(con, 14), " ARCHIMEDESZI HAJTOPÁR GEOMETRIAI MÉRETEI");

    con.press(keys::kEnter);
    show_geometry(d, con);
    EXPECT_EQ(work_row(con, 15), " Főmetszeti profilszög    [°] =  20.000");
}

// Degrees are radians divided by the double constant 0.017453292222222222
// (pi as 3.1415926) in double precision.  For this angle, 10.3075001 degrees,
// rounding to single precision or the full-precision pi would show 10.307.
TEST(GeometryScreen, AnglesAreShownInDoublePrecision) {
    Design d = rated_default_drive();
    d.gamma = 0x1.706f5p-3f;
    d.alpha_n = d.gamma;
    calc_shown_values(d);
    ScriptedConsole con;
    con.press(keys::kEnter);
    show_geometry(d, con);
    EXPECT_EQ(work_row(con, 14), " Emelkedési szög          [°] =  10.308");
    EXPECT_EQ(work_row(con, 15), " Főmetszeti profilszög    [°] =  10.308");
}

TEST(GeometryScreen, WormPositionAndCoolingLine) {
    struct Case {
        int16_t layout, cooling;
        const char* line;
    };
    const Case cases[] = {
        {1, 1, " Alsócsigás elrendezés, természetes hütéssel"},
        {1, 2, " Alsócsigás elrendezés, szellőzőszárnyas hütéssel"},
        {2, 1, " Felsőcsigás elrendezés, természetes hütéssel"},
        {2, 2, " Felsőcsigás elrendezés, szellőzőszárnyas hütéssel"},
    };
    for (const Case& c : cases) {
        Design d = rated_default_drive();
        d.layout = c.layout;
        d.cooling = c.cooling;
        ScriptedConsole con;
        show_first_page(d, con);
        EXPECT_EQ(work_row(con, 10), c.line) << "layout " << c.layout << ", cooling " << c.cooling;
    }
}

// Each value has its own cursor position: a value too wide for "###.###" is
// shown whole behind "%" and does not move the column after it.
TEST(GeometryScreen, OverflowingDiametersStayInTheirColumns) {
    struct Case {
        float d1, d2;
        const char* worm;   // from column 34
        const char* wheel;  // from column 50
    };
    const Case cases[] = {
        {44, 5000, " 44.000", "%5000.000"},
        {5000, 160, "%5000.000", "160.000"},
        {999.9996f, 999.9994f, "%1000.000", "999.999"},
    };
    for (const Case& c : cases) {
        Design d = rated_default_drive();
        d.d1 = c.d1;
        d.d2 = c.d2;
        ScriptedConsole con;
        con.press(keys::kEnter);
        show_geometry(d, con);
        const std::string worm = text_from(con, 7, 34);
        const std::string wheel = text_from(con, 7, 50);
        EXPECT_EQ(worm.substr(0, std::string(c.worm).size()), c.worm) << c.d1;
        EXPECT_EQ(wheel.substr(0, std::string(c.wheel).size()), c.wheel) << c.d2;
    }
}

// The key bar between the pages: whichever navigation key ends it, the
// second page follows and show_geometry returns without reading more keys.
TEST(GeometryScreen, EveryNavigationKeyOnTheFirstPageLeadsToTheSecond) {
    for (const Key key : {keys::kEnter, keys::kSpace, keys::kHome}) {
        Design d = rated_default_drive();
        ScriptedConsole con;
        con.press(keys::character('x')).press(key);
        show_geometry(d, con);
        EXPECT_EQ(work_area(con), table_page("hu", "default.geometry_2")) << "key " << key.code;
        EXPECT_EQ(con.keys_read(), 2) << "key " << key.code;
    }
}

}  // namespace
}  // namespace teklor
