#include "frame/frame.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "console/codepage.h"
#include "console/scripted.h"

namespace teklor {
namespace {

namespace fs = std::filesystem;

const char* const kTitleAndFrame[] = {
    "┌───────────────────────────┬────────────────────────────────────────────┬─────┐",
    "│ Hajtástechnikai Műhely    │                T E K L O R                 │1991.│",
    "│ Budapest                  │                                            │2026.│",
    "├───────────────────────────┴────────────────────────────────────────────┴─────┤",
};
const char* const kKeyBarTop =
    "├──────────────┬───────────────┬─────────────┬───────────────────┬─────────────┤";
const char* const kKeyBarText =
    "│ Enter:tovább │ Space:Javítás │ Esc:Kilépés │ Home:Kezdi előről │ P:Nyomtatás │";
const char* const kEmptyRow =
    "│                                                                              │";
const char* const kBottom =
    "└──────────────────────────────────────────────────────────────────────────────┘";

class FrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        draw_title(con);
        draw_work_frame(con);
    }
    ScriptedConsole con;
    ReportState report;
};

TEST_F(FrameTest, TitleBoxFrameAndKeyBarInNormalColours) {
    con.press(keys::kEnter);
    con.print_at(10, 3, "x");
    key_bar(con, report, Page{5});
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(con.line(r), kTitleAndFrame[r - 1]) << r;
    for (int r = 5; r <= 23; ++r) EXPECT_EQ(con.line(r), kEmptyRow) << r;
    EXPECT_EQ(con.line(24), kBottom);
    EXPECT_EQ(con.line(25), kKeyBarText);  // stays until the next screen
    for (int r = 1; r <= 25; ++r) {
        for (int c = 1; c <= 80; ++c) {
            ASSERT_EQ(con.cell(r, c).fg, colour::kBrightWhite) << r << "," << c;
            ASSERT_EQ(con.cell(r, c).bg, colour::kBlue) << r << "," << c;
        }
    }
    EXPECT_EQ(con.border(), colour::kBrightWhite);
    EXPECT_EQ(con.cursor_row(), 5);
}

TEST_F(FrameTest, KeyBarRowsWhileWaiting) {
    EXPECT_THROW(key_bar(con, report, Page{5}), ScriptEnd);
    EXPECT_EQ(con.line(24), kKeyBarTop);
    EXPECT_EQ(con.line(25), kKeyBarText);
    EXPECT_EQ(con.line(1), kTitleAndFrame[0]);  // row 25 drawn without scrolling
}

TEST(KeyBar, NavigationKeysAndIgnoredKeys) {
    struct Case {
        std::vector<Key> keys;
        Nav nav;
        int keys_read;
    };
    const Case cases[] = {
        {{keys::kHome}, Nav::Home, 1},
        {{keys::kSpace}, Nav::Space, 1},
        {{keys::kEnter}, Nav::Enter, 1},
        {{Key{13, 0}}, Nav::Enter, 1},  // Enter is looked at by its code alone
        {{Key{32, -1}}, Nav::Space, 1},
        {{keys::character('a'), keys::character('7'), keys::function_key(1), keys::kUp, Key{7, 0},
          Key{5, 0}, keys::kEnter},
         Nav::Enter,
         7},
    };
    for (const Case& c : cases) {
        ScriptedConsole con;
        ReportState report;
        for (Key k : c.keys) con.press(k);
        EXPECT_EQ(key_bar(con, report, Page{5}), c.nav);
        EXPECT_EQ(con.keys_read(), c.keys_read);
    }
}

struct TempDir {
    TempDir() {
        path =
            fs::temp_directory_path() /
            ("teklor-frame-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    fs::path path;
};

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> crlf_lines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t pos; (pos = bytes.find("\r\n", start)) != std::string::npos; start = pos + 2) {
        lines.push_back(bytes.substr(start, pos - start));
    }
    EXPECT_EQ(start, bytes.size()) << "file does not end with CR LF";
    return lines;
}

class ReportTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        report.path = (dir.path / "teklor.txt").string();
    }
    std::vector<std::string> file_lines() { return crlf_lines(read_file(report.path)); }
    TempDir dir;
};

