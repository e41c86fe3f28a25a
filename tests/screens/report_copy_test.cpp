// P at the key bars of the result screens: what reaches the report file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frame/frame.h"
#include "screen_support.h"
#include "screens/screens.h"
#include "support/scripted_console.h"

namespace teklor {
namespace {

using test::rated_default_drive;

class ReportCopy : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                (std::string("teklor_screens_") + info->name() + ".txt");
        std::filesystem::remove(path_);
        d_ = rated_default_drive();
        report_.path = path_.string();
    }
    void TearDown() override { std::filesystem::remove(path_); }

    // The file split at CR LF; the bytes after the last CR LF, if any, last.
    std::vector<std::string> file_lines() const {
        std::ifstream in(path_, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        std::vector<std::string> lines;
        size_t start = 0;
        for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
            lines.push_back(bytes.substr(start, end - start));
        }
        if (start < bytes.size()) lines.push_back(bytes.substr(start));
        return lines;
    }

    // Columns 2 to 79 of the screen rows, as the file should hold them.
    static std::vector<std::string> rows(const Console& con, int first, int last) {
        std::vector<std::string> r;
        for (int row = first; row <= last; ++row) r.push_back(con.row_bytes(row).substr(1, 78));
        return r;
    }

    std::filesystem::path path_;
    Design d_;
    ReportState report_;
};

// Printer set-up (2 lines) and the title box (4) before the screen rows.
constexpr size_t kHeaderLines = 6;

TEST_F(ReportCopy, LoadsScreenCopiesRowsFiveToNineteenAndEndsThePage) {
    ScriptedConsole con;
    const Page page = test::shown(show_loads, d_, con);
    const std::vector<std::string> shown = rows(con, 5, 19);
    con.press(keys::character('P'));
    key_bar(con, report_, page);

    const std::vector<std::string> lines = file_lines();
    ASSERT_EQ(lines.size(), kHeaderLines + 15 + 1);
    const std::vector<std::string> copied(lines.begin() + kHeaderLines, lines.end() - 1);
    EXPECT_EQ(copied, shown);
    for (const std::string& l : copied) EXPECT_EQ(l.size(), 78u);
    EXPECT_EQ(lines.back(), "\x0C");
    EXPECT_EQ(report_.lines, 1);
    EXPECT_EQ(page.last_row, 19);
    EXPECT_TRUE(page.ends_report);
}

// P on the first geometry page copies that page; the second page follows.
TEST_F(ReportCopy, FirstGeometryPageIsCopiedBeforeTheSecondFollows) {
    ScriptedConsole con;
    con.press(keys::character('p'));
    std::vector<std::string> page1;
    // Capture the first page as the key bar sees it: with no key left, the
    // key bar stops on it.
    {
        ScriptedConsole first;
        EXPECT_THROW(test::show_geometry(d_, first), ScriptEnd);
        page1 = rows(first, 5, 23);
    }
    test::show_geometry(d_, con, report_);

    const std::vector<std::string> lines = file_lines();
    ASSERT_EQ(lines.size(), kHeaderLines + 19);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + kHeaderLines, lines.end()), page1);
    EXPECT_EQ(report_.lines, 5 + 19);
    EXPECT_EQ(test::work_row(con, 5), "                                   CSIGA        CSIGAKERÉK");
}

}  // namespace
}  // namespace teklor
