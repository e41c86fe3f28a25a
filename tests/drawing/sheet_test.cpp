#include "drawing/sheet.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "console/texts.h"
#include "drawing/parts.h"
#include "rating/rating.h"
#include "support/default_drive.h"
#include "support/drives.h"

// The drawing model over a table of drives from the smallest to the
// largest, each drawn as the pair and as the worm and the wheel alone:
// every figure and text stands clear of every other text and of every
// line, arc, circle and arrowhead; the views stay inside the frame and off
// the gear data table and the title block; every dimension states its
// record field.
namespace teklor {
namespace {

struct DriveCase {
    const char* name;
    test::GearData gear;
    int16_t layout;
};

const DriveCase kDrives[] = {
    {"a40_m1", {40, 1, 70, 10, 1}, 1},
    {"a40_m2", {40, 1, 29, 10, 2}, 1},
    {"a40_m2_above", {40, 1, 29, 10, 2}, 2},
    {"default", {100, 2, 40, 11, 4}, 1},
    {"default_above", {100, 2, 40, 11, 4}, 2},
    {"self_locking", {112, 1, 40, 16, 4}, 1},
    {"slim_four_threads", {125, 4, 41, 8, 5}, 1},
    {"slim_four_threads_above", {125, 4, 41, 8, 5}, 2},
    {"a200_m8", {200, 2, 40, 10, 8}, 1},
    {"a315_m12_5", {315, 2, 40, 10, 12.5f}, 2},
    {"a500_m10_many_teeth", {500, 4, 90, 10, 10}, 1},
    {"a500_m20", {500, 1, 40, 10, 20}, 1},
    {"a500_m20_above", {500, 1, 40, 10, 20}, 2},
};

struct SheetCase {
    DriveCase drive;
    cli::Part part;
    cli::SheetSize size;
};

std::string case_name(const SheetCase& c);

void PrintTo(const SheetCase& c, std::ostream* os) {
    *os << case_name(c);
}

std::vector<SheetCase> sheet_cases() {
    std::vector<SheetCase> cases;
    for (const DriveCase& d : kDrives)
        for (cli::Part p : {cli::Part::Pair, cli::Part::Worm, cli::Part::Wheel})
            cases.push_back({d, p, cli::SheetSize::A4});
    // The A3 sheet for the smallest and the largest drive.
    for (const DriveCase& d : {kDrives[0], kDrives[11]})
        for (cli::Part p : {cli::Part::Pair, cli::Part::Worm, cli::Part::Wheel})
            cases.push_back({d, p, cli::SheetSize::A3});
    return cases;
}

std::string case_name(const SheetCase& c) {
    const char* const parts[] = {"pair", "worm", "wheel"};
    return std::string(c.drive.name) + "_" + parts[static_cast<int>(c.part)] +
           (c.size == cli::SheetSize::A3 ? "_A3" : "");
}

class DrawingSheet : public ::testing::TestWithParam<SheetCase> {};

cli::SheetInfo info_of(const SheetCase& c) {
    cli::SheetInfo info{"", "", "2026-01-02"};
    info.part = c.part;
    info.size = c.size;
    return info;
}

cli::Sheet sheet_of(const DriveCase& c, const cli::SheetInfo& info = {"", "", "2026-01-02"}) {
    Design d = test::default_drive();
    test::set_gear_data(d, c.gear);
    d.layout = c.layout;
    calc_geometry(d);
    return cli::drive_sheet(d, info);
}

std::string describe(const cli::Element& e) {
    static const char* const kinds[] = {"path", "circle", "arc", "arrow", "text"};
    std::string s = kinds[e.kind];
    if (e.kind == cli::Element::Text) s += " '" + e.text + "'";
    if (!e.pts.empty())
        s += " at (" + std::to_string(e.pts[0].x) + ", " + std::to_string(e.pts[0].y) + ")";
    if (e.kind == cli::Element::Circle || e.kind == cli::Element::Arc)
        s += " centre (" + std::to_string(e.c.x) + ", " + std::to_string(e.c.y) + ") r " +
             std::to_string(e.r);
    return s;
}

void expect_texts_clear(const cli::Sheet& sheet) {
    const std::vector<cli::Element>& es = sheet.elements;
    for (size_t i = 0; i < es.size(); ++i) {
        if (es[i].kind != cli::Element::Text) continue;
        const cli::Box box = cli::text_box(es[i]);
        for (size_t j = 0; j < es.size(); ++j) {
            if (j == i) continue;
            EXPECT_FALSE(cli::element_meets(es[j], box))
                << describe(es[i]) << " meets " << describe(es[j]);
        }
    }
}

TEST_P(DrawingSheet, NoTextMeetsAnotherTextOrALine) {
    expect_texts_clear(sheet_of(GetParam().drive, info_of(GetParam())));
}

// A title and a number longer than their cells are set smaller, then cut,
// and stay inside them.
TEST(DrawingSheetTitle, LongTextsStayInTheirCells) {
    const std::string long_text(200, 'W');
    const cli::Sheet sheet =
        sheet_of(kDrives[3], {long_text, "Ő" + long_text, "2026-01-02", cli::Hand::Left});
    expect_texts_clear(sheet);
    bool cut = false;
    for (const cli::Element& e : sheet.elements) cut = cut || e.text.ends_with("…");
    EXPECT_TRUE(cut);
}

// A title too wide for its cell even in the smallest letters keeps the
// longest start that fits before the ellipsis, whatever characters end it
// (two-byte letters included).
TEST(DrawingSheetTitle, ACutTitleKeepsTheLongestStartThatFits) {
    for (const std::string unit : {"őa", "aő", "Wő", "őő"}) {
        std::string title;
        while (title.size() < 480) title += unit;
        const cli::Sheet sheet = sheet_of(kDrives[3], {title, "", "2026-01-02"});
        const cli::Element* shown = nullptr;
        for (const cli::Element& e : sheet.elements) {
            if (e.text.ends_with("…") && title.starts_with(e.text.substr(0, e.text.size() - 3)))
                shown = &e;
        }
        ASSERT_NE(shown, nullptr) << unit;
        const std::string kept = shown->text.substr(0, shown->text.size() - 3);
        const size_t next =
            kept.size() + (static_cast<unsigned char>(title[kept.size()]) >= 0xC0 ? 2 : 1);
        const double room = cli::drawing::kTitleW - 2.4;
        EXPECT_LE(cli::drawing::text_width(shown->text, shown->height), room) << unit;
        EXPECT_GT(cli::drawing::text_width(title.substr(0, next) + "…", shown->height), room)
            << unit << ": " << kept;
    }
}

// The value the gear data table gives in the row of the label.
std::string table_value(const cli::Sheet& sheet, Text label) {
    const std::string want(tx_utf8(label));
    for (size_t i = 0; i + 1 < sheet.elements.size(); ++i)
        if (sheet.elements[i].kind == cli::Element::Text && sheet.elements[i].text == want)
            return sheet.elements[i + 1].text;
    return "(no row " + want + ")";
}

// The worm's profile angles for its flank form: ZA straight in the axial
// section (20° there, the normal angle its projection), ZN and ZI 20° in
// the normal section; what the engineer gives printed as given.
TEST(DrawingSheetTables, WormAnglesFollowTheFlankForm) {
    const struct {
        int16_t flank_form;
        const char *normal, *axial;
    } cases[] = {{1, "19.702", "20"}, {2, "20", "20.301"}, {3, "20", "20.301"}};
    for (const auto& c : cases) {
        Design d = test::default_drive();
        d.flank_form = c.flank_form;
        calc_geometry(d);
        calc_chord(d);
        cli::SheetInfo info{"", "", "2026-01-02"};
        info.part = cli::Part::Worm;
        info.tolerances = {{"s_chord", "-0.05"}, {"a", "±0.035"}};
        info.grade = "8-B";
        const cli::Sheet sheet = cli::drive_sheet(d, info);
        EXPECT_EQ(table_value(sheet, Text::cli_drawing_normal_angle), c.normal) << c.flank_form;
        EXPECT_EQ(table_value(sheet, Text::cli_drawing_axial_angle), c.axial) << c.flank_form;
        EXPECT_EQ(table_value(sheet, Text::cli_drawing_chord_thickness), "6.182-0.05");
        EXPECT_EQ(table_value(sheet, Text::cli_drawing_centre_distance), "100±0.035");
        EXPECT_EQ(table_value(sheet, Text::cli_drawing_grade), "8-B");
    }
}

TEST_P(DrawingSheet, ViewsInsideTheFrameAndOffTheBlocks) {
    const cli::Sheet sheet = sheet_of(GetParam().drive, info_of(GetParam()));
    // The frame's inside, and the two blocks: the table in the upper
    // right corner and the title block in the lower one.
    const bool a3 = GetParam().size == cli::SheetSize::A3;
    const cli::Box frame{20, 10, a3 ? 410.0 : 287.0, a3 ? 287.0 : 200.0};
    EXPECT_EQ(sheet.width, a3 ? 420 : 297);
    ASSERT_EQ(sheet.blocks.size(), 2u);
    cli::Box blocks{1e9, 1e9, -1e9, -1e9};
    for (const cli::Element& e : sheet.elements) {
        if (e.layer != cli::Layer::Sheet || e.kind != cli::Element::Text) continue;
        const cli::Box b = cli::text_box(e);
        EXPECT_TRUE(b.x0 >= frame.x0 && b.x1 <= frame.x1 && b.y0 >= frame.y0 && b.y1 <= frame.y1)
            << describe(e);
        blocks.x0 = std::min(blocks.x0, b.x0);
    }
    for (const cli::Element& e : sheet.elements) {
        if (e.layer == cli::Layer::Sheet) continue;
        const cli::Box b = e.kind == cli::Element::Text ? cli::text_box(e) : cli::Box{};
        std::vector<cli::Pt> pts = e.kind == cli::Element::Circle || e.kind == cli::Element::Arc
                                       ? cli::arc_points(e)
                                       : e.pts;
        if (e.kind == cli::Element::Text) pts = {{b.x0, b.y0}, {b.x1, b.y1}};
        for (const cli::Pt& p : pts) {
            EXPECT_TRUE(p.x >= frame.x0 && p.x <= frame.x1 && p.y >= frame.y0 && p.y <= frame.y1)
                << describe(e);
        }
        for (const cli::Box& block : sheet.blocks) {
            EXPECT_FALSE(cli::element_meets(e, block)) << describe(e) << " on a block";
        }
    }
}

TEST_P(DrawingSheet, EveryDimensionStatesItsField) {
    const DriveCase& c = GetParam().drive;
    Design d = test::default_drive();
    test::set_gear_data(d, c.gear);
    d.layout = c.layout;
    calc_geometry(d);
    const cli::Sheet sheet = cli::drive_sheet(d, info_of(GetParam()));
    const double k = sheet.scale.factor();
    std::vector<std::string> keys;
    for (const cli::Dimension& dim : sheet.dimensions) {
        keys.push_back(dim.key);
        const double on_paper = std::hypot(dim.to.x - dim.from.x, dim.to.y - dim.from.y);
        EXPECT_NEAR(on_paper, dim.value * k, 1e-6) << dim.key;
        // Its figure among the texts of its own group.
        bool found = false;
        for (const cli::Element& e : sheet.elements) {
            found =
                found || (e.kind == cli::Element::Text &&
                          e.dimension == &dim - sheet.dimensions.data() && e.text == dim.figure);
        }
        EXPECT_TRUE(found) << dim.key;
    }
    std::vector<std::string> wanted;
    switch (GetParam().part) {
        case cli::Part::Pair:
            wanted = {"a",    "px1", "b1",  "df2", "d2",  "da2",
                      "dae2", "b2",  "df1", "d1",  "da1", "rk2"};
            break;
        case cli::Part::Worm:
            // The lead beside the pitch where the worm has more than one
            // thread; it must be there where a pitch and a lead fit the
            // thread's length.
            if (keys.size() > 1 && keys[1] == "pz1") {
                EXPECT_GT(d.z1, 1) << "a lead dimension for one thread";
                wanted = {"px1", "pz1", "b1", "df1", "d1", "da1"};
            } else {
                EXPECT_FALSE(d.z1 > 1 && d.px1 + d.pz1 <= d.b1) << "no lead dimension";
                wanted = {"px1", "b1", "df1", "d1", "da1"};
            }
            break;
        case cli::Part::Wheel:
            wanted = {"df2", "d2", "da2", "dae2", "b2", "rk2"};
            break;
    }
    EXPECT_EQ(keys, wanted);
}

INSTANTIATE_TEST_SUITE_P(Drives, DrawingSheet, ::testing::ValuesIn(sheet_cases()),
                         [](const auto& p) { return case_name(p.param); });

}  // namespace
}  // namespace teklor

