#include "documents/html.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "console/texts.h"
#include "drawing/sheet_writers.h"
#include "frame/names.h"
#include "model/arith.h"
#include "model/result_fields.h"
#include "rating/safety_factors.h"
#include "record/json.h"
#include "record/record.h"

namespace teklor::cli {

namespace {

// A text of the record in the run's language.
std::string t(Text id) {
    return std::string(tx_utf8(id));
}

// A row's symbol: letters and figures the same in every language, or one
// whose subscript is a word (oil, permitted, bearing), from the catalogue.
class Symbol {
  public:
    Symbol(const char* same) : same_(same) {}
    Symbol(Text worded) : worded_(worded) {}
    std::string text() const { return same_ ? same_ : t(worded_); }

  private:
    const char* same_ = nullptr;
    Text worded_{};
};

// A result or input as a row: its record field's name, the symbol (an
// underscore starts its subscript), its name in the catalogue, the unit
// shown when it differs from the field's own, the factor to it and the
// decimals it is shown to.
struct Row {
    const char* key;
    Symbol symbol;
    Text name;
    const char* unit = nullptr;
    double factor = 1;
    int decimals = 3;
};

// The screens' degree and per cent.
constexpr double kDegrees = 1 / rating_arith::kRadPerDegree;
constexpr double kPercent = 100;

struct Group {
    Text heading;
    std::vector<Row> rows;
};

// The results as the result screens group them.
const std::vector<Group>& groups() {
    static const std::vector<Group> g = {
        {Text::cli_record_group_geometry,
         {{"a", "a", Text::cli_record_row_a},
          {"a0", "a_0", Text::cli_record_row_a0},
          {"q", "q", Text::cli_record_row_q},
          {"m", "m", Text::cli_record_row_m},
          {"ha_factor", "h_a*", Text::cli_record_row_ha_factor},
          {"c_factor", "c*", Text::cli_record_row_c_factor},
          {"alpha_0", "α_0", Text::cli_record_row_alpha_0, "°", kDegrees, 0},
          {"z1", "z_1", Text::cli_record_row_z1},
          {"z2", "z_2", Text::cli_record_row_z2},
          {"i_act", "i", Text::cli_record_row_i_act},
          {"d1", "d_1", Text::cli_record_row_d1},
          {"d2", "d_2", Text::cli_record_row_d2},
          {"dw1", "d_w1", Text::cli_record_row_dw1},
          {"dw2", "d_w2", Text::cli_record_row_dw2},
          {"da1", "d_a1", Text::cli_record_row_da1},
          {"da2", "d_a2", Text::cli_record_row_da2},
          {"df1", "d_f1", Text::cli_record_row_df1},
          {"df2", "d_f2", Text::cli_record_row_df2},
          {"b1", "b_1", Text::cli_record_row_b1},
          {"pz1", "p_z1", Text::cli_record_row_pz1},
          {"px1", "p_x1", Text::cli_record_row_px1},
          {"gamma", "γ", Text::cli_record_row_gamma, "°", kDegrees},
          {"alpha_n", "α_n", Text::cli_record_row_alpha_n, "°", kDegrees},
          {"h_tooth", "h", Text::cli_record_row_h_tooth},
          {"h_chord", "h_s", Text::cli_record_row_h_chord},
          {"s_chord", "s_s", Text::cli_record_row_s_chord},
          {"b2", "b_2", Text::cli_record_row_b2},
          {"x", "x", Text::cli_record_row_x},
          {"dae2", "d_ae2", Text::cli_record_row_dae2},
          {"rk2", "r_k2", Text::cli_record_row_rk2}}},
        {Text::cli_record_group_thermal,
         {{"P1", "P_1", Text::cli_record_row_P1},
          {"P2", "P_2", Text::cli_record_row_P2},
          {"P_tooth", Text::cli_record_symbol_P_tooth, Text::cli_record_row_P_tooth},
          {"P_bearing", Text::cli_record_symbol_P_bearing, Text::cli_record_row_P_bearing},
          {"P_idle", Text::cli_record_symbol_P_idle, Text::cli_record_row_P_idle},
          {"eta", "η", Text::cli_record_row_eta, "%", kPercent},
          {"eta_z", "η_z", Text::cli_record_row_eta_z, "%", kPercent},
          {"v_s", "v_s", Text::cli_record_row_v_s},
          {"mu", "μ", Text::cli_record_row_mu},
          {"theta_amb", "ϑ_0", Text::cli_record_row_theta_amb},
          {"theta_oil", Text::cli_record_symbol_theta_oil, Text::cli_record_row_theta_oil},
          {"theta_max", "ϑ_max", Text::cli_record_row_theta_max}}},
        {Text::cli_record_group_self_locking,
         {{"rho_0", "ρ_0", Text::cli_record_row_rho_0, "°", kDegrees},
          {"rho_z", "ρ_z", Text::cli_record_row_rho_z, "°", kDegrees},
          {"eta_z_back", "η_z'", Text::cli_record_row_eta_z_back, "%", kPercent},
          {"self_locking_static", "", Text::cli_record_row_self_locking_static},
          {"self_locking_dynamic", "", Text::cli_record_row_self_locking_dynamic}}},
        {Text::cli_record_group_lubrication,
         {{"nu40", "ν_40", Text::cli_record_row_nu40},
          {"nu_oil", "ν", Text::cli_record_row_nu_oil},
          {"oil_grades", "", Text::cli_record_row_oil_grades},
          {"oil_min", "V_min", Text::cli_record_row_oil_min},
          {"oil_max", "V_max", Text::cli_record_row_oil_max},
          {"grease_ok", "", Text::cli_record_row_grease_ok},
          {"forced_lube", "", Text::cli_record_row_forced_lube}}},
        {Text::cli_record_group_capacity,
         {{"p_eq", "p", Text::cli_record_row_p_eq},
          {"p_perm", Text::cli_record_symbol_p_perm, Text::cli_record_row_p_perm},
          {"sigma_b", "σ_b", Text::cli_record_row_sigma_b},
          {"sigma_b_perm", Text::cli_record_symbol_sigma_b_perm, Text::cli_record_row_sigma_b_perm},
          {"l_span", "l_min", Text::cli_record_row_l_span},
          {"l_max", "l_max", Text::cli_record_row_l_max},
          {"f_d", "f_min", Text::cli_record_row_f_d},
          {"f_max", "f_max", Text::cli_record_row_f_max},
          {"f_perm", Text::cli_record_symbol_f_perm, Text::cli_record_row_f_perm},
          {"S_d_max", "S_max", Text::cli_record_row_S_d_max}}},
        {Text::cli_record_group_forces,
         {{"F_t1", "F_t1", Text::cli_record_row_F_t1},
          {"F_t2", "F_t2", Text::cli_record_row_F_t2},
          {"F_r", "F_r", Text::cli_record_row_F_r},
          {"T1", "T_1", Text::cli_record_row_T1},
          {"T2", "T_2", Text::cli_record_row_T2},
          {"n2", "n_2", Text::cli_record_row_n2}}},
        {Text::cli_record_group_bearings,
         {{"F_ax1", "F_ax1", Text::cli_record_row_F_ax1},
          {"F_A1r", "F_A1r", Text::cli_record_row_F_A1r},
          {"F_B1r", "F_B1r", Text::cli_record_row_F_B1r},
          {"F_1t", "F_1t", Text::cli_record_row_F_1t},
          {"F_A1", "F_A1", Text::cli_record_row_F_A1},
          {"F_B1", "F_B1", Text::cli_record_row_F_B1},
          {"f_d_l1", "f_l1", Text::cli_record_row_f_d_l1},
          {"S_d_l1", "S_l1", Text::cli_record_row_S_d_l1},
          {"F_ax2", "F_ax2", Text::cli_record_row_F_ax2},
          {"F_A2r", "F_A2r", Text::cli_record_row_F_A2r},
          {"F_B2r", "F_B2r", Text::cli_record_row_F_B2r},
          {"F_2t", "F_2t", Text::cli_record_row_F_2t},
          {"F_A2", "F_A2", Text::cli_record_row_F_A2},
          {"F_B2", "F_B2", Text::cli_record_row_F_B2}}},
    };
    return g;
}

// The symbol with its subscript: "d_a1" as d<sub>a1</sub>.
std::string symbol_html(const std::string& s) {
    const size_t u = s.find('_');
    if (u == std::string::npos) return xml_escaped(s);
    return xml_escaped(s.substr(0, u)) + "<sub>" + xml_escaped(s.substr(u + 1)) + "</sub>";
}

// An input's name as the command line takes it.
std::string code(const char* name) {
    return std::string("<code>") + xml_escaped(name) + "</code>";
}

// A figure of the record: the JSON's own digits in the field's unit, or
// converted to the unit shown to its decimals.
std::string figure(const Json& v, double factor, int decimals = 3) {
    if (v.is_boolean()) return t(v.get<bool>() ? Text::cli_yes : Text::cli_no);
    if (v.is_string()) return xml_escaped(v.get<std::string>());
    if (v.is_number_integer()) return std::to_string(v.get<std::int64_t>());
    if (factor == 1) return json_number(v.get<float>());
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v.get<float>()) * factor);
    return buf;
}

