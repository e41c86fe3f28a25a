// The record of a sizing: its inputs, the search's solution table, its
// rejections and nearest miss, and the ratings of the solution chosen or of
// every solution, each property described once with where its value comes
// from.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/texts.h"
#include "model/result_fields.h"
#include "rating/safety_factors.h"
#include "record/field_meanings.h"
#include "record/properties.h"
#include "record/record.h"
#include "search/search.h"
#include "search/solutions.h"

namespace teklor::cli {

namespace {

// The columns of the solution table, as the catalogue of its columns
// gives them.
std::vector<Property> solution_properties() {
    std::vector<Property> v;
    for (const SolutionField& c : solution_fields()) {
        const SolutionField* column = &c;
        const Reading read = [column](const Property&, const Source& s) -> std::optional<Json> {
            const float value = column->value(s.d, s.item);
            switch (column->kind) {
                case FieldKind::Flag:
                    return Json(value != 0);
                case FieldKind::Whole:
                case FieldKind::Choice:
                    return whole(value);
                case FieldKind::Real:
                    break;
            }
            return Json(value);
        };
        const std::string name(c.name), unit(c.unit), meaning = field_meaning(c.name);
        Property p = c.kind == FieldKind::Flag   ? boolean(name, meaning)
                     : c.kind == FieldKind::Real ? number(name, unit, meaning)
                                                 : integer(name, "", meaning);
        v.push_back(always(reads(std::move(p), read)));
    }
    return v;
}

bool searched(const Source& s) {
    return s.size->stop == CheckStop::None;
}

// A property of the sizing's nearest miss.
Reading of_miss(Json (*get)(const NearestMiss& miss)) {
    return [get](const Property&, const Source& s) {
        return std::optional<Json>(get(s.d.search.tally.nearest));
    };
}

std::vector<Property> miss_properties() {
    std::vector<Property> miss{
        always(reads(number("a", "mm", std::string(tx_utf8(Text::cli_field_a))),
                     of_miss([](const NearestMiss& m) { return Json(m.a); }))),
        always(reads(integer("z1", "", std::string(tx_utf8(Text::cli_field_z1))),
                     of_miss([](const NearestMiss& m) { return whole(m.z1); }))),
        always(reads(integer("z2", "", std::string(tx_utf8(Text::cli_field_z2))),
                     of_miss([](const NearestMiss& m) { return whole(m.z2); }))),
        always(reads(number("q", "-", std::string(tx_utf8(Text::cli_field_q))),
                     of_miss([](const NearestMiss& m) { return Json(m.q); }))),
        always(reads(number("m", "mm", std::string(tx_utf8(Text::cli_field_m))),
                     of_miss([](const NearestMiss& m) { return Json(m.m); }))),
        always(reads(text("failed", std::string(tx_utf8(Text::cli_schema_failed)), factor_keys()),
                     of_miss([](const NearestMiss& m) { return Json(rejection_key(m.failed)); }))),
    };
    for (size_t k = 0; k < kSafetyFactorCount; ++k) {
        const SafetyFactor& f = kSafetyFactors[k];
        miss.push_back(reads(number(f.key, "-", field_meaning(f.key)),
                             [k](const Property&, const Source& s) -> std::optional<Json> {
                                 const NearestMiss& m = s.d.search.tally.nearest;
                                 if (static_cast<int16_t>(k) >= m.rated) return std::nullopt;
                                 return m.factor[k];
                             }));
    }
    return miss;
}

// A solution chosen: its number in the list, then the drive as a check
// of it gives it.
std::vector<Property> chosen_properties() {
    std::vector<Property> v{
        always(reads(integer("solution", "", std::string(tx_utf8(Text::cli_schema_solution))),
                     [](const Property&, const Source& s) { return std::optional<Json>(s.item); })),
    };
    for (Property& p : drive_properties()) v.push_back(std::move(p));
    return v;
}

// The search's solution table, in the order listed.
Property solutions_property() {
    return nests(
        array("solutions", std::string(tx_utf8(Text::cli_schema_solutions)), solution_properties()),
        where(searched), [](const Source& s, const auto& each) {
            const Design& d = s.d;
            const int count = d.sol_count >= 1 && d.sol_count <= kSolutionTableSize
                                  ? static_cast<int>(d.sol_count)
                                  : 0;
            for (int k : s.size->order) {
                if (k >= 1 && k <= count) each({.d = d, .item = k});
            }
        });
}

// The candidates rejected, by verdict: in total and per centre distance
// searched.
Property rejected_property() {
    std::vector<Property> by_a{always(
        reads(number("a", "mm", std::string(tx_utf8(Text::cli_schema_a_searched))),
              [](const Property&, const Source& s) {
                  return std::optional<Json>(s.d.search.tally.by_a[static_cast<size_t>(s.item)].a);
              }))};
    for (Property& p : count_properties()) by_a.push_back(std::move(p));
    return nests(
        object(
            "rejected", std::string(tx_utf8(Text::cli_schema_rejected)),
            {always(nests(
                 object("total", std::string(tx_utf8(Text::cli_schema_total)), count_properties()),
                 nullptr,
                 [](const Source& s, const auto& each) {
                     each({.d = s.d, .counts = &s.d.search.tally.total});
                 })),
             always(nests(array("by_a", std::string(tx_utf8(Text::cli_schema_by_a)), by_a), nullptr,
                          [](const Source& s, const auto& each) {
                              const SearchTally& t = s.d.search.tally;
                              for (int16_t k = 0; k < t.searched; ++k) {
                                  each({.d = s.d,
                                        .item = k,
                                        .counts = &t.by_a[static_cast<size_t>(k)].counts});
                              }
                          }))}),
        where(searched));
}

// The nearest miss of the search, null where no candidate came near.
Property nearest_miss_property() {
    return nests(or_null(object("nearest_miss", std::string(tx_utf8(Text::cli_schema_nearest_miss)),
                                miss_properties())),
                 [](const Source& s) {
                     if (!searched(s)) return Presence::Absent;
                     return s.d.search.tally.nearest.found ? Presence::Present : Presence::Null;
                 });
}

// The rating that kept the drive from being smaller.
Property governing_property() {
    std::vector<std::string> governing{"unsettled", "no_power"};
    for (std::string& k : factor_keys()) governing.push_back(std::move(k));
    for (auto v = static_cast<int>(Verdict::S_T_min); v < static_cast<int>(Verdict::Passed); ++v) {
        governing.emplace_back(rejection_key(static_cast<Verdict>(v)));
    }
    return reads(
        or_null(text("governing", std::string(tx_utf8(Text::cli_schema_governing)), governing)),
        value_if(searched, [](const Source& s) {
            const std::optional<Verdict> g = governing_rating(s.d);
            return g ? Json(rejection_key(*g)) : Json(nullptr);
        }));
}

// The solutions chosen (one, or every one with --choose all), each rated as
// a check.
Property chosen_property() {
    return nests(
        array("chosen", std::string(tx_utf8(Text::cli_schema_chosen)), chosen_properties()),
        where([](const Source& s) { return searched(s) && (s.size->every || s.size->chosen > 0); }),
        [](const Source& s, const auto& each) {
            const Property* check = &check_shape();
            if (!s.size->every) {
                each({.d = s.d, .root = check, .rating = Rating::Rated, .item = s.size->chosen});
                return;
            }
            int k = 0;
            for (const Design& c : s.size->rated) {
                each({.d = c, .root = check, .rating = Rating::Rated, .item = ++k});
            }
        });
}

Property make_size_shape() {
    Property root;
    root.meaning = std::string(tx_utf8(Text::cli_schema_size));
    root.properties = format_properties(Task::Size);
    root.properties.push_back(line_property());
    root.properties.push_back(efficiency_property());
    root.properties.push_back(inputs_property(Task::Size));
    for (Property& p : stop_properties()) root.properties.push_back(std::move(p));
    std::vector<Property> sizing{
        reads(number("a", "mm", std::string(tx_utf8(Text::cli_schema_a_solutions))),
              value_if(searched, [](const Source& s) { return Json(s.d.a); })),
        solutions_property(),
        rejected_property(),
        nearest_miss_property(),
        governing_property(),
        chosen_property(),
        reads(number("ratio_dev", "-", std::string(tx_utf8(Text::cli_schema_chosen_ratio_dev))),
              value_if([](const Source& s) { return s.rating == Rating::Rated; },
                       [](const Source& s) { return Json(s.d.ratio_dev); })),
    };
    sizing.back().of_chosen = true;  // the chosen solution's ratio deviation
    for (Property& p : sizing) root.properties.push_back(std::move(p));
    for (Property& p : rating_properties()) {
        p.of_chosen = true;
        root.properties.push_back(std::move(p));
    }
    root.properties.push_back(units_property());
    return root;
}

}  // namespace

const Property& size_shape() {
    static const Property p = with_keys(make_size_shape());
    return p;
}

Source size_source(const SizeOutcome& o) {
    const Rating rating =
        o.stop == CheckStop::None && !o.every && o.chosen > 0 ? Rating::Rated : Rating::None;
    return Source{.d = o.design, .size = &o, .root = &size_shape(), .rating = rating};
}

Json size_record(const SizeOutcome& o) {
    return object_of(size_shape().properties, size_source(o));
}

void write_size_record(JsonText& w, const SizeOutcome& o) {
    write_object(w, size_shape().properties, size_source(o));
}

}  // namespace teklor::cli