// The sheet's numbers as printf's %.*f writes them, trailing zeros and a
// bare point cut, "-0" as "0": at the halfway points each precision may
// round either way (exact binary fractions, rounded half to even), at the
// ends of the range and over random lengths and coordinates.
namespace teklor {
namespace {

std::string printf_number(double v, int decimals) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

TEST(SheetNumber, AsPrintfWritesIt) {
    std::vector<double> values = {0,      -0.0,   0.0625, 0.0005,   0.0015,   2.5,    -2.5,
                                  0.1875, 1e-7,   -1e-7,  0.00049,  123.4565, 1e15,   -1e15,
                                  1e30,   5e-324, 297,    420.0005, 0.125,    -0.375, 1.0000005};
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> length(-1000, 1000);
    for (int k = 0; k < 20000; ++k) values.push_back(length(random));
    // Sixteenths and thousand-and-twenty-fourths: exactly halfway at 3 and
    // 6 decimals.
    for (int k = -64; k <= 64; ++k) {
        values.push_back(k / 16.0);
        values.push_back(k / 1024.0 + 100);
        values.push_back(k / 2048.0 / 1024.0);
    }
    for (double v : values) {
        for (int decimals : {3, 6}) {
            EXPECT_EQ(cli::sheet_number(v, decimals), printf_number(v, decimals))
                << v << " to " << decimals;
        }
    }
}

}  // namespace
}  // namespace teklor
