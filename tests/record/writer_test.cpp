// The records as the command line writes them, straight from the
// property descriptions as each value is read (write_check_record,
// write_size_record, write_bad_line_record), against the library's tree of
// the same record dumped in its layout (write_json), byte for byte, on one
// line and indented; the tree written by the straight text writer
// (append_json) too; and the CSV rows read straight against those taken
// from the tree.  Over the checks of 20,000 drives drawn as the
// engine's equivalence test draws them (every stop and every end of the
// heat balance among them), the sizings of random searches as a list, with
// a solution chosen and with every solution rated, and lines that hold no
// drive.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "rating/rating.h"
#include "record/json.h"
#include "record/json_text.h"
#include "record/outcome.h"
#include "record/output_shape.h"
#include "record/properties.h"
#include "record/record.h"
#include "screens/sizing_screens.h"
#include "search/search.h"
#include "support/default_drive.h"
#include "support/json_tree.h"
#include "support/random_drives.h"

namespace teklor::cli {
namespace {

template <class Write>
void expect_same_text(const Json& record, const Write& write, const std::string& what) {
    for (const bool one_line : {true, false}) {
        const std::string layout = one_line ? ", one line" : ", indented";
        std::ostringstream library;
        write_json(library, record, one_line);
        std::string tree;
        append_json(tree, record, one_line);
        ASSERT_EQ(tree, library.str()) << what << layout;
        std::string straight;
        JsonText w(straight, one_line);
        write(w);
        ASSERT_EQ(straight, library.str()) << what << layout << ", written straight";
    }
}

// The CSV rows read straight from the record's source against those taken
// from its tree.
void expect_same_rows(const CsvTable& table, const Json& record, const Source& s,
                      const std::string& what) {
    ASSERT_EQ(table.rows_from(s), table.rows(record)) << what << ", CSV";
}

void expect_same_check(const CheckOutcome& o, const std::string& what) {
    const Json record = check_record(o);
    expect_same_text(
        record, [&](JsonText& w) { write_check_record(w, o); }, what);
    static const CsvTable table(check_shape());
    expect_same_rows(table, record, check_source(o), what);
}

void expect_same_size(const SizeOutcome& o, const std::string& what) {
    const Json record = size_record(o);
    expect_same_text(
        record, [&](JsonText& w) { write_size_record(w, o); }, what);
    // A row per solution listed, and per solution chosen.
    static const CsvTable solutions(size_shape(), "solutions");
    static const CsvTable chosen(size_shape(), "chosen");
    expect_same_rows(solutions, record, size_source(o), what + ", solutions");
    expect_same_rows(chosen, record, size_source(o), what + ", chosen");
}

// A drive checked as the check command checks it.
CheckOutcome checked(const Design& drive, int line) {
    CheckOutcome o;
    o.design = drive;
    o.line = line;
    o.stop = check_stop(o.design);
    if (o.stop == CheckStop::Ratio) {
        calc_chord(o.design);
        calc_shown_values(o.design);
    } else if (o.stop == CheckStop::None) {
        rate_drive(o.design);
        o.rated = o.design.thermal_valid ? Rated::All : Rated::Thermal;
    }
    return o;
}

TEST(RecordWriter, ChecksOfTwentyThousandDrives) {
    test::Draw r(20261225);
    Design d = test::default_drive();
    for (int k = 0; k < 20000; ++k) {
        if (r.chance(0.01)) test::draw_operating_data(r, d);
        test::draw_gear_data(r, d);
        const CheckOutcome o = checked(d, k % 2 == 0 ? 0 : k);
        expect_same_check(o, "drive " + std::to_string(k));
        if (HasFatalFailure()) return;
        // The oil temperature carries over, as from one drive to the next.
        d.theta_oil = o.design.theta_oil;
        d.theta_oil_prev = o.design.theta_oil_prev;
    }
}

TEST(RecordWriter, SizingsOfRandomSearches) {
    test::Draw r(30);
    int with_solutions = 0;
    for (int k = 0; k < 40; ++k) {
        SizeOutcome list;
        list.design = test::default_drive();
        // The default sizing first (its twelve solutions), then random ones.
        if (k == 0) {
            test::set_default_limits(list.design);
        } else {
            test::draw_operating_data(r, list.design);
            test::draw_limits(r, list.design);
        }
        list.line = k % 2 == 0 ? 0 : k;
        list.why = k % 3 == 0;
        const InputFault fault = find_input_fault(list.design);
        if (fault == InputFault::OperatingData || fault == InputFault::Materials) {
            list.stop =
                fault == InputFault::Materials ? CheckStop::Materials : CheckStop::OperatingData;
            expect_same_size(list, "stopped sizing " + std::to_string(k));
            continue;
        }
        search_standard_series(list.design);
        list.solutions = static_cast<int>(list.design.sol_count);
        // Listed in the table's order, or the other way round.
        for (int s = 1; s <= list.solutions; ++s) list.order.push_back(s);
        if (k % 2 == 1) std::reverse(list.order.begin(), list.order.end());
        const std::string what = "sizing " + std::to_string(k);
        expect_same_size(list, what);
        if (list.solutions == 0) continue;
        ++with_solutions;
        SizeOutcome chosen = list;
        chosen.chosen = 1;
        chosen.design.sol_chosen = 1;
        load_solution(chosen.design, 1);
        rate_drive(chosen.design);
        expect_same_size(chosen, what + ", the first solution chosen");
        SizeOutcome every = list;
        every.every = true;
        for (int s = 1; s <= list.solutions; ++s) {
            Design& c = every.rated.emplace_back(list.design);
            c.sol_chosen = static_cast<float>(s);
            load_solution(c, static_cast<int16_t>(s));
            rate_drive(c);
        }
        expect_same_size(every, what + ", every solution");
        if (HasFatalFailure()) return;
    }
    std::cout << "sizings with solutions: " << with_solutions << '\n';
    EXPECT_GT(with_solutions, 0);
}

// A line that holds no drive: its number, code and message, which the run
// has escaped already, UTF-8 with quotes, backslashes and control bytes
// left to the JSON's own escapes.
TEST(RecordWriter, BadLines) {
    const BadLine lines[] = {
        {1, Code::UnknownInput, "ismeretlen bemenet: bogus"},
        {7, Code::NotANumber, "P1: nem szám: 'abc'"},
        {12, Code::NotAnAssignment, "a \"quoted\" \\ and a tab\there"},
        {123456789012, Code::LineTooLong, ""},
    };
    for (const Task task : {Task::Check, Task::Size}) {
        for (const BadLine& b : lines) {
            expect_same_text(
                bad_line_record(b, task), [&](JsonText& w) { write_bad_line_record(w, b, task); },
                "line " + std::to_string(b.line));
        }
    }
}

}  // namespace
}  // namespace teklor::cli
