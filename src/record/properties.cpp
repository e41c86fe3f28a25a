#include "record/properties.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "console/texts.h"
#include "frame/names.h"
#include "model/arith.h"
#include "model/reference.h"
#include "model/result_fields.h"
#include "rating/safety_factors.h"
#include "record/codes.h"
#include "record/field_meanings.h"
#include "record/record.h"
#include "screens/check_screens.h"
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
        case FieldGroup::Agma:
            break;
    }
    return Stage::Strength;
}

// The stage the results of a source reach: the geometry where the ratio
// test stopped the check, else as far as the heat balance allowed.
Stage reached(const Source& s) {
    const Design& d = s.d;
    if (s.rating != Rating::Rated) return Stage::Geometry;
    if (d.thermal_valid) return Stage::Strength;
    const bool balance_computed =
        d.balance == BalanceEnd::Settled || d.balance == BalanceEnd::NoOutputPower;
    return balance_computed ? Stage::Thermal : Stage::Geometry;
}

// Every angle is written in radians: a field the record holds in the
// screens' degrees is converted by the formulas' degree.
bool in_degrees(const ResultField& f) {
    return f.unit == "°";
}

// A result field's value as its kind is written.
Json field_json(const Design& d, const ResultField& f) {
    if (in_degrees(f)) {
        return rating_arith::store(static_cast<long double>(f.value(d)) *
                                   rating_arith::kRadPerDegree);
    }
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

// A result field of the results object, and a choice's name beside it
// (the field named with _name), each present once its stage is reached.
void add_result_properties(std::vector<Property>& results, const ResultField& f) {
    const std::string name(f.name), meaning = field_meaning(f.name),
                                    unit(in_degrees(f) ? "rad" : f.unit);
    // A field of an optional input only when that is given.  Its stage is
    // found once, when the shape is made, not for every record.
    const Reading read = [&f, stage = stage_of(f)](const Property&,
                                                   const Source& s) -> std::optional<Json> {
        if (stage > reached(s)) return std::nullopt;
        if (f.given != nullptr && !(s.d.*f.given)) return std::nullopt;
        return field_json(s.d, f);
    };
    if (in_degrees(f)) {
        results.push_back(reads(number(name, unit, meaning), read));
        return;
    }
    switch (f.kind) {
        case FieldKind::Real:
            results.push_back(reads(number(name, unit, meaning), read));
            return;
        case FieldKind::Whole:
            results.push_back(reads(integer(name, unit, meaning), read));
            return;
        case FieldKind::Flag:
            results.push_back(reads(boolean(name, meaning), read));
            return;
        case FieldKind::Choice:
            break;
    }
    results.push_back(reads(integer(name, "", meaning), read));
    std::vector<std::string> names(f.choices.begin(), f.choices.end());
    names.emplace_back();  // a value outside the choices
    results.push_back(reads(
        text(name + "_name", fill(tx_utf8(Text::cli_schema_result_choice_name), {name}), names),
        [&f](const Property&, const Source& s) -> std::optional<Json> {
            if (stage_of(f) > reached(s)) return std::nullopt;
            return std::string(f.choice_name(s.d).value_or(""));
        }));
}

// ---- names of the choices and the outcomes -------------------------------------

// The name of a choice's value as the forms show it; empty for a value
// outside its table.
std::string choice_name(const std::string& input, int16_t value) {
    const auto pick = [&](Text first, Text second) -> std::string {
        return value == 1   ? std::string(tx_utf8(first))
               : value == 2 ? std::string(tx_utf8(second))
                            : "";
    };
    if (input == "layout") return pick(Text::cli_choice_layout_1, Text::cli_choice_layout_2);
    if (input == "cooling") return pick(Text::cli_choice_cooling_1, Text::cli_choice_cooling_2);
    if (input == "casting") {
        return value == 3 ? std::string(tx_utf8(Text::cli_choice_casting_3))
                          : pick(Text::cli_choice_casting_1, Text::cli_choice_casting_2);
    }
    const char* groups[] = {"worm_mat", "wheel_mat", "flank_form"};
    for (size_t j = 0; j < 3; ++j) {
        if (input == groups[j]) return choice_text(value, static_cast<int>(j));
    }
    return {};
}

bool is_count(const InputField& input) {
    const std::string name = input.name;
    return !input.real || name == "z1" || name == "z2";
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

// The stop a record tells of: a sizing's, a check's that stopped before the
// ratings, the ratio test's where it holds the geometry only.
CheckStop stop_of(const Source& s) {
    if (s.size != nullptr) return s.size->stop;
    if (s.check == nullptr) return CheckStop::None;
    if (s.rating == Rating::None) return s.check->stop;
    return s.rating == Rating::Geometry ? CheckStop::Ratio : CheckStop::None;
}

// The names of the heat balance's ends, as the field catalogue gives them.
const ResultField& balance_field() {
    static const ResultField& f = *find_result_field("balance");
    return f;
}

bool rated(const Source& s) {
    return s.rating == Rating::Rated;
}

const Property* property_named(const Property& object, std::string_view name) {
    for (const Property& p : object.properties) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

// The units of an object's numbers, integers and booleans by name: its
// unit, "-" where it has none.
void add_units(Json& units, const Property& object) {
    for (const Property& p : object.properties) {
        if (p.type != Type::String) units[p.name] = p.unit.empty() ? "-" : p.unit;
    }
}

}  // namespace

Json whole(float v) {
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15f) {
        return static_cast<std::int64_t>(v);
    }
    return v;
}

Reading value(Json (*get)(const Source& s)) {
    return [get](const Property&, const Source& s) -> std::optional<Json> { return get(s); };
}

Reading value_if(bool (*when)(const Source& s), Json (*get)(const Source& s)) {
    return [when, get](const Property&, const Source& s) -> std::optional<Json> {
        if (!when(s)) return std::nullopt;
        return get(s);
    };
}

const char* format_name(Task task) {
    return task == Task::Check ? "teklor-check" : "teklor-size";
}

std::vector<Property> format_properties(Task task) {
    const std::string name = format_name(task);
    Property format =
        always(reads(text("format", std::string(tx_utf8(Text::cli_schema_format)), {name}),
                     [name](const Property&, const Source&) { return std::optional<Json>(name); }));
    Property version = always(
        reads(integer("format_version", "", std::string(tx_utf8(Text::cli_schema_format_version))),
              value([](const Source&) { return Json(kFormatVersion); })));
    version.values = {std::to_string(kFormatVersion)};
    format.column = version.column = false;
    return {std::move(format), std::move(version)};
}

std::vector<Property> drive_properties() {
    std::vector<Property> v;
    v.push_back(efficiency_property());
    v.push_back(inputs_property(Task::Check));
    v.push_back(reads(number("ratio_dev", "-", std::string(tx_utf8(Text::cli_field_ratio_dev))),
                      value_if([](const Source& s) { return s.rating != Rating::None; },
                               [](const Source& s) { return Json(s.d.ratio_dev); })));
    // The ratio test fails where it stopped the check.
    v.push_back(
        reads(boolean("ratio_ok", std::string(tx_utf8(Text::cli_schema_ratio_ok))),
              value_if([](const Source& s) { return s.rating != Rating::None; },
                       [](const Source& s) { return Json(stop_of(s) != CheckStop::Ratio); })));
    for (Property& p : stop_properties()) v.push_back(std::move(p));
    for (Property& p : rating_properties()) v.push_back(std::move(p));
    v.push_back(units_property());
    return v;
}

Property line_property() {
    return reads(integer("line", "", std::string(tx_utf8(Text::cli_schema_line))),
                 [](const Property&, const Source& s) -> std::optional<Json> {
                     const LineNumber line = s.check ? s.check->line : s.size ? s.size->line : 0;
                     if (line <= 0) return std::nullopt;
                     return line;
                 });
}

Property efficiency_property() {
    std::vector<std::string> names;
    for (const EfficiencyName& n : efficiency_names()) names.emplace_back(n.name);
    return always(reads(
        text("efficiency", std::string(tx_utf8(Text::cli_schema_efficiency)), std::move(names)),
        [](const Property&, const Source& s) {
            return std::optional<Json>(efficiency_name(s.d.efficiency));
        }));
}

Property inputs_property(Task task) {
    std::vector<Property> props;
    for (const InputField& input : inputs_of(task, true)) {
        const InputField* in = &input;
        const std::string unit = *input.unit ? input.unit : "-";
        const Reading read = [in](const Property&, const Source& s) -> std::optional<Json> {
            if (in->optional() && !(s.d.*in->given)) return std::nullopt;
            const float v = in->value(s.d);
            return is_count(*in) ? whole(v) : Json(v);
        };
        if (input.optional()) {
            // Present when given.
            props.push_back(reads(number(input.name, unit,
                                         std::string(tx_utf8(input.meaning)) +
                                             std::string(tx_utf8(Text::cli_schema_if_given))),
                                  read));
        } else if (input.choice != nullptr || !input.real) {
            props.push_back(always(reads(
                integer(input.name, input.choice ? "" : unit, std::string(tx_utf8(input.meaning))),
                read)));
        } else {
            props.push_back(
                always(reads(number(input.name, unit, std::string(tx_utf8(input.meaning))), read)));
        }
        if (input.choice != nullptr) {
            props.push_back(always(
                reads(text(std::string(input.name) + "_name",
                           std::string(tx_utf8(Text::cli_schema_choice_name_article)) + input.name +
                               std::string(tx_utf8(Text::cli_schema_choice_name))),
                      [in](const Property&, const Source& s) -> std::optional<Json> {
                          return choice_name(in->name, s.d.*in->choice);
                      })));
        }
    }
    return always(
        object("inputs", std::string(tx_utf8(Text::cli_schema_inputs)), std::move(props)));
}

Property code_property(bool stops, Reading r) {
    Property p = text("code", std::string(tx_utf8(stops ? Text::cli_schema_stop_code
                                                        : Text::cli_schema_bad_line_code)));
    for (const CodeEntry& c : codes()) {
        if (c.stop != stops) continue;
        p.values.emplace_back(c.name);
        p.value_meanings.emplace_back(tx_utf8(c.meaning));
    }
    return reads(std::move(p), std::move(r));
}

std::vector<Property> stop_properties() {
    const auto stopped = [](const Source& s) { return stop_of(s) != CheckStop::None; };
    // What stopped the check or the search, or the heat balance that gave
    // no load, or a sizing that found nothing.
    const Reading code = [](const Property&, const Source& s) -> std::optional<Json> {
        const CheckStop stop = stop_of(s);
        if (stop != CheckStop::None) return code_name(stop_code(s.d, stop));
        if (rated(s) && s.d.balance != BalanceEnd::Settled) {
            return code_name(balance_code(s.d.balance));
        }
        if (s.size != nullptr && s.size->solutions == 0) return code_name(Code::NoSolution);
        return std::nullopt;
    };
    return {
        code_property(true, code),
        reads(text("stop", std::string(tx_utf8(Text::cli_schema_stop)),
                   {"ratio", "operating_data", "materials", "gear_data"}),
              value_if(stopped, [](const Source& s) { return Json(stop_key(stop_of(s))); })),
        reads(text("stop_text", std::string(tx_utf8(Text::cli_schema_stop_text))),
              value_if(stopped,
                       [](const Source& s) { return Json(check_stop_text(s.d, stop_of(s))); })),
        reads(text("stop_reason", std::string(tx_utf8(Text::cli_schema_stop_reason))),
              [](const Property&, const Source& s) -> std::optional<Json> {
                  const CheckStop stop = stop_of(s);
                  if (stop == CheckStop::None) return std::nullopt;
                  std::string why = check_stop_reason(s.d, stop);
                  if (why.empty()) return std::nullopt;
                  return why;
              }),
    };
}

namespace {

// The AGMA rating: whether it applies, and either its numbers and notes or
// the reason it does not.
Property agma_object() {
    std::vector<Property> props;
    for (const ResultField& field : result_fields()) {
        if (field.json != JsonPlace::Agma) continue;
        const ResultField* f = &field;
        const std::string key(agma_key(field)), meaning = field_meaning(field.name);
        if (field.kind == FieldKind::Flag) {
            props.push_back(
                always(reads(boolean(key, meaning), [f](const Property&, const Source& s) {
                    return std::optional<Json>(field_json(s.d, *f));
                })));
        } else if (field.kind == FieldKind::Choice) {
            // The names of the reasons, "applies" (the first) left out.
            std::vector<std::string> names(field.choices.begin() + 1, field.choices.end());
            props.push_back(reads(text(key, meaning, std::move(names)),
                                  [f](const Property&, const Source& s) -> std::optional<Json> {
                                      if (s.d.agma_applies) return std::nullopt;
                                      return std::string(f->choice_name(s.d).value_or(""));
                                  }));
        } else {
            props.push_back(reads(number(key, std::string(field.unit), meaning),
                                  [f](const Property&, const Source& s) -> std::optional<Json> {
                                      if (!s.d.agma_applies) return std::nullopt;
                                      return field_json(s.d, *f);
                                  }));
        }
    }
    Property notes = list("notes", std::string(tx_utf8(Text::cli_schema_agma_notes)), Type::String);
    props.push_back(
        reads(std::move(notes), [](const Property&, const Source& s) -> std::optional<Json> {
            if (!s.d.agma_applies) return std::nullopt;
            Json v = Json::array();
            for (const AgmaNote& n : kAgmaNotes) {
                if (s.d.*n.flag) v.push_back(std::string(n.key));
            }
            return v;
        }));
    return object("agma", std::string(tx_utf8(Text::cli_schema_agma)), std::move(props));
}

}  // namespace

std::vector<Property> rating_properties() {
    std::vector<Property> results;
    for (const ResultField& f : result_fields()) {
        if (f.json == JsonPlace::Results || f.json == JsonPlace::Given) {
            add_result_properties(results, f);
        }
    }
    std::vector<Property> factors, passes;
    for (const SafetyFactor& f : kSafetyFactors) {
        const SafetyFactor* factor = &f;
        const std::string meaning = field_meaning(f.key);
        factors.push_back(reads(number(f.key, "-", meaning),
                                [factor](const Property&, const Source& s) -> std::optional<Json> {
                                    if (!s.d.thermal_valid) return std::nullopt;
                                    return s.d.*factor->member;
                                }));
        passes.push_back(always(
            reads(boolean(f.key, meaning + std::string(tx_utf8(Text::cli_schema_at_least_1))),
                  [factor](const Property&, const Source& s) {
                      return std::optional<Json>(s.d.thermal_valid && teklor::passes(*factor, s.d));
                  })));
    }
    return {
        reads(text("balance", std::string(tx_utf8(Text::cli_field_balance)),
                   {balance_field().choices.begin(), balance_field().choices.end()}),
              value_if(rated,
                       [](const Source& s) {
                           return Json(std::string(balance_field().choice_name(s.d).value_or("")));
                       })),
        reads(
            text("balance_text", std::string(tx_utf8(Text::cli_schema_balance_text))),
            value_if([](const Source& s) { return rated(s) && s.d.balance != BalanceEnd::Settled; },
                     [](const Source& s) { return Json(std::string(balance_text(s.d.balance))); })),
        reads(integer("thermal_passes", "", std::string(tx_utf8(Text::cli_field_thermal_passes))),
              value_if(rated, [](const Source& s) { return Json(s.d.thermal_passes); })),
        reads(boolean("thermal_valid", std::string(tx_utf8(Text::cli_field_thermal_valid))),
              value_if(rated, [](const Source& s) { return Json(s.d.thermal_valid); })),
        nests(object("results", std::string(tx_utf8(Text::cli_schema_results)), std::move(results)),
              where([](const Source& s) { return s.rating != Rating::None; })),
        // Present once the drive is rated.
        nests(object("safety_factors", std::string(tx_utf8(Text::cli_schema_safety_factors)),
                     std::move(factors)),
              where(rated)),
        nests(object("passes", std::string(tx_utf8(Text::cli_schema_passes)), std::move(passes)),
              where(rated)),
        nests(agma_object(), where(rated)),
        reads(boolean("all_pass", std::string(tx_utf8(Text::cli_schema_all_pass))),
              value_if(rated,
                       [](const Source& s) {
                           bool all = s.d.thermal_valid;
                           for (const SafetyFactor& f : kSafetyFactors) {
                               all = all && teklor::passes(f, s.d);
                           }
                           return Json(all);
                       })),
    };
}

namespace {

// The parts of the units a record holds: the results' where they are
// computed, a sizing's own numbers where it searched.
constexpr int kUnitsOfResults = 1;
constexpr int kUnitsOfSizing = 2;

int units_kind(const Source& s) {
    const bool results =
        s.size ? s.size->stop == CheckStop::None && (s.size->chosen > 0 || s.size->every)
               : s.rating != Rating::None;
    const bool sizing = s.size && s.size->stop == CheckStop::None;
    return (results ? kUnitsOfResults : 0) | (sizing ? kUnitsOfSizing : 0);
}

}  // namespace

// The units of the inputs and the ratio deviation, of the results where
// they are computed, and of a sizing's own numbers: the same for every
// record of a shape that holds the same parts.
Property units_property() {
    Property p = object("units", std::string(tx_utf8(Text::cli_schema_units)), {});
    p.type = Type::Map;
    p.item_type = Type::Map;
    p.read = [](const Property&, const Source& s) -> std::optional<Json> {
        const Property& root = *s.root;
        Json units = Json::object();
        add_units(units, *property_named(root, "inputs"));
        units["ratio_dev"] = property_named(root, "ratio_dev")->unit;
        const int kind = units_kind(s);
        if (kind & kUnitsOfResults) {
            add_units(units, *property_named(root, "results"));
            // The agma object's numbers and flags; its notes are keys.
            Json agma = Json::object();
            for (const Property& q : property_named(root, "agma")->properties) {
                if (q.type == Type::Number || q.type == Type::Boolean) {
                    agma[q.name] = q.unit.empty() ? "-" : q.unit;
                }
            }
            units["agma"] = std::move(agma);
        }
        if (kind & kUnitsOfSizing) {
            units["a"] = property_named(root, "a")->unit;
            units["rejected"] = "-";
            for (const char* name : {"nearest_miss", "solutions"}) {
                Json of = Json::object();
                add_units(of, *property_named(root, name));
                units[name] = std::move(of);
            }
        }
        return units;
    };
    return always(same_by_kind(std::move(p), units_kind));
}

bool holds_result(const CheckOutcome& o, const ResultField& f) {
    const Source s = check_source(o);
    if (s.rating == Rating::None || stage_of(f) > reached(s)) return false;
    // The AGMA rating's figures where it applies.
    if (f.json == JsonPlace::Agma && f.kind == FieldKind::Real && !o.design.agma_applies) {
        return false;
    }
    return f.given == nullptr || o.design.*f.given;
}

}  // namespace teklor::cli
