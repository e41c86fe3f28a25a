// The ratings' part of a drive's record: the heat balance, the results
// object made from the result field catalogue, the safety factors and their
// verdicts, the AGMA rating, and the units of every number.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "console/texts.h"
#include "model/arith.h"
#include "model/result_fields.h"
#include "rating/safety_factors.h"
#include "record/field_meanings.h"
#include "record/properties.h"
#include "record/record.h"
#include "screens/check_screens.h"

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
Scalar field_value(const Design& d, const ResultField& f) {
    if (in_degrees(f)) {
        return Scalar::of_number(rating_arith::store(static_cast<long double>(f.value(d)) *
                                                     rating_arith::kRadPerDegree));
    }
    switch (f.kind) {
        case FieldKind::Flag:
            return Scalar::of_boolean(f.value(d) != 0);
        case FieldKind::Whole:
        case FieldKind::Choice:
            return Scalar::of_integer(static_cast<std::int64_t>(f.value(d)));
        case FieldKind::Real:
            break;
    }
    if (const auto* single = std::get_if<float Design::*>(&f.member)) {
        return Scalar::of_number(d.**single);
    }
    return Scalar::of_number(static_cast<float>(f.value(d)));
}

// A result field of the results object, and a choice's name beside it
// (the field named with _name), each present once its stage is reached.
void add_result_properties(std::vector<Property>& results, const ResultField& f) {
    const std::string name(f.name), meaning = field_meaning(f.name),
                                    unit(in_degrees(f) ? "rad" : f.unit);
    // A field of an optional input only when that is given.  Its stage is
    // found once, when the shape is made, not for every record.
    const ScalarReading read = [&f, stage = stage_of(f)](const Property&,
                                                         const Source& s) -> Scalar {
        if (stage > reached(s)) return {};
        if (f.given != nullptr && !(s.d.*f.given)) return {};
        return field_value(s.d, f);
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
        [&f, stage = stage_of(f)](const Property&, const Source& s) -> Scalar {
            if (stage > reached(s)) return {};
            return Scalar::of_text(std::string(f.choice_name(s.d).value_or("")));
        }));
}

// The names of the heat balance's ends, as the field catalogue gives them.
const ResultField& balance_field() {
    static const ResultField& f = *find_result_field("balance");
    return f;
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
                    return field_value(s.d, *f);
                })));
        } else if (field.kind == FieldKind::Choice) {
            // The names of the reasons, "applies" (the first) left out.
            std::vector<std::string> names(field.choices.begin() + 1, field.choices.end());
            props.push_back(reads(text(key, meaning, std::move(names)),
                                  [f](const Property&, const Source& s) -> Scalar {
                                      if (s.d.agma_applies) return {};
                                      return Scalar::of_text(
                                          std::string(f->choice_name(s.d).value_or("")));
                                  }));
        } else {
            props.push_back(reads(number(key, std::string(field.unit), meaning),
                                  [f](const Property&, const Source& s) -> Scalar {
                                      if (!s.d.agma_applies) return {};
                                      return field_value(s.d, *f);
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

// The results object: every result field the JSON writes there.
Property results_object() {
    std::vector<Property> results;
    for (const ResultField& f : result_fields()) {
        if (f.json == JsonPlace::Results || f.json == JsonPlace::Given) {
            add_result_properties(results, f);
        }
    }
    return object("results", std::string(tx_utf8(Text::cli_schema_results)), std::move(results));
}

// The safety factors, present once the balance settled.
Property safety_factors_object() {
    std::vector<Property> factors;
    for (const SafetyFactor& f : kSafetyFactors) {
        const SafetyFactor* factor = &f;
        factors.push_back(reads(number(f.key, "-", field_meaning(f.key)),
                                [factor](const Property&, const Source& s) -> Scalar {
                                    if (!s.d.thermal_valid) return {};
                                    return Scalar::of_number(s.d.*factor->member);
                                }));
    }
    return object("safety_factors", std::string(tx_utf8(Text::cli_schema_safety_factors)),
                  std::move(factors));
}

// Whether each safety factor passes (false where it was not computed).
Property passes_object() {
    std::vector<Property> passes;
    for (const SafetyFactor& f : kSafetyFactors) {
        const SafetyFactor* factor = &f;
        passes.push_back(always(
            reads(boolean(f.key,
                          field_meaning(f.key) + std::string(tx_utf8(Text::cli_schema_at_least_1))),
                  [factor](const Property&, const Source& s) {
                      return Scalar::of_boolean(s.d.thermal_valid && teklor::passes(*factor, s.d));
                  })));
    }
    return object("passes", std::string(tx_utf8(Text::cli_schema_passes)), std::move(passes));
}

}  // namespace

std::vector<Property> rating_properties() {
    return {
        reads(text("balance", std::string(tx_utf8(Text::cli_field_balance)),
                   {balance_field().choices.begin(), balance_field().choices.end()}),
              value_if(rated,
                       [](const Source& s) {
                           return Scalar::of_text(
                               std::string(balance_field().choice_name(s.d).value_or("")));
                       })),
        reads(
            text("balance_text", std::string(tx_utf8(Text::cli_schema_balance_text))),
            value_if([](const Source& s) { return rated(s) && s.d.balance != BalanceEnd::Settled; },
                     [](const Source& s) {
                         return Scalar::of_text(std::string(balance_text(s.d.balance)));
                     })),
        reads(integer("thermal_passes", "", std::string(tx_utf8(Text::cli_field_thermal_passes))),
              value_if(rated,
                       [](const Source& s) { return Scalar::of_integer(s.d.thermal_passes); })),
        reads(
            boolean("thermal_valid", std::string(tx_utf8(Text::cli_field_thermal_valid))),
            value_if(rated, [](const Source& s) { return Scalar::of_boolean(s.d.thermal_valid); })),
        nests(results_object(), where([](const Source& s) { return s.rating != Rating::None; })),
        // Present once the drive is rated.
        nests(safety_factors_object(), where(rated)),
        nests(passes_object(), where(rated)),
        nests(agma_object(), where(rated)),
        reads(boolean("all_pass", std::string(tx_utf8(Text::cli_schema_all_pass))),
              value_if(rated,
                       [](const Source& s) {
                           bool all = s.d.thermal_valid;
                           for (const SafetyFactor& f : kSafetyFactors) {
                               all = all && teklor::passes(f, s.d);
                           }
                           return Scalar::of_boolean(all);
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
