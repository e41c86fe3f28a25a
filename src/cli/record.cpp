#include "cli/record.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "cli/cli_inputs.h"
#include "model/reference.h"
#include "model/result_fields.h"
#include "rating/safety_factors.h"
#include "screens/check_screens.h"
#include "screens/page_rows.h"
#include "search/search.h"

namespace teklor::cli {

namespace {

// ---- the result fields -------------------------------------------------------

// The stage of the check that computes a result.
enum class Stage {
    Geometry,  // the gear geometry: computed for every drive that can be rated
    Thermal,   // friction, losses, the balance and the oil: once the balance settled
    Strength,  // the safety factors and load capacity ratings: with a load
};

// The stage of a result field: its group's, a safety factor's own the last.
Stage stage_of(const ResultField& f) {
    for (const SafetyFactor& factor : kSafetyFactors) {
        if (std::get_if<float Design::*>(&f.member) &&
            *std::get_if<float Design::*>(&f.member) == factor.member) {
            return Stage::Strength;
        }
    }
    switch (f.group) {
        case FieldGroup::Geometry:
            return Stage::Geometry;
        case FieldGroup::Thermal:
        case FieldGroup::Lubrication:
            return Stage::Thermal;
        case FieldGroup::Surface:
        case FieldGroup::Root:
        case FieldGroup::Deflection:
        case FieldGroup::Loads:
            break;
    }
    return Stage::Strength;
}

// The fields of the results object, in the catalogue's order.
bool in_results(const ResultField& f) {
    return f.json == JsonPlace::Results;
}

// A result field's value as its kind is written; a choice's name is the
// field named with _name beside it.
Json field_json(const Design& d, const ResultField& f) {
    switch (f.kind) {
        case FieldKind::Flag:
            return f.value(d) != 0;
        case FieldKind::Whole:
        case FieldKind::Choice:
            return static_cast<std::int64_t>(f.value(d));
        case FieldKind::Real:
            break;
    }
    if (const auto* single = std::get_if<float Design::*>(&f.member)) return d.**single;
    return static_cast<float>(f.value(d));
}

std::string name_key(std::string_view name) {
    return std::string(name) + "_name";
}

// ---- names of the choices and the outcomes -------------------------------------

// The name of a choice's value as the forms show it; empty for a value
// outside its table.
std::string choice_name(const std::string& input, int16_t value) {
    const auto pick = [&](const char* first, const char* second) -> std::string {
        return value == 1 ? first : value == 2 ? second : "";
    };
    if (input == "layout") return pick("alsócsigás", "felsőcsigás");
    if (input == "cooling") return pick("természetes", "szellőzőszárnyas");
    const char* groups[] = {"worm_mat", "wheel_mat", "flank_form"};
    for (size_t j = 0; j < 3; ++j) {
        if (input == groups[j]) return choice_label(value, static_cast<int>(j));
    }
    return {};
}

bool is_count(const InputField& input) {
    const std::string name = input.name;
    return !input.real || name == "z1" || name == "z2";
}

// A count of teeth or threads: written as an integer when it is whole.
Json whole(float v) {
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15f) {
        return static_cast<std::int64_t>(v);
    }
    return v;
}

const char* stop_key(CheckStop stop) {
    switch (stop) {
        case CheckStop::Ratio:
            return "ratio";
        case CheckStop::OperatingData:
            return "operating_data";
        case CheckStop::Materials:
            return "materials";
        case CheckStop::GearData:
            return "gear_data";
        case CheckStop::None:
            break;
    }
    return "";
}

// The names of the heat balance's ends, as the field catalogue gives them.
const ResultField& balance_field() {
    static const ResultField& f = *find_result_field("balance");
    return f;
}

std::string trimmed(const std::string& s) {
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// ---- the object -----------------------------------------------------------------

Json inputs_record(const Design& d, Task task) {
    Json in = Json::object();
    for (const InputField& input : inputs_of(task)) {
        const float v = input.value(d);
        in[input.name] = is_count(input) ? whole(v) : Json(v);
        if (input.choice != nullptr) {
            in[std::string(input.name) + "_name"] = choice_name(input.name, d.*input.choice);
        }
    }
    return in;
}

Json units_of(Task task, bool rated) {
    Json units = Json::object();
    for (const InputField& input : inputs_of(task)) {
        units[input.name] = *input.unit ? input.unit : "-";
    }
    units["ratio_dev"] = "-";
    if (rated) {
        for (const ResultField& f : result_fields()) {
            if (in_results(f)) units[std::string(f.name)] = std::string(f.unit);
        }
    }
    return units;
}

void add_stop(Json& out, const Design& d, CheckStop stop) {
    out["stop"] = stop_key(stop);
    out["stop_text"] = check_stop_text(d, stop);
    const std::string why = check_stop_reason(d, stop);
    if (!why.empty()) out["stop_reason"] = why;
}

Json started(int line) {
    Json out = Json::object();
    if (line > 0) out["line"] = line;
    return out;
}

void add_results(Json& results, const Design& d, Stage upto) {
    for (const ResultField& f : result_fields()) {
        if (!in_results(f) || stage_of(f) > upto) continue;
        results[std::string(f.name)] = field_json(d, f);
        if (f.kind == FieldKind::Choice) {
            results[name_key(f.name)] = std::string(f.choice_name(d).value_or(""));
        }
    }
}

// The ratings of a rated drive: the balance, the results computed, the
// safety factors and their verdicts.
void add_rating_record(Json& out, const Design& d) {
    out["balance"] = std::string(balance_field().choice_name(d).value_or(""));
    if (d.balance != BalanceEnd::Settled) {
        out["balance_text"] = trimmed(check_summary_rows(d).front());
    }
    out["thermal_passes"] = d.thermal_passes;
    out["thermal_valid"] = d.thermal_valid;
    const bool balance_computed =
        d.balance == BalanceEnd::Settled || d.balance == BalanceEnd::NoOutputPower;
    Json results = Json::object();
    add_results(results, d,
                d.thermal_valid    ? Stage::Strength
                : balance_computed ? Stage::Thermal
                                   : Stage::Geometry);
    out["results"] = std::move(results);

    Json factors = Json::object();
    Json passes = Json::object();
    bool all = d.thermal_valid;
    for (const SafetyFactor& f : kSafetyFactors) {
        const bool pass = d.thermal_valid && teklor::passes(f, d);
        if (d.thermal_valid) factors[f.key] = d.*f.member;
        passes[f.key] = pass;
        all = all && pass;
    }
    out["safety_factors"] = std::move(factors);
    out["passes"] = std::move(passes);
    out["all_pass"] = all;
}

}  // namespace

Json check_record(const CheckOutcome& o) {
    const Design& d = o.design;
    const CheckStop stop = o.stop;
    Json out = started(o.line);
    out["inputs"] = inputs_record(d, Task::Check);
    if (stop != CheckStop::None && stop != CheckStop::Ratio) {
        add_stop(out, d, stop);
        out["units"] = units_of(Task::Check, false);
        return out;
    }
    out["ratio_dev"] = d.ratio_dev;
    out["ratio_ok"] = stop == CheckStop::None;
    if (stop == CheckStop::Ratio || o.rated == Rated::Nothing) {
        add_stop(out, d, CheckStop::Ratio);
        Json results = Json::object();
        add_results(results, d, Stage::Geometry);
        out["results"] = std::move(results);
    } else {
        add_rating_record(out, d);
    }
    out["units"] = units_of(Task::Check, true);
    return out;
}

namespace {

// The key of each verdict that rejects a candidate, in the search's order:
// those of no safety factor, then the factors'.
constexpr std::pair<Verdict, const char*> kNoFactor[] = {
    {Verdict::Shift, "shift"},
    {Verdict::Undefined, "undefined"},
    {Verdict::Unsettled, "unsettled"},
    {Verdict::NoOutputPower, "no_power"},
};

std::vector<std::pair<Verdict, const char*>> rejections() {
    std::vector<std::pair<Verdict, const char*>> v(std::begin(kNoFactor), std::end(kNoFactor));
    for (const SafetyFactor& f : kSafetyFactors) v.emplace_back(f.verdict, f.key);
    return v;
}

const char* rejection_key(Verdict v) {
    for (const auto& [verdict, key] : rejections()) {
        if (verdict == v) return key;
    }
    return "stored";
}

void add_counts(Json& out, const VerdictCounts& counts) {
    for (const auto& [verdict, key] : rejections()) out[key] = counts[verdict];
}

Json counts_record(const VerdictCounts& counts) {
    Json out = Json::object();
    add_counts(out, counts);
    return out;
}

Json rejected_record(const SearchTally& t) {
    Json by_a = Json::array();
    for (int16_t k = 0; k < t.searched; ++k) {
        const SearchTally::CentreDistance& at = t.by_a[static_cast<size_t>(k)];
        Json one = Json::object();
        one["a"] = at.a;
        add_counts(one, at.counts);
        by_a.push_back(std::move(one));
    }
    Json out = Json::object();
    out["total"] = counts_record(t.total);
    out["by_a"] = std::move(by_a);
    return out;
}

Json nearest_miss_record(const NearestMiss& miss) {
    if (!miss.found) return nullptr;
    Json out = Json::object();
    out["a"] = miss.a;
    out["z1"] = whole(miss.z1);
    out["z2"] = whole(miss.z2);
    out["q"] = miss.q;
    out["m"] = miss.m;
    out["failed"] = rejection_key(miss.failed);
    for (int16_t k = 0; k < miss.rated && k < static_cast<int16_t>(kSafetyFactorCount); ++k) {
        out[kSafetyFactors[k].key] = miss.factor[static_cast<size_t>(k)];
    }
    return out;
}

// The ratio deviation of a drive with these tooth and thread counts, as
// the check computes it.
float ratio_deviation(const Design& d, float z1, float z2) {
    Design t;
    t.i_nom = d.i_nom;
    t.z1 = z1;
    t.z2 = z2;
    calc_ratio_deviation(t);
    return t.ratio_dev;
}

Json solutions_record(const Design& d) {
    Json solutions = Json::array();
    const int count =
        d.sol_count >= 1 && d.sol_count <= kSolutionTableSize ? static_cast<int>(d.sol_count) : 0;
    for (int k = 1; k <= count; ++k) {
        const auto i = static_cast<size_t>(k);
        Json s = Json::object();
        s["z1"] = whole(d.sol_z1[i]);
        s["z2"] = whole(d.sol_z2[i]);
        s["q"] = d.sol_q[i];
        s["m"] = d.sol_m[i];
        s["x"] = d.sol_x[i];
        s["eta"] = d.sol_eta[i];
        s["S_T"] = d.sol_S_T[i];
        s["S_f"] = d.sol_S_f[i];
        s["S_b"] = d.sol_S_b[i];
        s["ratio_dev"] = ratio_deviation(d, d.sol_z1[i], d.sol_z2[i]);
        solutions.push_back(std::move(s));
    }
    return solutions;
}

}  // namespace

Json size_record(const SizeOutcome& o) {
    const Design& d = o.design;
    Json out = started(o.line);
    out["inputs"] = inputs_record(d, Task::Size);
    if (o.stop != CheckStop::None) {
        add_stop(out, d, o.stop);
        out["units"] = units_of(Task::Size, false);
        return out;
    }
    out["a"] = d.a;
    out["solutions"] = solutions_record(d);
    out["rejected"] = rejected_record(d.search.tally);
    out["nearest_miss"] = nearest_miss_record(d.search.tally.nearest);
    const std::optional<Verdict> governing = governing_rating(d);
    out["governing"] = governing ? Json(rejection_key(*governing)) : Json(nullptr);
    if (o.every) {
        Json chosen = Json::array();
        int k = 0;
        for (const Design& c : o.rated) {
            Json one = Json::object();
            one["solution"] = ++k;
            one["a"] = c.a;
            one["z1"] = whole(c.z1);
            one["z2"] = whole(c.z2);
            one["q"] = c.q;
            one["m"] = c.m;
            one["ratio_dev"] = c.ratio_dev;
            add_rating_record(one, c);
            chosen.push_back(std::move(one));
        }
        out["chosen"] = std::move(chosen);
    } else if (o.chosen > 0) {
        out["chosen"] = o.chosen;
        out["ratio_dev"] = d.ratio_dev;
        add_rating_record(out, d);
    }
    Json units = units_of(Task::Size, o.chosen > 0 || o.every);
    units["a"] = "mm";
    units["rejected"] = "-";
    Json miss_units = {{"a", "mm"}, {"z1", "-"}, {"z2", "-"}, {"q", "-"}, {"m", "mm"}};
    for (const SafetyFactor& f : kSafetyFactors) miss_units[f.key] = "-";
    units["nearest_miss"] = std::move(miss_units);
    units["solutions"] = {{"z1", "-"},  {"z2", "-"},       {"q", "-"},   {"m", "mm"},
                          {"x", "-"},   {"eta", "-"},      {"S_T", "-"}, {"S_f", "-"},
                          {"S_b", "-"}, {"ratio_dev", "-"}};
    out["units"] = std::move(units);
    return out;
}

Json bad_line_record(const BadLine& b) {
    Json out = Json::object();
    out["line"] = b.line;
    out["error"] = b.message;
    return out;
}

// ---- the shapes -------------------------------------------------------------------

namespace {

std::vector<Property> input_properties(Task task) {
    std::vector<Property> props;
    for (const InputField& input : inputs_of(task)) {
        const std::string unit = *input.unit ? input.unit : "-";
        if (input.choice != nullptr || !input.real) {
            props.push_back(always(integer(input.name, input.choice ? "" : unit, input.meaning)));
        } else {
            props.push_back(always(number(input.name, unit, input.meaning)));
        }
        if (input.choice != nullptr) {
            props.push_back(
                always(text(std::string(input.name) + "_name",
                            std::string("a ") + input.name +
                                " választás neve, ahogy a program írja (üres, ha nincs ilyen)")));
        }
    }
    return props;
}

Property line_property() {
    return integer("line", "", "a bemenet sorának száma (a bemenő adatok - helyett)");
}

Property units_property() {
    Property p = object("units",
                        "minden szám mértékegysége a neve szerint; egy tömb vagy objektum "
                        "számaié egy objektumban a nevén",
                        {});
    p.type = Type::Map;
    p.item_type = Type::Map;
    return p;
}

Property stop_properties_key() {
    return text("stop", "miért állt meg a számítás a biztonsági tényezők előtt",
                {"ratio", "operating_data", "materials", "gear_data"});
}

Property stop_text_property() {
    return text("stop_text", "a megállás oka, ahogy a program írja");
}

Property stop_reason_property() {
    return text("stop_reason", "a nem teljesülő feltétel az összevetett értékekkel, ha van");
}

std::vector<Property> rating_properties() {
    std::vector<Property> results;
    for (const ResultField& f : result_fields()) {
        if (!in_results(f)) continue;
        const std::string name(f.name), meaning(f.meaning), unit(f.unit);
        switch (f.kind) {
            case FieldKind::Real:
                results.push_back(number(name, unit, meaning));
                break;
            case FieldKind::Whole:
                results.push_back(integer(name, unit, meaning));
                break;
            case FieldKind::Flag:
                results.push_back(boolean(name, meaning));
                break;
            case FieldKind::Choice: {
                results.push_back(integer(name, "", meaning));
                std::vector<std::string> names;
                for (std::string_view c : f.choices) names.emplace_back(c);
                names.emplace_back();  // a value outside the choices
                results.push_back(text(name_key(f.name), "the name of " + name, names));
                break;
            }
        }
    }
    std::vector<Property> factors, passes;
    for (const SafetyFactor& f : kSafetyFactors) {
        const std::string meaning(find_result_field(f.key)->meaning);
        factors.push_back(number(f.key, "-", meaning));
        passes.push_back(always(boolean(f.key, meaning + " legalább 1")));
    }
    return {
        text("balance", "hogyan végződött a hőegyensúly számítása",
             {balance_field().choices.begin(), balance_field().choices.end()}),
        text("balance_text", "miért nincs terhelés, ahogy a program írja (ha nem settled)"),
        integer("thermal_passes", "", "a hőegyensúly menetei"),
        boolean("thermal_valid", "a hőegyensúly beállt, és van kimenő teljesítmény"),
        object("results", "a kiszámított eredmények", std::move(results)),
        object("safety_factors", "a kiszámított biztonsági tényezők", std::move(factors)),
        object("passes", "megfelel-e a biztonsági tényező", std::move(passes)),
        boolean("all_pass", "mind a négy biztonsági tényező megfelel"),
    };
}

Property make_check_shape() {
    Property root;
    root.meaning = "egy hajtás ellenőrzése: bemenő adatok, eredmények, biztonsági tényezők";
    root.properties = {
        line_property(),
        always(object("inputs", "a bemenő adatok", input_properties(Task::Check))),
        number("ratio_dev", "-", "áttételeltérés: z2 / (z1 i_nom) - 1"),
        boolean("ratio_ok", "az áttételeltérés legfeljebb 5 %"),
        stop_properties_key(),
        stop_text_property(),
        stop_reason_property(),
    };
    for (Property& p : rating_properties()) root.properties.push_back(std::move(p));
    root.properties.push_back(always(units_property()));
    return root;
}

std::vector<std::string> factor_keys() {
    std::vector<std::string> v;
    for (const SafetyFactor& f : kSafetyFactors) v.emplace_back(f.key);
    return v;
}

Property make_size_shape() {
    const std::vector<Property> counts = [] {
        std::vector<Property> v;
        for (const auto& [verdict, key] : rejections()) {
            (void)verdict;
            v.push_back(always(integer(key, "", std::string("elvetve: ") + key)));
        }
        return v;
    }();
    std::vector<Property> by_a{always(number("a", "mm", "a vizsgált tengelytáv"))};
    by_a.insert(by_a.end(), counts.begin(), counts.end());
    std::vector<Property> miss{
        always(number("a", "mm", "tengelytáv")),
        always(integer("z1", "", "csiga fogszám")),
        always(integer("z2", "", "csigakerék fogszám")),
        always(number("q", "-", "átmérőhányados")),
        always(number("m", "mm", "modul")),
        always(text("failed", "a tényező, amelyen elbukott", factor_keys())),
    };
    for (const SafetyFactor& f : kSafetyFactors) {
        miss.push_back(number(f.key, "-", std::string(find_result_field(f.key)->meaning)));
    }
    Property root;
    root.meaning = "méretezés: a megoldások, az elvetett változatok, a legközelebbi változat";
    root.properties = {
        line_property(),
        always(object("inputs", "a bemenő adatok", input_properties(Task::Size))),
        stop_properties_key(),
        stop_text_property(),
        stop_reason_property(),
        number("a", "mm", "a megoldások tengelytávja (ha nincs: a legnagyobb vizsgált)"),
        array("solutions", "a megoldások, ahogy a megoldástábla tárolja",
              {always(integer("z1", "", "csiga fogszám")),
               always(integer("z2", "", "csigakerék fogszám")),
               always(number("q", "-", "átmérőhányados")), always(number("m", "mm", "modul")),
               always(number("x", "-", "profileltolás-tényező")),
               always(number("eta", "-", "hajtómű hatásfoka")),
               always(number("S_T", "-", "termikus biztonsági tényező")),
               always(number("S_f", "-", "felületi teherbírás biztonsága")),
               always(number("S_b", "-", "fogtő teherbírás biztonsága")),
               always(number("ratio_dev", "-", "áttételeltérés: z2 / (z1 i_nom) - 1"))}),
        object("rejected", "az elvetett változatok száma okok szerint",
               {always(object("total", "összesen", counts)),
                always(array("by_a", "tengelytávonként", by_a))}),
        or_null(object("nearest_miss", "a legközelebbi elvetett változat", miss)),
        or_null(text("governing", "a mértékadó vizsgálat (ami a kisebb tengelytávot elvetette)",
                     [] {
                         std::vector<std::string> v{"unsettled", "no_power"};
                         for (std::string& k : factor_keys()) v.push_back(std::move(k));
                         return v;
                     }())),
        either(
            "chosen", "a választott megoldás (--choose K), vagy minden megoldás (--choose all)",
            {integer("chosen", "", "a választott megoldás sorszáma; eredményei a gyökérben"),
             array("chosen", "minden megoldás, mintha azt választották volna",
                   [] {
                       std::vector<Property> v{
                           always(integer("solution", "", "a megoldás sorszáma")),
                           always(number("a", "mm", "tengelytáv")),
                           always(integer("z1", "", "csiga fogszám")),
                           always(integer("z2", "", "csigakerék fogszám")),
                           always(number("q", "-", "átmérőhányados")),
                           always(number("m", "mm", "modul")),
                           always(number("ratio_dev", "-", "áttételeltérés: z2 / (z1 i_nom) - 1")),
                       };
                       for (Property& p : rating_properties()) v.push_back(std::move(p));
                       return v;
                   }())}),
        number("ratio_dev", "-", "a választott megoldás áttételeltérése: z2 / (z1 i_nom) - 1"),
    };
    for (Property& p : rating_properties()) root.properties.push_back(std::move(p));
    root.properties.push_back(always(units_property()));
    return root;
}

}  // namespace

const Property& check_shape() {
    static const Property p = make_check_shape();
    return p;
}

const Property& size_shape() {
    static const Property p = make_size_shape();
    return p;
}

}  // namespace teklor::cli
