// How cells look on the terminal: the palette mapping and the screen written
// out after the program ends.
#include "terminal/terminal_style.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/codepage.h"
#include "support/scripted_console.h"

namespace teklor::term {
namespace {

TEST(Palette, PcColoursToTerminalColours) {
    // PC: black blue green cyan red magenta brown light grey; the terminal
    // numbers red 1 and blue 4.
    const int want[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    for (int pc = 0; pc < 8; ++pc) {
        EXPECT_EQ(ansi_colour(pc), want[pc]) << "PC colour " << pc;
        EXPECT_EQ(ansi_colour(pc + 8), want[pc]) << "PC colour " << pc + 8 << ", low bits";
    }
}

TEST(Palette, CellStyles) {
    struct Case {
        int fg, bg, colours;
        CellStyle want;
    };
    const std::vector<Case> cases = {
        // 16 colours or more: bright foregrounds as colours 8-15.
        {15, 1, 256, {15, 4, false, false}},  // normal text
        {15, 4, 16, {15, 1, false, false}},   // exit box
        {1, 7, 256, {4, 7, false, false}},    // answer letters
        {7, 0, 256, {7, 0, false, false}},
        {8, 0, 16, {8, 0, false, false}},     // dark grey
        {12, 2, 16, {9, 2, false, false}},    // bright red
        {14, 3, 256, {11, 6, false, false}},  // yellow on cyan
        {9, 5, 16, {12, 5, false, false}},    // bright blue on magenta
        // 8 colours: bright foregrounds bold.
        {15, 1, 8, {7, 4, true, false}},
        {7, 1, 8, {7, 4, false, false}},
        {14, 0, 8, {3, 0, true, false}},
        // No colours: bold for bright, reverse for a light grey background.
        {15, 1, 0, {-1, -1, true, false}},
        {1, 7, 0, {-1, -1, false, true}},
        {15, 4, 0, {-1, -1, true, false}},
    };
    for (const Case& c : cases) {
        const CellStyle s = cell_style(c.fg, c.bg, c.colours);
        EXPECT_EQ(s, c.want) << "fg " << c.fg << " bg " << c.bg << " with " << c.colours
                             << " colours: got fg " << s.fg << " bg " << s.bg << " bold " << s.bold
                             << " reverse " << s.reverse;
    }
}

// Around the screen the border colour keeps its bright half, which a cell's
// background never shows.
TEST(Palette, BorderStyles) {
    struct Case {
        int border, colours;
        CellStyle want;
    };
    const std::vector<Case> cases = {
        {15, 256, {15, 15, false, false}},  // bright white, the normal border
        {15, 16, {15, 15, false, false}},  {1, 256, {4, 4, false, false}},  // blue
        {12, 16, {9, 9, false, false}},                                     // bright red
        {15, 8, {7, 7, false, false}},                                      // 8 colours: light grey
        {15, 0, {-1, -1, false, false}},
    };
    for (const Case& c : cases) {
        const CellStyle s = border_style(c.border, c.colours);
        EXPECT_EQ(s, c.want) << "border " << c.border << " with " << c.colours
                             << " colours: got fg " << s.fg << " bg " << s.bg;
    }
}

TEST(Glyphs, ByteZeroShowsAsBlank) {
    EXPECT_EQ(shown_glyph(0), U' ');
    EXPECT_EQ(shown_glyph(0xB3), U'│');
    EXPECT_EQ(shown_glyph(0x93), U'ő');
}

// A farewell-like screen: blue background, a line of text, and a red box
// cell with a grey answer letter in row 12.
class FinalScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        con.set_colors(15, 1);
        con.clear();
        con.print_at(3, 10, cp("Reméljük sikerrel"));
        con.set_colors(15, 12);
        con.print_at(12, 46, cp("║"));
        con.set_colors(1, 15);
        con.print_at(12, 47, "I");
        con.set_colors(15, 1);
    }

    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> out;
        size_t pos = 0;
        while (pos < text.size()) {
            const size_t end = text.find('\n', pos);
            out.push_back(text.substr(pos, end - pos));
            pos = end + 1;
        }
        return out;
    }

    ScriptedConsole con;
};

TEST_F(FinalScreen, PlainTextDropsTrailingBlanks) {
    const std::string text = screen_plain(con);
    ASSERT_EQ(text.back(), '\n');
    const std::vector<std::string> rows = lines(text);
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[0], "");
    EXPECT_EQ(rows[2], "         Reméljük sikerrel");
    EXPECT_EQ(rows[11], std::string(45, ' ') + "║I");
    EXPECT_EQ(rows[24], "");
}

TEST_F(FinalScreen, ColouredTextKeepsEveryCellInItsColours) {
    const std::vector<std::string> rows = lines(screen_coloured(con, 256));
    ASSERT_EQ(rows.size(), 25u);
    const std::string blue = "\x1b[0;97;44m";
    const std::string reset = "\x1b[0m";
    EXPECT_EQ(rows[0], blue + std::string(80, ' ') + reset);
    EXPECT_EQ(rows[2], blue + "         Reméljük sikerrel" + std::string(80 - 26, ' ') + reset);
    EXPECT_EQ(rows[11], blue + std::string(45, ' ') + "\x1b[0;97;41m║" + "\x1b[0;34;47mI" + blue +
                            std::string(80 - 47, ' ') + reset);
}

TEST_F(FinalScreen, EightColoursShowBrightAsBold) {
    const std::vector<std::string> rows = lines(screen_coloured(con, 8));
    EXPECT_EQ(rows[0], "\x1b[0;1;37;44m" + std::string(80, ' ') + "\x1b[0m");
}

}  // namespace
}  // namespace teklor::term
