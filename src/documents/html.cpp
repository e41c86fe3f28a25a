#include "documents/html.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>

#include "console/number_form.h"
#include "documents/record_rows.h"
#include "drawing/parts.h"
#include "drawing/sheet_writers.h"
#include "frame/names.h"
#include "rating/safety_factors.h"
#include "record/json.h"
#include "record/properties.h"
#include "record/record.h"
#include "record/requirements.h"
#include "screens/check_screens.h"
#include "search/search.h"

namespace teklor::cli {

namespace {

using Cells = std::vector<std::string>;

constexpr const char* kStyle = R"(
@page { size: A4; margin: 16mm 14mm 18mm 14mm;
  @bottom-right { content: counter(page) " / " counter(pages); font-size: 8pt; } }
@page :first { margin-top: 12mm; }
* { box-sizing: border-box; }
html { font-family: "DejaVu Sans", Arial, Helvetica, sans-serif; font-size: 9pt; color: #000; background: #fff; }
body { margin: 0 auto; padding: 0; max-width: 182mm; }
h1 { font-size: 14pt; margin: 0 0 3mm 0; }
h2 { font-size: 11pt; margin: 5mm 0 1.5mm 0; break-after: avoid; page-break-after: avoid; }
table { border-collapse: collapse; width: 100%; break-inside: avoid; page-break-inside: avoid; }
th, td { border: 0.25mm solid #000; padding: 0.6mm 1.5mm; text-align: left; vertical-align: top; overflow-wrap: break-word; }
th, code { white-space: nowrap; }
th { background: #eee; }
td.num { text-align: right; white-space: nowrap; font-variant-numeric: tabular-nums; }
td.fail { font-weight: bold; }
code.cli { font-size: 7pt; color: #444; margin-left: 1.5mm; }
table.title td:first-child { width: 28%; font-weight: bold; }
table.signatures td { height: 10mm; vertical-align: bottom; }
table.signatures td:first-child { width: 22%; font-weight: bold; }
table.signatures td:nth-child(3) { width: 18%; }
table.signatures td.sign { width: 30%; }
section { break-inside: avoid; page-break-inside: avoid; }
section.drawing { page: drawing; break-before: page; }
section.first-result { break-before: page; }
@media screen { body { padding: 8mm 0; } }
section.drawing svg { display: block; width: 100%; height: auto; }
p { margin: 1mm 0; text-align: justify; }
)";

// The record's head: its heading and the title table.
std::string title_html(const SheetInfo& info, const RecordSource& source) {
    const std::string title =
        info.title.empty() ? record_text(Text::cli_record_heading) : info.title;
    const std::string task = source.task == Task::Check ? record_text(Text::cli_record_task_check)
                                                        : fill(tx_utf8(Text::cli_record_task_size),
                                                               {std::to_string(source.chosen)});
    const std::pair<Text, std::string> rows[] = {
        {Text::cli_record_title, xml_escaped(title)},
        {Text::cli_record_number, xml_escaped(info.number)},
        {Text::cli_record_revision, xml_escaped(info.revision)},
        {Text::cli_record_date, xml_escaped(info.date)},
        {Text::cli_record_program, std::string("teklor ") + TEKLOR_VERSION},
        {Text::cli_record_language, record_text(Text::cli_record_language_name)},
        {Text::cli_record_task, task},
    };
    std::string out = "<header>\n<h1>" + xml_escaped(record_text(Text::cli_record_heading)) +
                      "</h1>\n<table class=\"title\">\n";
    for (const auto& [label, value] : rows) out += table_row({record_text(label), value}, 9);
    return out + "</table>\n</header>\n";
}

// The AGMA rating beside the program's own: its source, that these are the
// published equations and not a certified implementation of the standard,
// then its figures and notes, or why it does not apply.
std::string agma_html(const CheckOutcome& o) {
    const Design& d = o.design;
    if (!holds_result(o, *find_result_field("agma_applies"))) return "";
    std::string out = "<section class=\"agma\">\n<h2>" + record_text(Text::cli_record_group_agma) +
                      "</h2>\n<p>" + xml_escaped(record_text(Text::cli_record_agma_source)) +
                      "</p>\n";
    if (!d.agma_applies) {
        const Text why = d.agma_reason == 2   ? Text::cli_agma_reason_no_load
                         : d.agma_reason == 3 ? Text::cli_agma_reason_outside_fits
                                              : Text::cli_agma_reason_material_pair;
        return out + "<p>" + xml_escaped(record_text(why)) + "</p>\n</section>\n";
    }
    out += "<table>\n" +
           head_row({Text::cli_record_symbol, Text::cli_record_name, Text::cli_record_value,
                     Text::cli_record_unit}) +
           "<tbody>\n";
    for (const ResultField* f : record_rows(RecordSection::Agma)) {
        out += result_row_html(*f, d, "agma." + std::string(agma_key(*f)));
    }
    out += "</tbody>\n</table>\n";
    const Text notes[] = {Text::cli_agma_note_worm_diameter, Text::cli_agma_note_ratio,
                          Text::cli_agma_note_sliding_velocity};
    static_assert(std::size(notes) == std::size(kAgmaNotes), "a text for every note");
    for (size_t k = 0; k < std::size(kAgmaNotes); ++k) {
        if (d.*kAgmaNotes[k].flag) out += "<p>" + xml_escaped(record_text(notes[k])) + "</p>\n";
    }
    return out + "</section>\n";
}

// A section's start: its heading and its table's head row.
std::string section_start(const std::string& name, Text heading, const std::vector<Text>& head) {
    return "<section class=\"" + name + "\">\n<h2>" + record_text(heading) +
           "</h2>\n<table class=\"" + name + "\">\n" + head_row(head);
}

// The head of a table of figures against their limits.
const std::vector<Text> kVerdictHead = {Text::cli_record_symbol, Text::cli_record_name,
                                        Text::cli_record_value, Text::cli_record_limit,
                                        Text::cli_record_verdict};

// An input's symbol with its command-line name beside it in small type.
std::string input_symbol(const char* name) {
    return symbol_html(name) + "<code class=\"cli\">" + xml_escaped(name) + "</code>";
}

// An input's value as the JSON's inputs hold it: a choice by its name, a
// number with the digits it was given.
std::string input_figure(const Json& inputs, const std::string& name) {
    if (inputs.contains(name + "_name"))
        return xml_escaped(inputs[name + "_name"].get<std::string>());
    const Json& v = inputs[name];
    if (v.is_number_integer()) return std::to_string(v.get<std::int64_t>());
    return plain_number(v.get<float>());
}

std::string unit_html(const char* unit) {
    return unit == nullptr || std::string(unit) == "-" ? "" : xml_escaped(unit);
}

// The inputs of the task, with the gear data of the solution a sizing
// chose, and the hand of thread.
std::string inputs_html(const Design& d, const Json& inputs, const SheetInfo& info,
                        const RecordSource& source) {
    const auto given = [&](const char* name) {
        return record_text(std::find(source.given.begin(), source.given.end(), name) !=
                                   source.given.end()
                               ? Text::cli_record_given
                               : Text::cli_record_default_value);
    };
    std::string out =
        section_start("inputs", Text::cli_record_inputs,
                      {Text::cli_record_symbol, Text::cli_record_name, Text::cli_record_value,
                       Text::cli_record_unit, Text::cli_record_source});
    for (const InputField& in : inputs_of(source.task, true)) {
        if (!inputs.contains(in.name)) continue;
        out += table_row({input_symbol(in.name), xml_escaped(std::string(tx_utf8(in.meaning))),
                          input_figure(inputs, in.name), unit_html(in.unit), given(in.name)});
    }
    if (source.task == Task::Size) {
        const auto sizing = inputs_of(Task::Size);
        for (const InputField& in : inputs_of(Task::Check)) {
            const bool searched =
                std::any_of(sizing.begin(), sizing.end(),
                            [&](const InputField& s) { return std::string(s.name) == in.name; });
            if (searched || in.number == nullptr) continue;
            out += table_row({input_symbol(in.name), xml_escaped(std::string(tx_utf8(in.meaning))),
                              plain_number(d.*in.number), unit_html(in.unit),
                              record_text(Text::cli_record_from_sizing)});
        }
    }
    out += table_row({input_symbol("hand"), record_text(Text::cli_record_hand),
                      hand_name(info.hand), "", given("hand")});
    return out + "</table>\n</section>\n";
}

// The ratio's deviation against its limit and, where the check stopped,
// why: the screen's own line and the condition that failed.
std::string ratio_html(const CheckOutcome& o) {
    const Design& d = o.design;
    std::string out = section_start("ratio", Text::cli_record_ratio, kVerdictHead);
    // Data no rating is defined for stop the check before the ratio test.
    const bool tested = o.stop == CheckStop::None || o.stop == CheckStop::Ratio;
    const Text verdict = !tested                      ? Text::cli_record_not_rated
                         : o.stop == CheckStop::Ratio ? Text::cli_record_fail
                                                      : Text::cli_record_pass;
    out += table_row({"Δi", record_text(Text::cli_record_ratio_deviation),
                      tested ? figure_text(100.0 * d.ratio_dev, 1) + " %" : "–",
                      record_text(Text::cli_record_ratio_limit), record_text(verdict)});
    out += "</table>\n";
    const auto stopped = [&](const std::string& why) {
        out += "<p><b>" + record_text(Text::cli_record_stopped) + ":</b> " + xml_escaped(why) +
               "</p>\n";
    };
    if (o.stop != CheckStop::None) {
        const std::string reason = check_stop_reason(d, o.stop);
        stopped(check_stop_text(d, o.stop) + (reason.empty() ? "" : " (" + reason + ")"));
    } else if (o.rated != Rated::Nothing && d.balance != BalanceEnd::Settled) {
        // A heat balance that gave no load: no strength rating followed.
        stopped(std::string(balance_text(d.balance)));
    }
    return out + "</section>\n";
}

// A row of a table of figures against their limits: the symbol, the name,
// the figure and the limit (HTML already), then the verdict, none where the
// figure was not rated.
std::string verdict_row(const std::string& attributes, const Cells& cells, bool rated, bool pass) {
    std::string out = "<tr" + attributes + ">";
    for (size_t i = 0; i < cells.size(); ++i)
        out += (i >= 2 ? "<td class=\"num\">" : "<td>") + cells[i] + "</td>";
    pass = rated && pass;
    return out + "<td class=\"" + (pass ? "pass" : "fail") + "\">" +
           record_text(!rated ? Text::cli_record_not_rated
                       : pass ? Text::cli_record_pass
                              : Text::cli_record_fail) +
           "</td></tr>\n";
}

// A safety factor's name in the record: what it rates, capitalised.
std::string factor_name(const SafetyFactor& f) {
    std::string name(verdict_text(f.verdict));
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(name[0]));
    return name;
}

// The safety factors against their limits, as the check summary gives them.
std::string safety_html(const CheckOutcome& o) {
    const Design& d = o.design;
    std::string out = section_start("safety", Text::cli_record_safety, kVerdictHead);
    const bool rated = o.rated == Rated::All && d.thermal_valid;
    for (size_t k = 0; k < kSafetyFactorCount; ++k) {
        const SafetyFactor& f = kSafetyFactors[k];
        // The limit the run applied: the rating's own, or the sizing's
        // higher minimum (--min; with l1 given that of S_d holds at l1).
        const float least = factor_minimum(d, k);
        const float limit = least > f.limit ? least : f.limit;
        const bool pass = rated && passes(f, d) && d.*f.member >= limit;
        out += verdict_row("",
                           {symbol_html(f.key), xml_escaped(factor_name(f)),
                            rated ? figure_text(d.*f.member, 3) : "–", "≥ " + plain_number(limit)},
                           rated, pass);
    }
    return out + "</table>\n</section>\n";
}

// A sizing's requirements beyond the ratings (--min, --require), each with
// the chosen drive's figure and verdict, and that the list was sized to
// them; nothing for a check or a sizing that asked none.
std::string requirements_html(const CheckOutcome& o, const RecordSource& source) {
    const Design& d = o.design;
    const std::vector<AskedRequirement> asked = asked_requirements(d);
    if (source.task != Task::Size || asked.empty()) return "";
    const bool rated = o.rated == Rated::All && d.thermal_valid;
    std::string out = section_start("requirements", Text::cli_record_requirements, kVerdictHead);
    for (const AskedRequirement& r : asked) {
        const std::string field(r.field->name);
        // A safety factor by the name the safety table gives it, any other
        // by its result row's.
        const auto factor = std::find_if(std::begin(kSafetyFactors), std::end(kSafetyFactors),
                                         [&](const SafetyFactor& f) { return field == f.key; });
        const std::optional<Text> row = text_named("cli.record.row." + field);
        const std::string name = factor != std::end(kSafetyFactors) ? factor_name(*factor)
                                 : row                              ? record_text(*row)
                                                                    : field;
        const bool shown = rated && (r.verdict != Verdict::S_agma_min || d.agma_applies);
        const std::string value = !shown ? "–"
                                  : factor != std::end(kSafetyFactors)
                                      ? figure_text(r.field->value(d), 3)
                                      : result_figure(*r.field, d);
        const std::string limit =
            !r.bound    ? record_text(Text::cli_yes)
            : r.at_most ? "≤ " + symbol_html(r.span) + " = " + figure_text(*r.bound, 1)
                        : "≥ " + plain_number(*r.bound);
        out += verdict_row(" data-requirement=\"" + std::string(rejection_key(r.verdict)) + "\"",
                           {symbol_html(r.bound ? field : ""), xml_escaped(name), value, limit},
                           rated, meets(d, r));
    }
    return out + "</table>\n<p>" + xml_escaped(record_text(Text::cli_record_requirements_note)) +
           "</p>\n</section>\n";
}

// The bearing loads of each shaft whose span is given, after the span
// they were computed at; for a span not given, what the ratings took
// instead.  Only for a drive whose strength was rated.
std::string bearings_html(const CheckOutcome& o, Task task) {
    const Design& d = o.design;
    if (o.rated != Rated::All || !d.thermal_valid) return "";
    std::string rows, notes;
    for (const InputField& span : inputs_of(task, true)) {
        if (!span.optional()) continue;
        const std::string name(span.name);
        if (!(d.*span.given)) {
            if (const std::optional<Text> t = text_named("cli.record.span_absent." + name))
                notes +=
                    "<p>" + xml_escaped(fill(tx_utf8(*t), {figure_text(d.l_span, 1)})) + "</p>\n";
            continue;
        }
        std::string loads;
        for (const ResultField* f : record_rows(RecordSection::Bearings)) {
            if (f->given == span.given && holds_result(o, *f))
                loads += result_row_html(*f, d, std::string(f->name));
        }
        if (loads.empty()) continue;
        // The span named as a row of the record, as the loads under it are.
        const std::optional<Text> row = text_named("cli.record.span_row." + name);
        rows += "<tr data-input=\"" + xml_escaped(name) + "\"><td>" + symbol_html(name) +
                "</td><td>" + xml_escaped(std::string(tx_utf8(row ? *row : span.meaning))) +
                "</td><td class=\"num\">" + figure_text(d.*span.number, 1) + "</td><td>" +
                unit_html(span.unit) + "</td></tr>\n" + loads;
    }
    if (rows.empty() && notes.empty()) return "";
    std::string out = "<section class=\"results bearings\">\n<h2>" +
                      xml_escaped(record_text(Text::cli_record_group_bearings)) + "</h2>\n";
    if (!rows.empty()) {
        out += "<table>\n" +
               head_row({Text::cli_record_symbol, Text::cli_record_name, Text::cli_record_value,
                         Text::cli_record_unit}) +
               "<tbody>\n" + rows + "</tbody>\n</table>\n";
    }
    return out + notes + "</section>\n";
}

// Who prepared, checked and approved the record: the names given, an
// empty line to write one on where none is, and a line to sign.
std::string signatures_html(const SheetInfo& info) {
    std::string out = section_start("signatures", Text::cli_record_signatures,
                                    {Text::cli_record_role, Text::cli_record_signer,
                                     Text::cli_record_date, Text::cli_record_signature});
    const std::pair<Text, const std::string&> signers[] = {
        {Text::cli_record_prepared, info.author},
        {Text::cli_record_checked, info.checker},
        {Text::cli_record_approved, info.approver},
    };
    for (const auto& [role, name] : signers)
        out += "<tr><td>" + record_text(role) + "</td><td>" + xml_escaped(name) +
               "</td><td></td><td class=\"sign\"></td></tr>\n";
    return out + "</table>\n</section>\n";
}

// The drawing's page: the sheet's own size, its margins those the sheet's
// frame leaves, so that the frame prints where the sheet has it and the
// drawing at the scale its title block states; the page's number stands in
// the margin below the frame.  On screen the sheet fills the page's width.
std::string drawing_page_style(const Sheet& sheet) {
    using namespace drawing;
    const auto mm = [](double v) { return sheet_number(v) + "mm"; };
    return "@page drawing { size: " + mm(sheet.width) + " " + mm(sheet.height) +
           "; margin: " + mm(kFrameT) + " " + mm(kFrameOther) + " " + mm(kFrameOther) + " " +
           mm(kFrameL) + "; }\n@media print {\n  body { max-width: none; }\n" +
           "  section.drawing { width: " + mm(sheet.width - kFrameL - kFrameOther) +
           "; height: " + mm(sheet.height - kFrameT - kFrameOther) +
           "; overflow: hidden; }\n  section.drawing h2 { display: none; }\n" +
           "  section.drawing svg { width: " + mm(sheet.width) + "; height: " + mm(sheet.height) +
           "; margin: -" + mm(kFrameT) + " 0 0 -" + mm(kFrameL) + "; }\n}\n";
}

}  // namespace

std::string calculation_record_html(const CheckOutcome& o, const Json& inputs,
                                    const SheetInfo& info, const RecordSource& source) {
    const Design& d = o.design;
    const std::string title =
        info.title.empty() ? record_text(Text::cli_record_heading) : info.title;
    // The drawing of the drive, where the geometry was computed: the pair
    // on an A4 sheet, whichever part and sheet the drawing of --svg takes.
    std::optional<Sheet> sheet;
    if (o.rated != Rated::Nothing || d.d1 > 0) {
        SheetInfo pair = info;
        pair.part = Part::Pair;
        pair.size = SheetSize::A4;
        sheet = drive_sheet(d, pair);
    }
    std::string out = "<!DOCTYPE html>\n<html lang=\"" + std::string(language_code(language())) +
                      "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + xml_escaped(title) +
                      "</title>\n<style>" + kStyle + (sheet ? drawing_page_style(*sheet) : "") +
                      "</style>\n</head>\n<body>\n";
    out += title_html(info, source);
    out += inputs_html(d, inputs, info, source);
    out += ratio_html(o);
    out += safety_html(o);
    out += requirements_html(o, source);
    out += signatures_html(info);
    out += result_sections_html(o);
    out += bearings_html(o, source.task);
    out += agma_html(o);
    out += "<section class=\"basis\">\n<h2>" + record_text(Text::cli_record_basis) + "</h2>\n<p>" +
           xml_escaped(record_text(Text::cli_record_basis_text)) +
           "</p>\n<p data-key=\"efficiency\">" +
           xml_escaped(record_text(d.efficiency == Efficiency::Classical
                                       ? Text::cli_record_efficiency_classical
                                       : Text::cli_record_efficiency_earlier)) +
           "</p>\n</section>\n";
    if (sheet) {
        out += "<section class=\"drawing\">\n<h2>" + record_text(Text::cli_record_drawing) +
               "</h2>\n" + sheet_svg_inline(*sheet) + "</section>\n";
    }
    return out + "</body>\n</html>\n";
}

}  // namespace teklor::cli
