// The text writer: the screens' rows as P copies them to the report file,
// and the lines of the solution list and of its empty page.
#include "documents/text_writer.h"

#include <optional>
#include <string>
#include <vector>

#include "console/number_form.h"
#include "console/texts.h"
#include "documents/record_rows.h"
#include "model/arith.h"
#include "rating/safety_factors.h"
#include "record/properties.h"
#include "record/requirements.h"
#include "screens/page_rows.h"
#include "screens/screens.h"
#include "screens/sizing_screens.h"
#include "search/requirements.h"
#include "search/search.h"

namespace teklor::cli {

namespace {

// A line for people: the blanks that fill a screen row to its width are
// dropped (the report file keeps them).
void put_line(std::ostream& out, const std::string& line) {
    out.write(line.data(), static_cast<std::streamsize>(line.find_last_not_of(' ') + 1));
    out << '\n';
}

void print_rows(std::ostream& out, const Rows& rows) {
    for (const std::string& r : rows) put_line(out, r);
}

// Screens one after the other, an empty line between two.
void print_pages(std::ostream& out, const std::vector<Rows>& pages) {
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) out << '\n';
        print_rows(out, pages[i]);
    }
}

// Text right-aligned in width characters (UTF-8 counted by characters).
std::string right(const std::string& s, size_t width) {
    size_t chars = 0;
    for (unsigned char c : s) chars += (c & 0xC0) != 0x80;
    return chars < width ? std::string(width - chars, ' ') + s : s;
}

// What rejected the candidates, per centre distance searched and in total:
// a column for each verdict of the ratings and for each requirement asked.
void print_why(std::ostream& out, const Design& d) {
    const SearchTally& t = d.search.tally;
    struct Column {
        std::string head;
        Verdict verdict;
        size_t width;
    };
    std::vector<Column> columns;
    for (Rejection& r : rejections()) {
        if (is_requirement(r.verdict) && !requirement_asked(d, r.verdict)) continue;
        columns.push_back({std::move(r.why_head), r.verdict, r.why_width});
    }
    columns.push_back({std::string(tx_utf8(Text::cli_why_passed)), Verdict::Passed, 10});
    const auto row = [&](const std::string& a, const VerdictCounts& c) {
        std::string line = right(a, 6);
        for (const Column& col : columns) line += right(std::to_string(c[col.verdict]), col.width);
        out << line << '\n';
    };
    out << '\n' << tx_utf8(Text::cli_why_title) << '\n';
    std::string head = right("a", 6);
    for (const Column& col : columns) head += right(col.head, col.width);
    out << head << '\n';
    for (int16_t k = 0; k < t.searched; ++k) {
        const SearchTally::CentreDistance& at = t.by_a[static_cast<size_t>(k)];
        row(plain_number(at.a), at.counts);
    }
    row(std::string(tx_utf8(Text::cli_why_total)), t.total);
}

// Under an empty list with bearing spans given, what the spans rejected:
// a row after the totals of the ratings' verdicts.
std::optional<std::string> span_rejections(const Design& d) {
    std::string counts;
    for (const SizingRequirement& r : kSizingRequirements) {
        if (r.span == nullptr || !requirement_asked(d, r.verdict)) continue;
        counts += (counts.empty() ? "" : "  ") + std::string(rejection_key(r.verdict)) + " " +
                  std::to_string(d.search.tally.total[r.verdict]);
    }
    if (counts.empty()) return std::nullopt;
    return fill(tx_utf8(Text::cli_solutions_rejected_spans), {counts});
}

// The rating that kept the drive from being smaller, as one line.
void print_governing(std::ostream& out, const Design& d) {
    const std::optional<Verdict> v = governing_rating(d);
    if (!v) return;
    const SearchTally::CentreDistance& below =
        d.search.tally.by_a[static_cast<size_t>(d.search.tally.searched - 2)];
    std::string name = verdict_symbol(*v);
    name += name.empty() ? verdict_rating(*v) : std::string(" (") + verdict_rating(*v) + ")";
    out << '\n'
        << fill(tx_utf8(Text::cli_governing),
                {name, plain_number(below.a), std::to_string(below.counts[*v])})
        << '\n';
}

// The solution list in the order listed, numbered in that order: the rows
// of the screen's list, each with the deflection safety and whether the
// drive locks itself at rest and in motion after its last column, and a
// line that says what those columns are.
Rows solution_list_rows(const Design& d, const std::vector<int>& order) {
    Rows rows = solution_head_rows(d);
    if (rows.size() >= 2) {
        rows[rows.size() - 2] += tx_utf8(Text::cli_solutions_lock_head);
        rows[rows.size() - 1] += "╪═══════╪══════╪══════";
    }
    const auto yes_no = [](bool v) {
        return std::string(tx_utf8(v ? Text::cli_solutions_yes : Text::cli_solutions_no));
    };
    int shown = 0;
    for (int k : order) {
        const auto i = static_cast<size_t>(k);
        std::string row = solution_row_utf8(d, k, ++shown);
        row += "│ " + format_number(d.sol_S_d[i], "##.##") + " │ " + yes_no(d.sol_lock_static[i]) +
               " │ " + yes_no(d.sol_lock_dynamic[i]);
        rows.push_back(std::move(row));
    }
    rows.push_back("");
    rows.push_back(std::string(tx_utf8(Text::cli_solutions_legend)));
    return rows;
}