TEST_F(ReportTest, FirstCopyWritesControlCodesTitleBoxAndRows) {
    con.print_at(5, 3, cp("Bemenő teljesítmény"));
    con.press(keys::character('P'));
    // P answers no navigation key: the one before stands.
    EXPECT_EQ(key_bar(con, report, Page{16}), Nav::None);
    const auto lines = file_lines();
    ASSERT_EQ(lines.size(), 2u + 4u + 12u);
    EXPECT_EQ(lines[0], "\x1B@");
    EXPECT_EQ(lines[1],
              "\x1B"
              "6");
    EXPECT_EQ(lines[2], cp(kTitleAndFrame[0]));
    EXPECT_EQ(lines[3], cp(kTitleAndFrame[1]));
    EXPECT_EQ(lines[4], cp(kTitleAndFrame[2]));
    EXPECT_EQ(
        lines[5],
        cp("└───────────────────────────┴────────────────────────────────────────────┴─────┘"));
    EXPECT_EQ(lines[6], cp(" Bemenő teljesítmény") + std::string(58, ' '));
    EXPECT_EQ(lines[6][6], '\x93');  // ő as its single byte
    for (size_t i = 6; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 78u);
    EXPECT_EQ(report.lines, 17);
    // The work area is cleared after the copy.
    EXPECT_EQ(con.line(5), kEmptyRow);
}

TEST_F(ReportTest, LaterCopiesAppendRowsOnlyAndANewRunKeepsTheEarlierFile) {
    con.press(keys::character('p')).press(keys::character('p'));
    key_bar(con, report, Page{6});
    key_bar(con, report, Page{6});
    EXPECT_EQ(file_lines().size(), 2u + 4u + 2u + 2u);
    const std::string first_run = read_file(report.path);

    // The next run's first copy keeps the file under the next free numbered
    // name and says so on row 25 until a key takes the notice away; the new
    // file starts as the first one did.
    ReportState next_run;
    next_run.path = report.path;
    con.press(keys::character('P'));
    EXPECT_THROW(key_bar(con, next_run, Page{5}), ScriptEnd);
    EXPECT_EQ(con.line(25),
              " A korábbi teklor.txt fájl megmaradt teklor.txt.~1~ néven !" + std::string(21, ' '));
    EXPECT_EQ(con.beeps(), 0);
    EXPECT_EQ(read_file(dir.path / "teklor.txt.~1~"), first_run);
    const std::string second_run = read_file(report.path);
    ASSERT_GT(second_run.size(), 80u);
    EXPECT_EQ(second_run.substr(0, second_run.size() - 80),
              first_run.substr(0, second_run.size() - 80));
    EXPECT_EQ(file_lines().size(), 2u + 4u + 1u);

    // Any key takes the notice away, and the key bar ends as after P.
    ReportState third_run;
    third_run.path = report.path;
    con.press(keys::character('P')).press(keys::character('x')).press(keys::character('P'));
    EXPECT_EQ(key_bar(con, third_run, Page{5}), Nav::None);
    EXPECT_EQ(con.line(25), kKeyBarText);
    EXPECT_EQ(con.line(5), kEmptyRow);
    EXPECT_EQ(con.keys_left(), 1u);  // the last P is for the next key bar
    EXPECT_EQ(read_file(dir.path / "teklor.txt.~2~"), second_run);
}

// The numbered name is one above the highest one the directory holds;
// other names that only look alike do not count.
TEST_F(ReportTest, TheEarlierFileTakesTheNextFreeNumber) {
    struct Case {
        std::vector<const char*> present;
        const char* kept_as;
    };
    const Case cases[] = {
        {{}, "teklor.txt.~1~"},
        {{"teklor.txt.~1~"}, "teklor.txt.~2~"},
        {{"teklor.txt.~1~", "teklor.txt.~7~"}, "teklor.txt.~8~"},
        {{"teklor.txt.~~", "teklor.txt.~x~", "teklor.txt.~3", "other.txt.~5~"}, "teklor.txt.~1~"},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir.path);
        fs::create_directories(dir.path);
        for (const char* name : c.present) std::ofstream(dir.path / name) << name;
        std::ofstream(dir.path / "teklor.txt") << "earlier";
        ReportState run;
        run.path = report.path;
        Page page{5};
        const ReportCopy copy = print_screen(run, con, page);
        EXPECT_TRUE(copy.written);
        EXPECT_EQ(copy.kept_as, c.kept_as);
        EXPECT_EQ(read_file(dir.path / c.kept_as), "earlier");
        for (const char* name : c.present) EXPECT_EQ(read_file(dir.path / name), name);
    }
}