std::string unit_html(const std::string& u) {
    return u == "-" || u.empty() ? "" : xml_escaped(u);
}

// The JSON's value of a field: in its inputs, at its top level or among
// its results; null when the record does not hold it.
const Json* find_value(const Json& record, const std::string& key) {
    for (const char* place : {"results", "inputs"}) {
        if (record.contains(place) && record[place].contains(key)) return &record[place][key];
    }
    if (record.contains(key)) return &record[key];
    return nullptr;
}

std::string field_unit(const std::string& key, Task task) {
    if (const ResultField* f = find_result_field(key)) return std::string(f->unit);
    for (Task t : {task, Task::Check}) {
        for (const InputField& in : inputs_of(t))
            if (key == in.name) return in.unit;
    }
    return "";
}

void row(std::string& out, const std::vector<std::string>& cells, const char* value_class = "num",
         size_t value_at = 2) {
    out += "<tr>";
    for (size_t i = 0; i < cells.size(); ++i) {
        out += i == value_at ? std::string("<td class=\"") + value_class + "\">" : "<td>";
        out += cells[i] + "</td>";
    }
    out += "</tr>\n";
}

void head_row(std::string& out, const std::vector<Text>& cells) {
    out += "<thead><tr>";
    for (Text c : cells) out += "<th>" + t(c) + "</th>";
    out += "</tr></thead>\n";
}