// The result screens, each with the rows the text adds to it.
std::vector<Rows> result_pages_with_text_rows(const Design& d) {
    std::vector<Rows> pages = result_pages(d);
    for (size_t k = 0; k < pages.size(); ++k) {
        if (kResultScreens[k].text_rows == nullptr) continue;
        for (std::string& r : kResultScreens[k].text_rows(d)) pages[k].push_back(std::move(r));
    }
    return pages;
}

// The relation the tooth efficiency was computed by, as one line.
void print_efficiency(std::ostream& out, const Design& d) {
    const Text formula = d.efficiency == Efficiency::Classical ? Text::cli_efficiency_classical
                                                               : Text::cli_efficiency_earlier;
    out << '\n'
        << fill(tx_utf8(Text::cli_efficiency_line),
                {efficiency_name(d.efficiency), std::string(tx_utf8(formula))})
        << '\n';
}

// A requirement as the text states it: a minimum after its field's
// symbol, a span's bound with the span given, a self-locking requirement by
// its meaning.
std::string requirement_text(const AskedRequirement& r) {
    const std::string field(r.field->name);
    if (r.named) return std::string(tx_utf8(r.named->meaning));
    if (r.at_most)
        return field + " ≤ " + r.span + " = " + plain_number(*r.bound) + " " +
               std::string(r.field->unit);
    return field + " ≥ " + plain_number(*r.bound);
}

// What a sizing was told beyond its limits, before its list or its drive:
// each requirement asked (the minima, self-locking, the bearing spans given,
// the AGMA rating's minimum) in the search's order, with its verdict and
// figure for the drive rated when one is.  Nothing where none was asked, so
// that such a sizing prints what it always has.
void print_sizing_terms(std::ostream& out, const Design& d, const Design* rated) {
    const std::vector<AskedRequirement> asked = asked_requirements(d);
    if (asked.empty()) return;
    put_line(out, std::string(tx_utf8(Text::cli_terms_heading)));
    for (const AskedRequirement& r : asked) {
        std::string line = "   " + requirement_text(r);
        if (rated != nullptr) {
            line += ": " + std::string(tx_utf8(meets(*rated, r) ? Text::cli_record_pass
                                                                : Text::cli_record_fail));
            // The figure to its record row's decimals, a factor's to three.
            const int row = r.field->record_decimals();
            const int decimals = row >= 0 ? row : 3;
            if (r.bound && (r.verdict != Verdict::S_agma_min || rated->agma_applies))
                line += " (" + std::string(r.field->name) + " = " +
                        figure_text(r.field->value(*rated), decimals) + ")";
        }
        put_line(out, line);
    }
    out << '\n';
}

}  // namespace

void write_check_text(std::ostream& out, const CheckOutcome& o) {
    const Design& d = o.design;
    switch (o.rated) {
        case Rated::Nothing:
            print_rows(out, check_stop_rows(d, o.stop));
            return;
        case Rated::Thermal:
            print_rows(out, check_summary_rows(d));
            print_efficiency(out, d);
            return;
        case Rated::All: {
            std::vector<Rows> pages{check_summary_rows(d)};
            for (Rows& p : result_pages_with_text_rows(d)) pages.push_back(std::move(p));
            print_pages(out, pages);
            print_efficiency(out, d);
            return;
        }
    }
}

void write_size_text(std::ostream& out, const SizeOutcome& o) {
    const Design& d = o.design;
    if (!o.every || o.solutions == 0) print_sizing_terms(out, d, o.chosen > 0 ? &d : nullptr);
    if (o.solutions == 0) {
        put_line(out, no_solution_text());
        for (const std::string& line : no_solution_lines(d.search.tally)) put_line(out, line);
        if (auto spans = span_rejections(d)) put_line(out, *spans);
    } else if (o.every) {
        // Every solution's result screens, each under a line naming it.
        for (size_t k = 0; k < o.rated.size(); ++k) {
            if (k > 0) out << '\n';
            put_line(out, fill(tx_utf8(Text::cli_solution_heading), {std::to_string(k + 1)}));
            print_sizing_terms(out, o.rated[k], &o.rated[k]);
            print_pages(out, result_pages_with_text_rows(o.rated[k]));
            print_efficiency(out, o.rated[k]);
        }
    } else if (o.chosen == 0) {
        print_rows(out, solution_list_rows(d, o.order));
        print_governing(out, d);
    } else {
        print_pages(out, result_pages_with_text_rows(d));
    }
    if (o.why) print_why(out, d);
    if (o.stop == CheckStop::None && !o.every) print_efficiency(out, d);
}

void write_report_text(std::ostream& out, const ReportOutcome& o) {
    // Nothing more is read once the output has failed.
    for (std::string line; out && o.reader->next(line);) put_line(out, line);
}

void write_drive_head_text(std::ostream& out, const DriveHead& head, bool first) {
    // Each drive under a line that names it.
    out << (first ? "" : "\n") << fill(tx_utf8(Text::cli_drive_head), {std::to_string(head.line)});
    for (const std::string& word : head.words) out << ' ' << word;
    if (head.too_long) out << ' ' << head.start << "…";
    out << '\n';
}

}  // namespace teklor::cli
