#include "cli/record_html.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cli/cli_json.h"
#include "cli/record.h"
#include "cli/sheet_writers.h"
#include "frame/names.h"
#include "model/arith.h"
#include "model/result_fields.h"
#include "rating/safety_factors.h"
#include "texts/texts.h"

namespace teklor::cli {

namespace {

// The record's own texts, in Hungarian like the command line's output.
struct RecordTexts {
    const char* heading;
    const char* title;
    const char* number;
    const char* date;
    const char* program;
    const char* language;
    const char* language_name;
    const char* task;
    const char* task_check;
    const char* task_size;  // followed by the solution's number
    const char* inputs;
    const char* symbol;
    const char* name;
    const char* value;
    const char* unit;
    const char* source;
    const char* given;
    const char* default_value;
    const char* from_sizing;
    const char* hand;
    const char* safety;
    const char* limit;
    const char* verdict;
    const char* pass;
    const char* fail;
    const char* not_rated;
    const char* ratio;
    const char* ratio_deviation;
    const char* ratio_limit;
    const char* stopped;
    const char* drawing;
    const char* basis;
    const char* basis_text;
    const char* yes;
    const char* no;
};
constexpr RecordTexts kText = {
    "Csigahajtás számítási jegyzőkönyve",
    "Cím",
    "Rajzszám",
    "Dátum",
    "Program",
    "Nyelv",
    "magyar",
    "Feladat",
    "ellenőrzés",
    "méretezés, kiválasztott megoldás: ",
    "Bemenő adatok",
    "Jel",
    "Megnevezés",
    "Érték",
    "Egység",
    "Forrás",
    "megadott",
    "alapérték",
    "méretezés eredménye",
    "Menetemelkedés iránya",
    "Biztonsági tényezők",
    "Határérték",
    "Értékelés",
    "megfelel",
    "NEM FELEL MEG",
    "nem számított",
    "Áttétel",
    "Áttétel eltérése z2 / (z1 i) − 1",
    "megengedett eltérés legfeljebb 5 %",
    "A számítás megállt",
    "Rajz",
    "A számítás alapja",
    "A geometria a hengeres csigahajtások szabványos összefüggéseit követi (tengelytáv, "
    "modul, átmérőhányados és fogszámok alapján, profileltolással). A súrlódás, a "
    "veszteségek és a hatásfok a program saját összefüggései; az olajfürdő hőmérsékletét "
    "hőmérleg adja, amelyet a program a kiegyenlítődésig ismétel. A felületi teherbírás, a "
    "fogtőfeszültség és a csigatengely lehajlása a program anyagpár-táblázatain alapul. Az "
    "önzárás és a visszahajtási hatásfok a csigahajtások klasszikus súrlódásiszög-"
    "összefüggései szerint számít (G. Niemann, H. Winter: Maschinenelemente, Band III, "
    "Springer). Az értékek a program egyszeres pontosságú eredményei, ahogy a JSON kimenet "
    "is közli őket.",
    "igen",
    "nem",
};

// A result or input as a row: its record field's name, the symbol (an
// underscore starts its subscript), the Hungarian name, the unit shown
// when it differs from the field's own, the factor to it and the decimals
// it is shown to.
struct Row {
    const char* key;
    const char* symbol;
    const char* name;
    const char* unit = nullptr;
    double factor = 1;
    int decimals = 3;
};

// The screens' degree and per cent.
constexpr double kDegrees = 1 / rating_arith::kRadPerDegree;
constexpr double kPercent = 100;

struct Group {
    const char* heading;
    std::vector<Row> rows;
};

// The results as the result screens group them.
const std::vector<Group>& groups() {
    static const std::vector<Group> g = {
        {"Geometriai méretek",
         {{"a", "a", "Tengelytáv"},
          {"a0", "a_0", "Elemi tengelytáv"},
          {"q", "q", "Átmérőhányados"},
          {"m", "m", "Modul"},
          {"ha_factor", "h_a*", "Fejmagasságtényező"},
          {"c_factor", "c*", "Lábhézagtényező"},
          {"alpha_0", "α_0", "Profilszög", "°", kDegrees, 0},
          {"z1", "z_1", "Csiga fogszáma"},
          {"z2", "z_2", "Csigakerék fogszáma"},
          {"i_act", "i", "Áttétel"},
          {"d1", "d_1", "Csiga osztókör átmérője"},
          {"d2", "d_2", "Csigakerék osztókör átmérője"},
          {"dw1", "d_w1", "Csiga gördülőkör átmérője"},
          {"dw2", "d_w2", "Csigakerék gördülőkör átmérője"},
          {"da1", "d_a1", "Csiga fejkör átmérője"},
          {"da2", "d_a2", "Csigakerék fejkör átmérője"},
          {"df1", "d_f1", "Csiga lábkör átmérője"},
          {"df2", "d_f2", "Csigakerék lábkör átmérője"},
          {"b1", "b_1", "Csiga minimális hossza"},
          {"pz1", "p_z1", "Emelkedés"},
          {"px1", "p_x1", "Axiális osztás"},
          {"gamma", "γ", "Emelkedési szög", "°", kDegrees},
          {"alpha_n", "α_n", "Főmetszeti profilszög", "°", kDegrees},
          {"h_tooth", "h", "Hézagmentes fogmagasság"},
          {"h_chord", "h_s", "Foghúrmélység"},
          {"s_chord", "s_s", "Foghúrméret"},
          {"b2", "b_2", "Csigakerék szélessége"},
          {"x", "x", "Profileltolás-tényező"},
          {"dae2", "d_ae2", "Csigakerék maximális átmérője"},
          {"rk2", "r_k2", "Külső görbületi sugár"}}},
        {"Energetikai és termikus jellemzők",
         {{"P1", "P_1", "Bemenő teljesítmény"},
          {"P2", "P_2", "Kimenő teljesítmény"},
          {"P_tooth", "P_vz", "Fogsúrlódási veszteség"},
          {"P_bearing", "P_vcs", "Csapágyazási veszteség"},
          {"P_idle", "P_v0", "Üresjárási veszteség"},
          {"eta", "η", "Hajtómű hatásfok", "%", kPercent},
          {"eta_z", "η_z", "Fogazati hatásfok", "%", kPercent},
          {"v_s", "v_s", "Csúszósebesség"},
          {"mu", "μ", "Súrlódási tényező"},
          {"theta_amb", "ϑ_0", "Környezeti hőmérséklet"},
          {"theta_oil", "ϑ_olaj", "Olajfürdő hőmérséklete"},
          {"theta_max", "ϑ_max", "Megengedett hőmérséklet"}}},
        {"Önzárás és visszahajtás",
         {{"rho_0", "ρ_0", "Súrlódási szög álló helyzetben", "°", kDegrees},
          {"rho_z", "ρ_z", "Súrlódási szög mozgás közben", "°", kDegrees},
          {"eta_z_back", "η_z'", "Visszahajtási fogazati hatásfok", "%", kPercent},
          {"self_locking_static", "", "Önzáró álló helyzetben"},
          {"self_locking_dynamic", "", "Önzáró mozgás közben"}}},
        {"Kenés",
         {{"nu40", "ν_40", "Az olaj viszkozitása 40 °C-on"},
          {"nu_oil", "ν", "Az olaj viszkozitása üzemi hőmérsékleten"},
          {"oil_grades", "", "Megfelelő viszkozitású olajok"},
          {"oil_min", "V_min", "Olajszükséglet merülő kenéshez, legalább"},
          {"oil_max", "V_max", "Olajszükséglet merülő kenéshez, legfeljebb"},
          {"grease_ok", "", "Zsírkenés is alkalmazható"},
          {"forced_lube", "", "Kényszerkenés szükséges"}}},
        {"Teherbírás",
         {{"p_eq", "p", "Egyenértékű felületi nyomás"},
          {"p_perm", "p_meg", "Megengedett felületi nyomás"},
          {"sigma_b", "σ_b", "Egyenértékű fogtőfeszültség"},
          {"sigma_b_perm", "σ_b,meg", "Megengedett fogtőfeszültség"},
          {"l_span", "l_min", "Csigatengely támaszköze, legalább"},
          {"l_max", "l_max", "Csigatengely támaszköze, legfeljebb"},
          {"f_d", "f_min", "Csigatengely lehajlása a legkisebb támaszköznél"},
          {"f_max", "f_max", "Csigatengely lehajlása a legnagyobb támaszköznél"},
          {"f_perm", "f_meg", "Csigatengely megengedett lehajlása"},
          {"S_d_max", "S_max", "Biztonsági tényező lehajlásra, legkisebb támaszköz"}}},
        {"Erők és nyomatékok",
         {{"F_t1", "F_t1", "Kerületi erő a csigán (axiális erő a csigakeréken)"},
          {"F_t2", "F_t2", "Kerületi erő a csigakeréken (axiális erő a csigán)"},
          {"F_r", "F_r", "Radiális erő"},
          {"T1", "T_1", "Nyomaték a csigatengelyen"},
          {"T2", "T_2", "Nyomaték a csigakerék tengelyén"},
          {"n2", "n_2", "Csigakerék fordulatszáma"}}},
        {"Csapágyterhelések a megadott csapágytávolságoknál",
         {{"F_ax1", "F_ax1", "Csigatengely vezetőcsapágyának axiális terhelése"},
          {"F_A1r", "F_A1r", "Csiga A csapágyának reakciója a radiális és axiális erő síkjában"},
          {"F_B1r", "F_B1r", "Csiga B csapágyának reakciója a radiális és axiális erő síkjában"},
          {"F_1t", "F_1t", "Csiga csapágyainak reakciója a kerületi erő síkjában"},
          {"F_A1", "F_A1", "Csiga A csapágyának radiális terhelése"},
          {"F_B1", "F_B1", "Csiga B csapágyának radiális terhelése"},
          {"f_d_l1", "f_l1", "Csigatengely lehajlása az l1 csapágytávolságnál"},
          {"S_d_l1", "S_l1", "Biztonsági tényező lehajlásra az l1 csapágytávolságnál"},
          {"F_ax2", "F_ax2", "Keréktengely vezetőcsapágyának axiális terhelése"},
          {"F_A2r", "F_A2r", "Kerék A csapágyának reakciója a radiális és axiális erő síkjában"},
          {"F_B2r", "F_B2r", "Kerék B csapágyának reakciója a radiális és axiális erő síkjában"},
          {"F_2t", "F_2t", "Kerék csapágyainak reakciója a kerületi erő síkjában"},
          {"F_A2", "F_A2", "Kerék A csapágyának radiális terhelése"},
          {"F_B2", "F_B2", "Kerék B csapágyának radiális terhelése"}}},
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
    if (v.is_boolean()) return v.get<bool>() ? kText.yes : kText.no;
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

void head_row(std::string& out, const std::vector<const char*>& cells) {
    out += "<thead><tr>";
    for (const char* c : cells) out += std::string("<th>") + c + "</th>";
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
    std::string out = "<!DOCTYPE html>\n<html lang=\"hu\">\n<head>\n<meta charset=\"utf-8\">\n";
    const std::string title = info.title.empty() ? kText.heading : info.title;
    out += "<title>" + xml_escaped(title) + "</title>\n<style>" + kStyle + "</style>\n</head>\n";
    out += "<body>\n<header>\n<h1>" + xml_escaped(kText.heading) + "</h1>\n";
    out += "<table class=\"title\">\n";
    const std::string task = source.task == Task::Check
                                 ? std::string(kText.task_check)
                                 : std::string(kText.task_size) + std::to_string(source.chosen);
    const std::pair<const char*, std::string> title_rows[] = {
        {kText.title, xml_escaped(title)},
        {kText.number, xml_escaped(info.number)},
        {kText.date, xml_escaped(info.date)},
        {kText.program, std::string("teklor ") + TEKLOR_VERSION},
        {kText.language, kText.language_name},
        {kText.task, task},
    };
    for (const auto& [label, value] : title_rows) row(out, {label, value}, "", 9);
    out += "</table>\n</header>\n";

    // Inputs: the task's, with the gear data of the solution a sizing chose.
    out += "<section class=\"inputs\">\n<h2>" + std::string(kText.inputs) + "</h2>\n<table>\n";
    head_row(out, {kText.symbol, kText.name, kText.value, kText.unit, kText.source});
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
             unit_html(in.unit), given(in.name) ? kText.given : kText.default_value},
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
                 figure(gear[in.name], 1), unit_html(in.unit), kText.from_sizing},
                "num", 2);
        }
    }
    row(out,
        {code("hand"), kText.hand, hand_name(info.hand), "",
         given("hand") ? kText.given : kText.default_value},
        "num", 2);
    out += "</table>\n</section>\n";

    // The ratio and, where the check stopped, why.
    out += "<section class=\"ratio\">\n<h2>" + std::string(kText.ratio) + "</h2>\n<table>\n";
    head_row(out, {kText.symbol, kText.name, kText.value, kText.limit, kText.verdict});
    const bool ratio_ok = record.value("ratio_ok", false);
    row(out,
        {"Δi", kText.ratio_deviation, figure(record["ratio_dev"], kPercent) + " %",
         kText.ratio_limit, ratio_ok ? kText.pass : kText.fail},
        "num", 2);
    out += "</table>\n";
    if (record.contains("stop_text") && !record["stop_text"].get<std::string>().empty()) {
        out += "<p><b>" + std::string(kText.stopped) + ":</b> " +
               xml_escaped(record["stop_text"].get<std::string>());
        if (record.contains("stop_reason"))
            out += " (" + xml_escaped(record["stop_reason"].get<std::string>()) + ")";
        out += "</p>\n";
    }
    out += "</section>\n";

    // The four safety factors against their limits.
    out += "<section class=\"safety\">\n<h2>" + std::string(kText.safety) + "</h2>\n<table>\n";
    head_row(out, {kText.symbol, kText.name, kText.value, kText.limit, kText.verdict});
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
               (v == nullptr ? kText.not_rated
                : pass       ? kText.pass
                             : kText.fail) +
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
            rows += "<tr data-key=\"" + key + "\"><td>" + symbol_html(r.symbol) + "</td><td>" +
                    xml_escaped(r.name) + "</td><td class=\"num\">" + value + "</td><td>" +
                    unit_html(unit) + "</td></tr>\n";
        }
        if (rows.empty()) continue;
        out += std::string("<section class=\"results") + (first ? " first-result" : "") +
               "\">\n<h2>" + xml_escaped(g.heading) + "</h2>\n<table>\n";
        first = false;
        head_row(out, {kText.symbol, kText.name, kText.value, kText.unit});
        out += "<tbody>\n" + rows + "</tbody>\n</table>\n</section>\n";
    }

    out += "<section class=\"basis\">\n<h2>" + std::string(kText.basis) + "</h2>\n<p>" +
           xml_escaped(kText.basis_text) + "</p>\n</section>\n";

    // The drawing, where the geometry was computed.
    if (o.rated != Rated::Nothing || d.d1 > 0) {
        out += "<section class=\"drawing\">\n<h2>" + std::string(kText.drawing) + "</h2>\n";
        out += sheet_svg_inline(drive_sheet(d, info));
        out += "</section>\n";
    }
    out += "</body>\n</html>\n";
    return out;
}

}  // namespace teklor::cli
