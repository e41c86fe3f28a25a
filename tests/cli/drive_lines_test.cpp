#include "cli/drive_lines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "record/csv.h"

// The pieces of a run over many drives: the lines read from standard
// input, the exit status over all drives, and the quoting of CSV fields.
namespace teklor::cli {
namespace {

using Words = std::vector<std::string>;

TEST(DriveLinesTest, WordsSplitAtBlanksTabsAndACarriageReturn) {
    EXPECT_EQ(words_of("P1=3 n1=24   a=125"), (Words{"P1=3", "n1=24", "a=125"}));
    EXPECT_EQ(words_of("\tP1=3\t\tz1=2 \r"), (Words{"P1=3", "z1=2"}));
    EXPECT_EQ(words_of("  \t \r"), Words{});
    EXPECT_EQ(words_of(""), Words{});
}

TEST(DriveLinesTest, BlankAndCommentLinesAreSkippedButCounted) {
    std::istringstream in(
        "# ratio sweep\n"
        "i_nom=10 z2=20\n"
        "\n"
        "   \t\n"
        "  #i_nom=12 z2=24\n"
        "i_nom=14 z2=28 # no comment after a drive\r\n"
        "i_nom=16");  // the last line without its line feed
    DriveLines lines(in);
    std::vector<DriveLine> got;
    for (DriveLine l; lines.next(l);) got.push_back(l);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].number, 2);
    EXPECT_EQ(got[0].words, (Words{"i_nom=10", "z2=20"}));
    EXPECT_EQ(got[1].number, 6);
    // A `#` after a drive is a word of it: the drive's reading refuses it.
    EXPECT_EQ(got[1].words,
              (Words{"i_nom=14", "z2=28", "#", "no", "comment", "after", "a", "drive"}));
    EXPECT_EQ(got[2].number, 7);
    EXPECT_EQ(got[2].words, Words{"i_nom=16"});
}

// A line beyond the limit comes as too long, with its first bytes, as soon
// as the limit is passed; the lines after it are read as ever.  A
// byte-order mark opens the first line only at the very start.
TEST(DriveLinesTest, ALineTooLongIsGivenShortAndTheRestGoesOn) {
    const std::string long_line(kLineLimit + 1, 'x');
    const std::string at_limit = "P1=3" + std::string(kLineLimit - 5, ' ');  // and a CR
    std::istringstream in("\xEF\xBB\xBFP1=2\n" + long_line + "\n" + at_limit + "\r\n\n" +
                          long_line + long_line + "\nz2=41\n\xEF\xBB\xBFP1=5");
    DriveLines lines(in);
    std::vector<DriveLine> got;
    for (DriveLine l; lines.next(l);) got.push_back(l);
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[0].words, Words{"P1=2"});
    EXPECT_TRUE(got[1].too_long);
    EXPECT_EQ(got[1].number, 2);
    EXPECT_EQ(got[1].start, std::string(40, 'x'));
    EXPECT_TRUE(got[1].words.empty());
    EXPECT_FALSE(got[2].too_long);
    EXPECT_EQ(got[2].words, Words{"P1=3"});
    EXPECT_TRUE(got[3].too_long);
    EXPECT_EQ(got[3].number, 5);
    EXPECT_EQ(got[4].number, 6);
    EXPECT_EQ(got[4].words, Words{"z2=41"});
    EXPECT_EQ(got[5].words, Words{"\xEF\xBB\xBFP1=5"});
}

TEST(DriveLinesTest, EmptyInputHasNoDrive) {
    std::istringstream in("");
    DriveLines lines(in);
    DriveLine l;
    EXPECT_FALSE(lines.next(l));
}

TEST(RunStatusTest, ABadLineOutweighsAFailureWhichOutweighsAPass) {
    struct Case {
        std::vector<int> statuses;
        int want;
    };
    const Case cases[] = {
        {{}, 0}, {{0, 0}, 0}, {{0, 1, 0}, 1}, {{1, 2, 0}, 2}, {{2, 1}, 2}, {{0, 0, 2}, 2},
    };
    for (const Case& c : cases) {
        RunStatus s;
        for (int k : c.statuses) s.add(k);
        EXPECT_EQ(s.status(), c.want) << ::testing::PrintToString(c.statuses);
    }
}

TEST(CsvTest, FieldsAreQuotedOnlyWhenTheyMustBe) {
    struct Case {
        std::string text, want;
    };
    const Case cases[] = {
        {"", ""},
        {"1.25", "1.25"},
        {"ZI evolvens", "ZI evolvens"},  // blanks belong to the field
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"\"", "\"\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
        {"Acél, edzett", "\"Acél, edzett\""},
    };
    for (const Case& c : cases) EXPECT_EQ(csv_field(c.text), c.want) << c.text;
}

TEST(CsvTest, RowJoinsQuotedFieldsWithCommas) {
    std::ostringstream out;
    const std::vector<std::string> fields{"line", "", "x,y", "3"};
    write_csv_row(out, fields);
    EXPECT_EQ(out.str(), "line,,\"x,y\",3\n");
}

}  // namespace
}  // namespace teklor::cli