constexpr const char* kStyle = R"(
@page { size: A4; margin: 16mm 14mm 18mm 14mm;
  @bottom-right { content: counter(page) " / " counter(pages); font-size: 8pt; } }
@page :first { margin-top: 12mm; }
@page drawing { size: A4 landscape; margin: 8mm; }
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
table.title td:first-child { width: 28%; font-weight: bold; }
table.signatures td { height: 10mm; vertical-align: bottom; }
table.signatures td:first-child { width: 22%; font-weight: bold; }
table.signatures td:nth-child(3) { width: 18%; }
table.signatures td.sign { width: 30%; }
section { break-inside: avoid; page-break-inside: avoid; }
section.drawing { page: drawing; break-before: page; }
section.first-result { break-before: page; }
@media screen { body { padding: 8mm 0; } }
section.drawing svg { display: block; width: 100%; height: auto; max-height: 180mm; }
p { margin: 1mm 0; text-align: justify; }
)";

}  // namespace

std::string calculation_record_html(const CheckOutcome& o, const Json& inputs,
                                    const SheetInfo& info, const RecordSource& source) {
    const Json record = check_record(o);
    const Design& d = o.design;
    std::string out = "<!DOCTYPE html>\n<html lang=\"" + std::string(language_code(language())) +
                      "\">\n<head>\n<meta charset=\"utf-8\">\n";
    const std::string title = info.title.empty() ? t(Text::cli_record_heading) : info.title;
    out += "<title>" + xml_escaped(title) + "</title>\n<style>" + kStyle + "</style>\n</head>\n";
    out += "<body>\n<header>\n<h1>" + xml_escaped(t(Text::cli_record_heading)) + "</h1>\n";
    out += "<table class=\"title\">\n";
    const std::string task = source.task == Task::Check ? t(Text::cli_record_task_check)
                                                        : fill(tx_utf8(Text::cli_record_task_size),
                                                               {std::to_string(source.chosen)});
    const std::pair<Text, std::string> title_rows[] = {
        {Text::cli_record_title, xml_escaped(title)},
        {Text::cli_record_number, xml_escaped(info.number)},
        {Text::cli_record_revision, xml_escaped(info.revision)},
        {Text::cli_record_date, xml_escaped(info.date)},
        {Text::cli_record_program, std::string("teklor ") + TEKLOR_VERSION},
        {Text::cli_record_language, t(Text::cli_record_language_name)},
        {Text::cli_record_task, task},
    };
    for (const auto& [label, value] : title_rows) row(out, {t(label), value}, "", 9);
    out += "</table>\n</header>\n";

    // Inputs: the task's, with the gear data of the solution a sizing chose.
    out += "<section class=\"inputs\">\n<h2>" + t(Text::cli_record_inputs) + "</h2>\n<table>\n";
    head_row(out, {Text::cli_record_symbol, Text::cli_record_name, Text::cli_record_value,
                   Text::cli_record_unit, Text::cli_record_source});
    const auto given = [&](const char* name) {
        return std::find(source.given.begin(), source.given.end(), name) != source.given.end();
    };
    const Json& gear = record["inputs"];
    for (const InputField& in : inputs_of(source.task)) {
        if (!inputs.contains(in.name)) continue;
        std::string value = figure(inputs[in.name], 1);
        if (in.choice != nullptr && inputs.contains(std::string(in.name) + "_name"))
            value +=
                " (" + xml_escaped(inputs[std::string(in.name) + "_name"].get<std::string>()) + ")";
        row(out,
            {code(in.name), xml_escaped(std::string(tx_utf8(in.meaning))), value,
             unit_html(in.unit),
             given(in.name) ? t(Text::cli_record_given) : t(Text::cli_record_default_value)},
            "num", 2);
    }
    if (source.task == Task::Size) {
        for (const InputField& in : inputs_of(Task::Check)) {
            bool sizing_input = false;
            for (const InputField& s : inputs_of(Task::Size))
                sizing_input = sizing_input || std::string(s.name) == in.name;
            if (sizing_input || !gear.contains(in.name)) continue;
            row(out,
                {code(in.name), xml_escaped(std::string(tx_utf8(in.meaning))),
                 figure(gear[in.name], 1), unit_html(in.unit), t(Text::cli_record_from_sizing)},
                "num", 2);
        }
    }
    row(out,
        {code("hand"), t(Text::cli_record_hand), hand_name(info.hand), "",
         given("hand") ? t(Text::cli_record_given) : t(Text::cli_record_default_value)},
        "num", 2);
    out += "</table>\n</section>\n";

    // The ratio and, where the check stopped, why.
    out += "<section class=\"ratio\">\n<h2>" + t(Text::cli_record_ratio) + "</h2>\n<table>\n";
    head_row(out, {Text::cli_record_symbol, Text::cli_record_name, Text::cli_record_value,
                   Text::cli_record_limit, Text::cli_record_verdict});
    const bool ratio_ok = record.value("ratio_ok", false);
    row(out,
        {"Δi", t(Text::cli_record_ratio_deviation), figure(record["ratio_dev"], kPercent) + " %",
         t(Text::cli_record_ratio_limit),
         ratio_ok ? t(Text::cli_record_pass) : t(Text::cli_record_fail)},
        "num", 2);
    out += "</table>\n";
    if (record.contains("stop_text") && !record["stop_text"].get<std::string>().empty()) {
        out += "<p><b>" + t(Text::cli_record_stopped) + ":</b> " +
               xml_escaped(record["stop_text"].get<std::string>());
        if (record.contains("stop_reason"))
            out += " (" + xml_escaped(record["stop_reason"].get<std::string>()) + ")";
        out += "</p>\n";
    }
    out += "</section>\n";

    // The four safety factors against their limits.
    out += "<section class=\"safety\">\n<h2>" + t(Text::cli_record_safety) + "</h2>\n<table>\n";
    head_row(out, {Text::cli_record_symbol, Text::cli_record_name, Text::cli_record_value,
                   Text::cli_record_limit, Text::cli_record_verdict});
    for (const SafetyFactor& f : kSafetyFactors) {
        const Json* v =
            record.contains("safety_factors") && record["safety_factors"].contains(f.key)
                ? &record["safety_factors"][f.key]
                : nullptr;
        const bool pass = v != nullptr && passes(f, d);
        std::string name(verdict_text(f.verdict));
        if (!name.empty()) name[0] = static_cast<char>(std::toupper(name[0]));
        out += "<tr><td>" + symbol_html(f.key) + "</td><td>" + xml_escaped(name) +
               "</td><td class=\"num\">" + (v ? figure(*v, 1) : std::string("–")) +
               "</td><td class=\"num\">≥ " + json_number(f.limit) + "</td><td class=\"" +
               (pass ? "pass" : "fail") + "\">" +
               (v == nullptr ? t(Text::cli_record_not_rated)
                : pass       ? t(Text::cli_record_pass)
                             : t(Text::cli_record_fail)) +
               "</td></tr>\n";
    }
    out += "</table>\n</section>\n";

    // The results, as the screens group them; what was not computed is
    // left out.
    bool first = true;
    for (const Group& g : groups()) {
        std::string rows;
        for (const Row& r : g.rows) {
            const Json* v = find_value(record, r.key);
            if (v == nullptr) continue;
            const std::string key = r.key;
            std::string value = figure(*v, r.factor, r.decimals);
            if (record.contains("results") && record["results"].contains(key + "_name"))
                value = xml_escaped(record["results"][key + "_name"].get<std::string>());
            const std::string unit = r.unit ? r.unit : field_unit(key, source.task);
            rows += "<tr data-key=\"" + key + "\"><td>" + symbol_html(r.symbol.text()) +
                    "</td><td>" + xml_escaped(t(r.name)) + "</td><td class=\"num\">" + value +
                    "</td><td>" + unit_html(unit) + "</td></tr>\n";
        }
        if (rows.empty()) continue;
        out += std::string("<section class=\"results") + (first ? " first-result" : "") +
               "\">\n<h2>" + xml_escaped(t(g.heading)) + "</h2>\n<table>\n";
        first = false;
        head_row(out, {Text::cli_record_symbol, Text::cli_record_name, Text::cli_record_value,
                       Text::cli_record_unit});
        out += "<tbody>\n" + rows + "</tbody>\n</table>\n</section>\n";
    }

    out += "<section class=\"basis\">\n<h2>" + t(Text::cli_record_basis) + "</h2>\n<p>" +
           xml_escaped(t(Text::cli_record_basis_text)) + "</p>\n</section>\n";

    // Who prepared, checked and approved the record: the names given, an
    // empty line to write one on where none is, and a line to sign.
    out += "<section class=\"signatures\">\n<h2>" + t(Text::cli_record_signatures) +
           "</h2>\n<table class=\"signatures\">\n";
    head_row(out, {Text::cli_record_role, Text::cli_record_signer, Text::cli_record_date,
                   Text::cli_record_signature});
    const std::pair<Text, const std::string&> signers[] = {
        {Text::cli_record_prepared, info.author},
        {Text::cli_record_checked, info.checker},
        {Text::cli_record_approved, info.approver},
    };
    for (const auto& [role, name] : signers)
        out += "<tr><td>" + t(role) + "</td><td>" + xml_escaped(name) +
               "</td><td></td><td class=\"sign\"></td></tr>\n";
    out += "</table>\n</section>\n";

    // The drawing of the drive, where the geometry was computed: the pair
    // on an A4 sheet, whichever part and sheet the drawing of --svg takes.
    if (o.rated != Rated::Nothing || d.d1 > 0) {
        out += "<section class=\"drawing\">\n<h2>" + t(Text::cli_record_drawing) + "</h2>\n";
        SheetInfo pair = info;
        pair.part = Part::Pair;
        pair.size = SheetSize::A4;
        out += sheet_svg_inline(drive_sheet(d, pair));
        out += "</section>\n";
    }
    out += "</body>\n</html>\n";
    return out;
}

}  // namespace teklor::cli
