#include "frame/frame.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "console/codepage.h"
#include "console/texts.h"
#include "frame/report_format.h"
#include "frame/title_box.h"
#include "support/case_name.h"
#include "support/scripted_console.h"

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
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name) c = c == '/' ? '_' : c;  // a parameterised test's name
        path = fs::temp_directory_path() /
               ("teklor-frame-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + name);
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
    close_report(report);  // the run ends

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
    close_report(next_run);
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
        // Numbers of any length, leading zeros read as such.
        {{"teklor.txt.~1000000000~"}, "teklor.txt.~1000000001~"},
        {{"teklor.txt.~0099~", "teklor.txt.~7~"}, "teklor.txt.~100~"},
        {{"teklor.txt.~99999999999999999999~"}, "teklor.txt.~100000000000000000000~"},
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
// to is neither followed nor emptied.
TEST_F(ReportTest, ALinkIsKeptAsALink) {
    const fs::path target = dir.path / "elsewhere.txt";
    std::ofstream(target) << "precious";
    fs::create_symlink(target, report.path);
    Page page{5};
    ASSERT_TRUE(print_screen(report, con, page).written);
    EXPECT_EQ(read_file(target), "precious");
    EXPECT_TRUE(fs::is_symlink(dir.path / "teklor.txt.~1~"));
    EXPECT_FALSE(fs::is_symlink(report.path));
    EXPECT_EQ(file_lines().size(), 2u + 4u + 1u);
}

// Runs f with files limited to size bytes, so that a write past it fails
// part way, as on a full disk.
template <class F>
void with_file_size_limit(size_t size, F f) {
    struct sigaction ignore {};
    struct sigaction old {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &old);
    rlimit old_limit{};
    getrlimit(RLIMIT_FSIZE, &old_limit);
    rlimit limit = old_limit;
    limit.rlim_cur = size;
    setrlimit(RLIMIT_FSIZE, &limit);
    f();
    setrlimit(RLIMIT_FSIZE, &old_limit);
    sigaction(SIGXFSZ, &old, nullptr);
}

// A copy cut off part way (here by a file size limit, as a full disk would)
// is taken back whole: the file, the page count and the page are as before.
TEST_F(ReportTest, ACopyCutOffPartWayIsTakenBackWhole) {
    Page first{6};
    ASSERT_TRUE(print_screen(report, con, first).written);
    const std::string before = read_file(report.path);
    const int16_t lines_before = report.lines;

    Page last{19, true};
    bool written = true;
    with_file_size_limit(before.size() + 100,
                         [&] { written = print_screen(report, con, last).written; });

    EXPECT_FALSE(written);
    EXPECT_EQ(read_file(report.path), before);
    EXPECT_EQ(report.lines, lines_before);
    EXPECT_TRUE(last.ends_report);
    Page again{6};
    EXPECT_TRUE(print_screen(report, con, again).written);
    EXPECT_EQ(file_lines().size(), 6u + 2u + 2u);
}

// The append-only flag on a file (a root's chattr +a) while it lives: the
// file takes writes but cannot be cut back.
class AppendOnly {
  public:
    explicit AppendOnly(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY)) {
        set_ = fd_ >= 0 && flags(FS_APPEND_FL);
    }
    AppendOnly(const AppendOnly&) = delete;
    AppendOnly& operator=(const AppendOnly&) = delete;
    ~AppendOnly() {
        if (set_) flags(0);
        if (fd_ >= 0) ::close(fd_);
    }
    bool set() const { return set_; }

  private:
    bool flags(int f) const {
        int now = 0;
        if (ioctl(fd_, FS_IOC_GETFLAGS, &now) != 0) return false;
        now = (now & ~FS_APPEND_FL) | f;
        return ioctl(fd_, FS_IOC_SETFLAGS, &now) == 0;
    }
    int fd_;
    bool set_ = false;
};

