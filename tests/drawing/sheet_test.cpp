#include "drawing/sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rating/rating.h"
#include "support/default_drive.h"
#include "support/drives.h"

// The drawing model over a table of drives from the smallest to the
// largest: every figure and text stands clear of every other text and of
// every line, arc, circle and arrowhead; the views stay inside the frame
// and off the gear data table and the title block; every dimension states
// its record field.
namespace teklor {
namespace {

struct DriveCase {
    const char* name;
    test::GearData gear;
    int16_t layout;
};

void PrintTo(const DriveCase& c, std::ostream* os) {
    *os << c.name;
}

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

class DrawingSheet : public ::testing::TestWithParam<DriveCase> {};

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
    expect_texts_clear(sheet_of(GetParam()));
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

TEST_P(DrawingSheet, ViewsInsideTheFrameAndOffTheBlocks) {
    const cli::Sheet sheet = sheet_of(GetParam());
    // The frame's inside, and the two blocks: the table in the upper
    // right corner and the title block in the lower one, found as the
    // sheet's own texts.
    const cli::Box frame{20, 10, 287, 200};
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
        // The blocks: 100 mm wide at the top right above y = 64, 130 mm
        // wide at the bottom right below y = 162.
        for (const cli::Box& block : {cli::Box{187, 10, 287, 64}, cli::Box{157, 162, 287, 200}}) {
            EXPECT_FALSE(cli::element_meets(e, block)) << describe(e) << " on a block";
        }
    }
}

TEST_P(DrawingSheet, EveryDimensionStatesItsField) {
    const DriveCase& c = GetParam();
    Design d = test::default_drive();
    test::set_gear_data(d, c.gear);
    d.layout = c.layout;
    calc_geometry(d);
    const cli::Sheet sheet = cli::drive_sheet(d, {"", "", "2026-01-02"});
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
    const std::vector<std::string> wanted{"a",    "px1", "b1",  "df2", "d2",  "da2",
                                          "dae2", "b2",  "df1", "d1",  "da1", "rk2"};
    EXPECT_EQ(keys, wanted);
}

INSTANTIATE_TEST_SUITE_P(Drives, DrawingSheet, ::testing::ValuesIn(kDrives),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace teklor