// A teklor.txt that is a symbolic link is kept as the link: what it points
// to is neither followed nor emptied.  A directory of that name is no report:
// the copy fails and the directory stays as it is.
TEST_F(ReportTest, ALinkIsKeptAsALinkAndADirectoryIsLeftAlone) {
    const fs::path target = dir.path / "elsewhere.txt";
    std::ofstream(target) << "precious";
    fs::create_symlink(target, report.path);
    Page page{5};
    ASSERT_TRUE(print_screen(report, con, page).written);
    EXPECT_EQ(read_file(target), "precious");
    EXPECT_TRUE(fs::is_symlink(dir.path / "teklor.txt.~1~"));
    EXPECT_FALSE(fs::is_symlink(report.path));
    EXPECT_EQ(file_lines().size(), 2u + 4u + 1u);

    ReportState run;
    run.path = (dir.path / "sub" / "teklor.txt").string();
    fs::create_directories(run.path);
    con.press(keys::character('P'));
    EXPECT_THROW(key_bar(con, run, Page{5}), ScriptEnd);
    EXPECT_EQ(con.beeps(), 1);
    EXPECT_NE(con.line(25).find("nem írható"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(run.path));
    EXPECT_FALSE(fs::exists(run.path + ".~1~"));
}

// Once the run has created its file, a copy that fails leaves it as it was
// and the next copy appends to it: the earlier copies stay.
TEST_F(ReportTest, AFailedCopyNeverStartsTheFileAgain) {
    con.print_at(5, 3, "first");
    con.press(keys::character('P'));
    key_bar(con, report, Page{6});
    const std::string after_first = read_file(report.path);

    // The file cannot be opened for appending: a directory stands in its
    // place while the copy is tried.
    const fs::path aside = dir.path / "aside";
    fs::rename(report.path, aside);
    fs::create_directory(report.path);
    con.print_at(5, 3, "second");
    con.press(keys::character('P'));
    EXPECT_THROW(key_bar(con, report, Page{6}), ScriptEnd);
    EXPECT_EQ(con.beeps(), 1);
    fs::remove(report.path);
    fs::rename(aside, report.path);
    EXPECT_EQ(read_file(report.path), after_first);
    EXPECT_TRUE(report.started);

    con.print_at(5, 3, "third");
    con.press(keys::character('P'));
    key_bar(con, report, Page{6});
    const auto lines = file_lines();
    ASSERT_EQ(lines.size(), 6u + 2u + 2u);
    EXPECT_EQ(lines[6].substr(1, 5), "first");
    EXPECT_EQ(lines[8].substr(1, 5), "third");
    EXPECT_EQ(report.lines, 9);
}

// A copy cut off part way (here by a file size limit, as a full disk would)
// is taken back whole: the file, the page count and the page are as before.
TEST_F(ReportTest, ACopyCutOffPartWayIsTakenBackWhole) {
    Page first{6};
    ASSERT_TRUE(print_screen(report, con, first).written);
    const std::string before = read_file(report.path);
    const int16_t lines_before = report.lines;

    struct sigaction ignore {};
    struct sigaction old {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &old);
    rlimit old_limit{};
    getrlimit(RLIMIT_FSIZE, &old_limit);
    rlimit limit = old_limit;
    limit.rlim_cur = before.size() + 100;
    setrlimit(RLIMIT_FSIZE, &limit);
    Page last{19, true};
    const bool written = print_screen(report, con, last).written;
    setrlimit(RLIMIT_FSIZE, &old_limit);
    sigaction(SIGXFSZ, &old, nullptr);

    EXPECT_FALSE(written);
    EXPECT_EQ(read_file(report.path), before);
    EXPECT_EQ(report.lines, lines_before);
    EXPECT_TRUE(last.ends_report);
    Page again{6};
    EXPECT_TRUE(print_screen(report, con, again).written);
    EXPECT_EQ(file_lines().size(), 6u + 2u + 2u);
}

TEST_F(ReportTest, PageBreaksEverySixtyLinesAndAtTheEndOfAReport) {
    for (int i = 0; i < 3; ++i) con.press(keys::character('P'));
    for (int i = 0; i < 3; ++i) key_bar(con, report, Page{23});  // 19 rows per copy
    // 57 rows: the first page takes 55 after the title box, then a form feed.
    auto lines = file_lines();
    ASSERT_EQ(lines.size(), 6u + 57u + 1u);
    EXPECT_EQ(lines[6 + 55], "\x0C");
    EXPECT_EQ(report.lines, 3);

    // The last screen of a report: rows 5 to 19, then a page break, once.
    Page last{19, true};
    ASSERT_TRUE(print_screen(report, con, last).written);
    lines = file_lines();
    ASSERT_EQ(lines.size(), 64u + 15u + 1u);
    EXPECT_EQ(lines.back(), "\x0C");
    EXPECT_EQ(last.last_row, 19);
    EXPECT_FALSE(last.ends_report);
    EXPECT_EQ(report.lines, 1);
}

TEST_F(ReportTest, AFileThatCannotBeWrittenIsReportedAndTriedAgain) {
    const std::string good = report.path;
    report.path = (dir.path / "missing" / "teklor.txt").string();
    const Page last{19, true};
    con.print_at(7, 3, "kept");
    con.press(keys::character('P'));
    EXPECT_THROW(key_bar(con, report, last), ScriptEnd);
    EXPECT_EQ(con.beeps(), 1);
    EXPECT_NE(con.line(25).find("teklor.txt"), std::string::npos);
    EXPECT_NE(con.line(7).find("kept"), std::string::npos);  // nothing else changed
    EXPECT_FALSE(report.started);
    Page failed = last;
    EXPECT_FALSE(print_screen(report, con, failed).written);
    EXPECT_TRUE(failed.ends_report);  // the page break is still to come

    // The next key takes the notice away and acts as usual; as the file was
    // never created, the next P creates it.
    report.path = good;
    con.press(keys::character('P'));
    EXPECT_EQ(key_bar(con, report, last), Nav::None);
    EXPECT_EQ(con.line(25), kKeyBarText);
    const auto lines = file_lines();
    ASSERT_EQ(lines.size(), 6u + 15u + 1u);
    EXPECT_EQ(lines[0], "\x1B@");
}

TEST_F(FrameTest, ExitQuestionWaitsForIOrNAndNRestoresTheRows) {
    for (int r = 9; r <= 14; ++r) con.print_at(r, 2, std::string(78, static_cast<char>('a' + r)));
    con.press(keys::kEsc).press(keys::kEnter).press(keys::kEsc).press(keys::kSpace);
    EXPECT_THROW(key_bar(con, report, Page{5}), ScriptEnd);
    EXPECT_EQ(con.line(10), "│" + std::string(22, 'k') + "╔═════════════════════════════════╗" +
                                std::string(21, 'k') + "│");
    EXPECT_EQ(con.line(11), "│" + std::string(22, 'l') + "║ Biztos, hogy ki akar lépni ?    ║" +
                                std::string(21, 'l') + "│");
    EXPECT_EQ(con.line(12), "│" + std::string(22, 'm') + "║                      Igen / Nem ║" +
                                std::string(21, 'm') + "│");
    EXPECT_EQ(con.cell(11, 30).fg, colour::kBrightWhite);
    EXPECT_EQ(con.cell(11, 30).bg, colour::kRed);
    EXPECT_EQ(con.cell(12, 47).ch, 'I');
    EXPECT_EQ(con.cell(12, 47).fg, colour::kBlue);
    EXPECT_EQ(con.cell(12, 47).bg, colour::kLightGrey);
    EXPECT_EQ(con.cell(12, 54).ch, 'N');
    EXPECT_EQ(con.cell(12, 54).bg, colour::kLightGrey);
    EXPECT_EQ(con.cell(12, 48).bg, colour::kRed);

    con.press(keys::character('n')).press(keys::kEnter);
    EXPECT_EQ(key_bar(con, report, Page{5}), Nav::Enter);
}

TEST_F(FrameTest, ExitQuestionAnswerNRestoresCharactersInNormalColours) {
    for (int r = 10; r <= 13; ++r) con.print_at(r, 2, std::string(78, 'z'));
    int16_t answer = -1;
    con.press(keys::character('N'));
    confirm_exit(con, answer);
    EXPECT_EQ(answer, 0);
    for (int r = 10; r <= 13; ++r) {
        EXPECT_EQ(con.line(r), "│" + std::string(78, 'z') + "│") << r;
        EXPECT_EQ(con.cell(r, 30).bg, colour::kBlue);
    }
    EXPECT_EQ(con.cell(12, 47).fg, colour::kBrightWhite);
}

TEST_F(FrameTest, ExitConfirmedShowsTheFarewell) {
    con.press(keys::kEsc).press(keys::character('i'));
    EXPECT_THROW(key_bar(con, report, Page{5}), ProgramExit);
    const auto text_at = [&](int row, std::string_view utf8) {
        return con.row_bytes(row).substr(9, cp(utf8).size()) == cp(utf8);
    };
    EXPECT_TRUE(text_at(3, "Reméljük sikerrel használta programunkat."));
    EXPECT_TRUE(text_at(5, "Ne felejtse el munkáját ( TEKLOR.TXT)"));
    EXPECT_TRUE(text_at(6, "kinyomtatni, vagy átnevezni."));
    EXPECT_NE(con.line(10).find("Készítették"), std::string::npos);
    EXPECT_EQ(con.cell(3, 10).bg, colour::kBlue);
    EXPECT_EQ(con.cell(3, 10).fg, colour::kBrightWhite);
    EXPECT_EQ(con.line(1), std::string(80, ' '));
}

}  // namespace
}  // namespace teklor
