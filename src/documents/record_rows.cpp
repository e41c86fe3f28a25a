#include "documents/record_rows.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "drawing/sheet_writers.h"
#include "model/arith.h"
#include "record/record.h"

namespace teklor::cli {

namespace {

// The catalogue's text of that id, or empty where it has none.
std::string named_text(const std::string& id) {
    const std::optional<Text> t = text_named(id);
    return t ? std::string(tx_utf8(*t)) : std::string();
}

std::string result_unit(const ResultField& f) {
    if (f.unit == "rad") return "°";
    if (f.record.percent) return "%";
    return f.unit == "-" ? "" : xml_escaped(std::string(f.unit));
}

// One section: its heading and a row per result computed.
std::string section_html(const CheckOutcome& o, RecordSection s, bool first) {
    std::string rows;
    for (const ResultField* f : record_rows(s)) {
        if (!holds_result(o, *f)) continue;
        rows += result_row_html(*f, o.design, std::string(f->name));
    }
    if (rows.empty()) return rows;
    const std::string heading =
        named_text("cli.record.group." + std::string(record_section_name(s)));
    return std::string("<section class=\"results") + (first ? " first-result" : "") + "\">\n<h2>" +
           xml_escaped(heading) + "</h2>\n<table>\n" +
           head_row({Text::cli_record_symbol, Text::cli_record_name, Text::cli_record_value,
                     Text::cli_record_unit}) +
           "<tbody>\n" + rows + "</tbody>\n</table>\n</section>\n";
}

}  // namespace

std::string result_figure(const ResultField& f, const Design& d) {
    switch (f.kind) {
        case FieldKind::Flag:
            return record_text(f.value(d) != 0 ? Text::cli_yes : Text::cli_no);
        case FieldKind::Choice:
            return xml_escaped(std::string(f.choice_name(d).value_or("")));
        case FieldKind::Whole:
            return figure_text(f.value(d), 0);
        case FieldKind::Real:
            break;
    }
    long double v = f.value(d);
    if (f.unit == "rad") v /= rating_arith::kRadPerDegree;
    if (f.record.percent) v *= 100;
    return figure_text(static_cast<double>(v), f.record_decimals());
}

std::string result_row_html(const ResultField& f, const Design& d, const std::string& key) {
    const std::string name(f.name);
    return "<tr data-key=\"" + xml_escaped(key) + "\"><td>" + symbol_html(name) + "</td><td>" +
           xml_escaped(named_text("cli.record.row." + name)) + "</td><td class=\"num\">" +
           result_figure(f, d) + "</td><td>" + result_unit(f) + "</td></tr>\n";
}

std::string record_text(Text id) {
    return std::string(tx_utf8(id));
}

std::string figure_text(double v, int decimals) {
    if (decimals == kSignificant) {
        // The exponent of the value rounded to four digits, so that 9.9996
        // counts as 10.00.
        char e[32];
        std::snprintf(e, sizeof e, "%.3e", v);
        const char* exponent = std::strchr(e, 'e');
        decimals = exponent ? std::max(0, 3 - std::atoi(exponent + 1)) : 3;
    }
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    if (s.starts_with('-') && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

std::string symbol_html(std::string_view name) {
    const std::string s = named_text("cli.record.symbol." + std::string(name));
    const size_t u = s.find('_');
    if (u == std::string::npos) return xml_escaped(s);
    return xml_escaped(s.substr(0, u)) + "<sub>" + xml_escaped(s.substr(u + 1)) + "</sub>";
}

std::string table_row(const std::vector<std::string>& cells, size_t value_at) {
    std::string out = "<tr>";
    for (size_t i = 0; i < cells.size(); ++i) {
        out += i == value_at ? "<td class=\"num\">" : "<td>";
        out += cells[i] + "</td>";
    }
    return out + "</tr>\n";
}

std::string head_row(const std::vector<Text>& cells) {
    std::string out = "<thead><tr>";
    for (Text c : cells) out += "<th>" + record_text(c) + "</th>";
    return out + "</tr></thead>\n";
}

std::string result_sections_html(const CheckOutcome& o) {
    std::string out;
    for (int k = 1; k < kRecordSections; ++k) {
        // The bearing loads stand beside their spans, the AGMA rating's
        // section names its source (html.cpp).
        const auto s = static_cast<RecordSection>(k);
        if (s == RecordSection::Bearings || s == RecordSection::Agma) continue;
        out += section_html(o, s, out.empty());
    }
    return out;
}

}  // namespace teklor::cli
