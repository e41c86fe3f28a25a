#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "console/codepage.h"
#include "console/number_form.h"
#include "console/texts.h"
#include "fields/fields.h"
#include "frame/frame.h"
#include "frame/names.h"
#include "frame/work_line.h"
#include "model/arith.h"
#include "rating/safety_factors.h"
#include "screens/sizing_screens.h"

namespace teklor {

using rating_arith::ext;

namespace {

constexpr int16_t kPageRows = 12;
constexpr int16_t kTableSize = kSolutionTableSize;
constexpr int16_t kColumn = 3;
constexpr int16_t kNumberWidth = 4;

// The list from its first page; a full page that more rows follow waits for
// a key under the count of rows still to come.  Each row shows the gear
// data loaded into a copy of the record.  Returns the row under the last.
int16_t list_solutions(const Design& d, Console& con, int16_t total) {
    Design shown = d;
    int16_t row = solution_list_header(d, con);
    for (int16_t k = 1; k <= total; ++k) {
        load_solution(shown, k);
        row = solution_row(shown, con, row, k);
        if (k % kPageRows == 0 && k < total) {
            const std::string hint =
                fill(tx_utf8(total - k == 1 ? Text::solutions_more_one : Text::solutions_more),
                     {general_form(static_cast<float>(total - k))});
            HintLine line(hint);
            line.show(con);
            con.read_key();
            line.hide(con);
            row = solution_list_header(d, con);
        }
    }
    return row;
}

// The number of a solution, 0 to list again.  The field refuses numbers
// outside the table, but Esc lets any number through: such a number is
// refused here the same way, with a beep and the field opened again (its
// cursor mark covers the four columns the number took).
int16_t ask_number(const Design& d, Console& con, int16_t row, int16_t total) {
    int16_t start = 0;
    if (d.sol_chosen >= 1 && d.sol_chosen <= total) start = static_cast<int16_t>(d.sol_chosen);
    for (;;) {
        int16_t k = start;
        int16_t column = kColumn;
        edit_choice(con, row, column, tx_utf8(Text::solutions_number), k, 0, total, kNumberWidth);
        if (k >= 0 && k <= total) return k;
        con.beep();
    }
}

std::string count_of(const VerdictCounts& c, Verdict v) {
    return std::to_string(c[v]);
}

}  // namespace

const char* verdict_symbol(Verdict v) {
    const SafetyFactor* f = safety_factor_of(v);
    return f != nullptr ? f->symbol : "";
}

const char* verdict_rating(Verdict v) {
    // The catalogue's texts end in a NUL: they are string literals.
    return verdict_text(v).data();
}

std::vector<std::string> no_solution_lines(const SearchTally& tally) {
    std::vector<std::string> lines;
    if (tally.searched == 0) return lines;
    const NearestMiss& miss = tally.nearest;
    if (miss.found) {
        lines.push_back(fill(tx_utf8(Text::solutions_nearest),
                             {general_form(miss.a), general_form(miss.z1), general_form(miss.z2),
                              general_form(miss.q), general_form(miss.m)}));
        const float value = miss.factor[static_cast<size_t>(miss.rated - 1)];
        lines.push_back(fill(tx_utf8(Text::solutions_fails),
                             {verdict_symbol(miss.failed), format_number(value, "##.###"),
                              verdict_rating(miss.failed)}));
    } else {
        lines.emplace_back(tx_utf8(Text::solutions_none_rated));
    }
    const VerdictCounts& c = tally.total;
    lines.push_back(fill(tx_utf8(Text::solutions_rejected),
                         {count_of(c, Verdict::Shift), count_of(c, Verdict::Undefined),
                          count_of(c, Verdict::Unsettled)}));
    std::string factors =
        fill(tx_utf8(Text::solutions_rejected_power), {count_of(c, Verdict::NoOutputPower)});
    for (const SafetyFactor& f : kSafetyFactors) {
        factors += std::string("  ") + f.symbol + " " + count_of(c, f.verdict);
    }
    lines.push_back(factors);
    return lines;
}

int16_t listed_rows(const Design& d) {
    if (!(d.sol_count >= 1)) return 0;
    if (d.sol_count > kTableSize) return kTableSize;
    return static_cast<int16_t>(d.sol_count);
}

const char* no_solution_text() {
    return tx_utf8(Text::solutions_none).data();
}

Page show_no_solution(const Design& d, Console& con) {
    solution_list_header(d, con);
    con.print_at(10, kColumn, cp(no_solution_text()));
    int16_t row = 12;
    const std::vector<std::string> why = no_solution_lines(d.search.tally);
    if (!why.empty()) {
        for (const std::string& line : why) con.print_at(row++, kColumn, cp(line));
        row = static_cast<int16_t>(row + 1);
    }
    con.print_at(row, kColumn, tx(Text::solutions_back_limits));
    con.print_at(row + 1, kColumn, tx(Text::solutions_back_start));
    return Page{static_cast<int16_t>(row + 2)};
}

namespace {

// The pieces of solution k's row from column 2 on, without the closing bar
// (the frame's right side).
WorkLine solution_line(const Design& d, int16_t k, int16_t shown) {
    const auto i = static_cast<size_t>(k);
    static const std::string bar = cp("│");
    static const std::string gap_bar = " " + bar;
    static const std::string gap_bar_gap = " " + bar + " ";
    constexpr std::string_view two = "##.##";
    WorkLine line;
    line.number(shown, "###")
        .text(bar)
        .number(d.z1, "####")
        .text(gap_bar)
        .number(d.z2, "####")
        .text(gap_bar_gap)
        .number(d.sol_dev[i], two)
        .text(gap_bar_gap)
        .number(d.q, two)
        .text(gap_bar_gap)
        .number(d.m, two)
        .text(gap_bar)
        .number(d.sol_x[i], two)
        .text(gap_bar_gap)
        .number(static_cast<double>(ext(d.sol_eta[i]) * 100), two)
        .text(gap_bar_gap)
        .number(d.sol_S_T[i], two)
        .text(gap_bar_gap)
        .number(d.sol_S_b[i], two)
        .text(gap_bar_gap)
        .number(d.sol_S_f[i], two);
    return line;
}

}  // namespace

std::string solution_row_text(const Design& d, int16_t k, int16_t shown) {
    if (k < 1 || k > kTableSize) return {};
    // Fitted to columns 2 to 79, whatever its values' widths, then the bar.
    std::string text = solution_line(d, k, shown == 0 ? k : shown).fit(2);
    text.resize(78, ' ');
    static const std::string bar = cp("│");
    return text + bar;
}

int16_t solution_row(const Design& d, Console& con, int16_t row, int16_t k) {
    if (k < 1 || k > kTableSize) return row;
    con.print_at(row, 2, solution_row_text(d, k));
    con.print_line();
    return static_cast<int16_t>(row + 1);
}

int16_t choose_solution(const Design& d, Console& con) {
    const int16_t total = listed_rows(d);
    for (;;) {
        int16_t row = list_solutions(d, con, total);
        const bool paged = total > kPageRows;
        HintLine repeat_hint(tx_utf8(Text::solutions_repeat));
        if (paged) repeat_hint.show(con);
        ++row;  // one empty row under the table
        const int16_t k = ask_number(d, con, row, total);
        if (paged) repeat_hint.hide(con);
        if (k != 0) return k;
    }
}

}  // namespace teklor