// When what got in of a failed copy cannot be taken out again, row 25 says
// that part of the screen stayed in the file rather than that none did.
TEST_F(ReportTest, ACopyThatCannotBeTakenBackIsSaidSo) {
    Page first{6};
    ASSERT_TRUE(print_screen(report, con, first).written);
    const std::string before = read_file(report.path);
    const AppendOnly append_only(report.path);
    if (!append_only.set())
        GTEST_SKIP() << "no append-only flag here (it needs root and a file system that has it)";

    con.press(keys::character('P'));
    with_file_size_limit(before.size() + 100, [&] {
        EXPECT_THROW(key_bar(con, report, Page{19, true}), ScriptEnd);
    });
    EXPECT_EQ(con.beeps(), 1);
    EXPECT_EQ(con.line(25), " A teklor.txt fájl nem írható, a képernyő egy része benne maradt !" +
                                std::string(14, ' '));
    const std::string after = read_file(report.path);
    EXPECT_EQ(after.size(), before.size() + 100);
    EXPECT_EQ(after.substr(0, before.size()), before);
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

// What P writes the reader takes back: the title box, every row copied in
// order (accented letters back in UTF-8), a page break as an empty line.
TEST_F(ReportTest, TheReaderTakesBackWhatTheCopiesWrote) {
    con.print_at(5, 2, cp("Áttétel ő ű"));
    Page screen{23};
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(print_screen(report, con, screen).written);
    Page last{19, true};
    ASSERT_TRUE(print_screen(report, con, last).written);

    std::ifstream in(report.path, std::ios::binary);
    std::vector<std::string> lines;
    ASSERT_EQ(report_format::read_report(in, lines), std::nullopt);
    // 4 title lines, 55 rows, a break, 2 rows, 15 rows, the closing break.
    ASSERT_EQ(lines.size(), 4u + 57u + 1u + 15u + 1u);
    EXPECT_EQ(lines[0], cp_to_utf8(title_lines().top));
    EXPECT_EQ(lines[4], cp_to_utf8(con.row_bytes(5).substr(1, 78)));
    EXPECT_EQ(lines[4].rfind("Áttétel ő ű", 0), 0u);
    EXPECT_EQ(lines[4 + 55], "");
    EXPECT_EQ(lines[4 + 56], lines[4 + 18]);  // the third copy goes on after the break
    EXPECT_EQ(lines.back(), "");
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
    con.press(keys::character('N'));
    EXPECT_FALSE(confirm_exit(con));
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

// The English frame keeps every line where the Hungarian has it: the title
// box's cells, the key bar's gaps, the exit question's box; its answers are
// chosen by their own first letters.
class EnglishFrameTest : public FrameTest {
  protected:
    void SetUp() override {
        set_language(Lang::en);
        FrameTest::SetUp();
    }
    void TearDown() override { set_language(Lang::hu); }
};

TEST_F(EnglishFrameTest, TitleKeyBarAndExitQuestionInTheSameLayout) {
    for (int r = 9; r <= 14; ++r) con.print_at(r, 2, std::string(78, '.'));
    con.press(keys::kEsc).press(keys::character('i')).press(keys::character('n'));
    con.press(keys::kEsc);
    EXPECT_THROW(key_bar(con, report, Page{5}), ScriptEnd);
    const char* const want[] = {
        "┌───────────────────────────┬────────────────────────────────────────────┬─────┐",
        "│ Drive Eng. Workshop       │                T E K L O R                 │1991.│",
        "│ Budapest                  │                                            │2026.│",
        "├───────────────────────────┴────────────────────────────────────────────┴─────┤",
    };
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(con.line(r), want[r - 1]) << r;
    EXPECT_EQ(con.line(10), "│" + std::string(22, '.') + "╔═════════════════════════════════╗" +
                                std::string(21, '.') + "│");
    EXPECT_EQ(con.line(11), "│" + std::string(22, '.') + "║ Do you really want to quit ?    ║" +
                                std::string(21, '.') + "│");
    EXPECT_EQ(con.line(12), "│" + std::string(22, '.') + "║                        Yes / No ║" +
                                std::string(21, '.') + "│");
    EXPECT_EQ(con.cell(12, 49).ch, 'Y');
    EXPECT_EQ(con.cell(12, 49).bg, colour::kLightGrey);
    EXPECT_EQ(con.cell(12, 55).ch, 'N');
    EXPECT_EQ(con.cell(12, 55).bg, colour::kLightGrey);
    EXPECT_EQ(con.line(24), kKeyBarTop);
    EXPECT_EQ(con.line(25),
              "│ Enter:next   │ Space:Correct │ Esc:Quit    │ Home:Start again  │ P:Print     │");

    // I answers nothing in English; Y leaves.
    con.press(keys::character('y'));
    EXPECT_TRUE(confirm_exit(con));
    EXPECT_THROW(farewell(con), ProgramExit);
    EXPECT_EQ(con.row_bytes(3).substr(9, 47), "We hope you have used our program successfully.");
}

// ---- What stands at the name, and what happens to it between copies ------
//
// Each case runs copies of one-row screens (the row holds a mark such as
// "A1": run A's first copy) from one or more runs in a directory of their
// own, and changes the directory between them as a user or another program
// might.  It checks what row 25 said after each copy, that the directory
// holds exactly the files expected (so nothing else was touched and nothing
// written was lost), and that the file outside, which links point to, was
// never written.

class ReportFaults;

struct FaultCase {
    const char* name;
    std::function<void(ReportFaults&)> script;
    // The run's directory afterwards: each name with what it holds, a
    // report as "report:" and the marks of its copies.
    std::map<std::string, std::string> files;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class ReportFaults : public ::testing::TestWithParam<FaultCase> {
  public:
    fs::path run_dir() const { return dir.path / "run"; }
    fs::path victim() const { return dir.path / "outside" / "victim.txt"; }
    const char* victim_link() const { return "../outside/victim.txt"; }
    fs::path at(const char* name) const { return run_dir() / name; }

    // One copy of run (0, 1, 2: A, B, C) with mark on its row; notice is
    // what row 25 must say afterwards (empty: the key bar's own text).
    void copy(int run, const char* mark, const std::string& notice) {
        ScriptedConsole con;
        draw_title(con);
        draw_work_frame(con);
        con.print_at(5, 2, mark);
        con.press(keys::character('P'));
        std::string shown;
        try {
            key_bar(con, runs[run], Page{5});
        } catch (const ScriptEnd&) {  // a notice waits for a key
            shown = con.line(25);
            shown.erase(shown.find_last_not_of(' ') + 1);
        }
        EXPECT_EQ(shown, notice) << "after " << mark;
    }
    void end_run(int run) { close_report(runs[run]); }

    // A small file system of its own at the run's directory; false where
    // the machine allows none (mounting needs root).
    bool mount_small_fs(const char* size) {
        if (geteuid() != 0) return false;
        const std::string options = std::string("size=") + size;
        mounted = ::mount("tmpfs", run_dir().c_str(), "tmpfs", 0, options.c_str()) == 0;
        return mounted;
    }
    // The run's directory made read-only, with what it holds now; false
    // where the machine cannot.
    bool make_read_only() {
        if (geteuid() != 0) {
            read_only = ::chmod(run_dir().c_str(), 0555) == 0;
            return read_only;
        }
        return mounted &&
               ::mount(nullptr, run_dir().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

  protected:
    void SetUp() override {
        fs::create_directories(run_dir());
        fs::create_directories(victim().parent_path());
        std::ofstream(victim()) << "precious";
        for (ReportState& r : runs) r.path = (run_dir() / "teklor.txt").string();
    }
    void TearDown() override {
        for (ReportState& r : runs) close_report(r);
        if (read_only) ::chmod(run_dir().c_str(), 0755);
        if (mounted) ::umount2(run_dir().c_str(), MNT_DETACH);
    }

    TempDir dir;
    ReportState runs[3];
    bool mounted = false;
    bool read_only = false;
};

// A report file as its marks; any other file as its bytes, a directory, a
// pipe and a link by their kind.
std::string describe(const fs::path& p) {
    const fs::file_status st = fs::symlink_status(p);
    if (fs::is_symlink(st)) return "link " + fs::read_symlink(p).string();
    if (fs::is_directory(st)) return "directory";
    if (fs::is_fifo(st)) return "pipe";
    const std::string bytes = read_file(p);
    const TitleLines& t = title_lines();
    const std::string start =
        "\x1B@\r\n\x1B"
        "6\r\n" +
        t.top + "\r\n" + t.line1 + "\r\n" + t.line2 + "\r\n" + t.bottom + "\r\n";
    if (bytes.compare(0, start.size(), start) != 0) return bytes;
    std::string marks = "report:";
    for (std::string line : crlf_lines(bytes.substr(start.size()))) {
        if (line.size() != 78) return bytes;
        line.erase(line.find_last_not_of(' ') + 1);
        marks += (marks.back() == ':' ? "" : ",") + line;
    }
    return marks;
}

TEST_P(ReportFaults, NothingElseTouchedNothingLostAndTheScreenSays) {
    GetParam().script(*this);
    if (IsSkipped()) return;
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(run_dir())) {
        files[e.path().filename().string()] = describe(e.path());
    }
    EXPECT_EQ(files, GetParam().files);
    EXPECT_EQ(read_file(victim()), "precious");
}

const std::string kKept1 = " A korábbi teklor.txt fájl megmaradt teklor.txt.~1~ néven !";
const std::string kNotWritten = " A teklor.txt fájl nem írható, a képernyő nem került bele !";
// The longest name a numbered copy can have here: the next one is too long.
const std::string kLastBackup = "teklor.txt.~" + std::string(242, '9') + "~";

const FaultCase kFaultCases[] = {
    {"link_before_the_first_copy",
     [](ReportFaults& f) {
         fs::create_symlink(f.victim_link(), f.at("teklor.txt"));
         f.copy(0, "A1", kKept1);
         f.copy(0, "A2", "");
     },
     {{"teklor.txt", "report:A1,A2"}, {"teklor.txt.~1~", "link ../outside/victim.txt"}}},
    {"link_swapped_in_after_the_first_copy",
     [](ReportFaults& f) {
         f.copy(0, "A1", "");
         fs::rename(f.at("teklor.txt"), f.at("first.txt"));
         fs::create_symlink(f.victim_link(), f.at("teklor.txt"));
         f.copy(0, "A2",
                " A teklor.txt helyén más állt, neve teklor.txt.~1~ lett; új jelentés indult !");
         f.copy(0, "A3", "");
     },
     {{"first.txt", "report:A1"},
      {"teklor.txt", "report:A2,A3"},
      {"teklor.txt.~1~", "link ../outside/victim.txt"}}},
    {"file_swapped_in_after_the_first_copy",
     [](ReportFaults& f) {
         f.copy(0, "A1", "");
         fs::rename(f.at("teklor.txt"), f.at("first.txt"));
         std::ofstream(f.at("teklor.txt")) << "someone else's";
         f.copy(0, "A2",
                " A teklor.txt helyén más állt, neve teklor.txt.~1~ lett; új jelentés indult !");
     },
     {{"first.txt", "report:A1"},
      {"teklor.txt", "report:A2"},
      {"teklor.txt.~1~", "someone else's"}}},
    {"deleted_after_the_first_copy",
     [](ReportFaults& f) {
         f.copy(0, "A1", "");
         fs::remove(f.at("teklor.txt"));
         f.copy(0, "A2", " A teklor.txt fájl eltűnt, új jelentés indult benne !");
         f.copy(0, "A3", "");
     },
     {{"teklor.txt", "report:A2,A3"}}},
    {"a_directory_at_the_name",
     [](ReportFaults& f) {
         fs::create_directory(f.at("teklor.txt"));
         f.copy(0, "A1", " A teklor.txt nem jelentésfájl, ez a futás a teklor2.txt fájlba ír !");
         f.copy(0, "A2", "");
     },
     {{"teklor.txt", "directory"}, {"teklor2.txt", "report:A1,A2"}}},
    {"a_directory_swapped_in_after_the_first_copy",
     [](ReportFaults& f) {
         f.copy(0, "A1", "");
         fs::rename(f.at("teklor.txt"), f.at("first.txt"));
         fs::create_directory(f.at("teklor.txt"));
         f.copy(0, "A2", " A teklor.txt nem jelentésfájl, ez a futás a teklor2.txt fájlba ír !");
     },
     {{"first.txt", "report:A1"}, {"teklor.txt", "directory"}, {"teklor2.txt", "report:A2"}}},
    {"a_pipe_at_the_name",  // opening it would wait for a reader for ever
     [](ReportFaults& f) {
         ASSERT_EQ(::mkfifo(f.at("teklor.txt").c_str(), 0644), 0);
         f.copy(0, "A1", " A teklor.txt nem jelentésfájl, ez a futás a teklor2.txt fájlba ír !");
     },
     {{"teklor.txt", "pipe"}, {"teklor2.txt", "report:A1"}}},
    {"two_runs_in_one_directory",
     [](ReportFaults& f) {
         std::ofstream(f.at("teklor.txt")) << "earlier";
         f.copy(0, "A1", kKept1);
         // B's first copy: teklor.txt is A's live report.
         f.copy(1, "B1", " A teklor.txt egy másik futásé, ez a futás a teklor2.txt fájlba ír !");
         f.copy(0, "A2", "");
         f.copy(1, "B2", "");
         // Once A has ended, its report is an earlier one to the next run;
         // B's, still live, is left alone.
         f.end_run(0);
         f.copy(2, "C1", " A korábbi teklor.txt fájl megmaradt teklor.txt.~2~ néven !");
         f.copy(1, "B3", "");
     },
     {{"teklor.txt", "report:C1"},
      {"teklor.txt.~1~", "earlier"},
      {"teklor.txt.~2~", "report:A1,A2"},
      {"teklor2.txt", "report:B1,B2,B3"}}},
    {"backup_numbers_past_nine_digits",
     [](ReportFaults& f) {
         std::ofstream(f.at("teklor.txt")) << "earlier";
         std::ofstream(f.at("teklor.txt.~1000000000~")) << "old";
         f.copy(0, "A1", " A korábbi teklor.txt fájl megmaradt teklor.txt.~1000000001~ néven !");
     },
     {{"teklor.txt", "report:A1"},
      {"teklor.txt.~1000000000~", "old"},
      {"teklor.txt.~1000000001~", "earlier"}}},
    {"no_name_left_for_another_backup",
     [](ReportFaults& f) {
         std::ofstream(f.at("teklor.txt")) << "earlier";
         std::ofstream(f.at(kLastBackup.c_str())) << "old";
         f.copy(0, "A1",
                " A korábbi teklor.txt nem nevezhető át, ez a futás a teklor2.txt fájlba ír !");
         f.copy(0, "A2", "");
     },
     {{"teklor.txt", "earlier"}, {kLastBackup, "old"}, {"teklor2.txt", "report:A1,A2"}}},
    {"read_only_directory",
     [](ReportFaults& f) {
         if (geteuid() == 0 && !f.mount_small_fs("64k")) GTEST_SKIP() << "cannot mount here";
         std::ofstream(f.at("teklor.txt")) << "earlier";
         if (!f.make_read_only()) GTEST_SKIP() << "cannot make a directory read-only here";
         if (::access(f.run_dir().c_str(), W_OK) == 0) GTEST_SKIP() << "writes pass anyway";
         f.copy(0, "A1", kNotWritten);
         f.copy(0, "A2", kNotWritten);
     },
     {{"teklor.txt", "earlier"}}},
    {"full_file_system",
     [](ReportFaults& f) {
         if (!f.mount_small_fs("16k")) GTEST_SKIP() << "needs root to mount a small file system";
         std::ofstream(f.at("teklor.txt")) << "earlier";
         {
             std::ofstream fill(f.at("filler"), std::ios::binary);
             const std::string block(4096, 'x');
             for (int i = 0; i < 16 && fill; ++i) fill << block << std::flush;
         }
         // The earlier file is kept and the new one made, but not even the
         // title box fits: both are taken back.
         f.copy(0, "A1", kNotWritten);
         EXPECT_EQ(read_file(f.at("teklor.txt")), "earlier");
         fs::remove(f.at("filler"));
         f.copy(0, "A2", kKept1);
     },
     {{"teklor.txt", "report:A2"}, {"teklor.txt.~1~", "earlier"}}},
};

INSTANTIATE_TEST_SUITE_P(Report, ReportFaults, ::testing::ValuesIn(kFaultCases), test::CaseName{});

// Runs in processes of their own, as runs of the program are, all making
// their first copy at the same moment in a directory that holds an earlier
// report, then each a second one while all of them still live: one takes
// teklor.txt (after keeping the earlier file), every other one a name of
// its own, none fails, and each file holds both copies of one run.
TEST(ReportRuns, RunsStartingAtOnceEachGetAReportOfTheirOwn) {
    TempDir dir;
    const std::string path = (dir.path / "teklor.txt").string();
    std::ofstream(path) << "earlier";
    constexpr int kRuns = 6;
    int start[2], ready[2], hold[2];
    ASSERT_EQ(::pipe(start), 0);
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(hold), 0);
    std::vector<pid_t> runs;
    for (int i = 0; i < kRuns; ++i) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(start[1]);
            ::close(hold[1]);
            char c;
            (void)::read(start[0], &c, 1);  // until the test lets all go at once
            ReportState rs;
            rs.path = path;
            ScriptedConsole con;
            draw_title(con);
            draw_work_frame(con);
            con.print_at(5, 2, "R" + std::to_string(i));
            Page first{5};
            bool ok = print_screen(rs, con, first).written;
            (void)::write(ready[1], "r", 1);
            (void)::read(hold[0], &c, 1);  // until every run has its report
            Page second{5};
            ok = print_screen(rs, con, second).written && ok;
            ::_exit(ok ? 0 : 1);
        }
        runs.push_back(pid);
    }
    ::close(start[0]);
    ::close(start[1]);
    for (int i = 0; i < kRuns; ++i) {
        char c;
        ASSERT_EQ(::read(ready[0], &c, 1), 1);
    }
    ::close(hold[1]);
    for (pid_t pid : runs) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (int fd : {ready[0], ready[1], hold[0], start[0]}) ::close(fd);

    std::map<std::string, std::string> files;
    std::map<std::string, int> runs_seen;
    for (const auto& e : fs::directory_iterator(dir.path)) {
        const std::string name = e.path().filename().string();
        const std::string bytes = read_file(e.path());
        if (name == "teklor.txt.~1~") {
            EXPECT_EQ(bytes, "earlier");
            continue;
        }
        const std::vector<std::string> lines = crlf_lines(bytes);
        ASSERT_EQ(lines.size(), 8u) << name;
        const std::string mark = lines[6].substr(0, lines[6].find(' '));
        EXPECT_EQ(lines[7], lines[6]) << name;  // both copies of one run
        ++runs_seen[mark];
        files[name] = mark;
    }
    EXPECT_EQ(files.size(), static_cast<size_t>(kRuns));
    EXPECT_TRUE(files.count("teklor.txt"));
    for (int n = 2; n <= kRuns; ++n)
        EXPECT_TRUE(files.count("teklor" + std::to_string(n) + ".txt"));
    for (int i = 0; i < kRuns; ++i) EXPECT_EQ(runs_seen["R" + std::to_string(i)], 1) << i;
}

}  // namespace
}  // namespace teklor
