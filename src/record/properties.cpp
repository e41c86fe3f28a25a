#include "record/properties.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/texts.h"
#include "frame/names.h"
#include "model/reference.h"
#include "record/codes.h"
#include "record/record.h"
#include "screens/check_screens.h"
#include "search/search.h"

namespace teklor::cli {

namespace {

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

}  // namespace

bool rated(const Source& s) {
    return s.rating == Rating::Rated;
}

Scalar whole_value(float v) {
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15f) {
        return Scalar::of_integer(static_cast<std::int64_t>(v));
    }
    return Scalar::of_number(v);
}

Json whole(float v) {
    return *whole_value(v).json();
}

ScalarReading value(Scalar (*get)(const Source& s)) {
    return [get](const Property&, const Source& s) { return get(s); };
}

ScalarReading value_if(bool (*when)(const Source& s), Scalar (*get)(const Source& s)) {
    return [when, get](const Property&, const Source& s) -> Scalar {
        if (!when(s)) return {};
        return get(s);
    };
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
                     [name](const Property&, const Source&) { return Scalar::of_text(name); }));
    Property version = always(
        reads(integer("format_version", "", std::string(tx_utf8(Text::cli_schema_format_version))),
              value([](const Source&) { return Scalar::of_integer(kFormatVersion); })));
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
                               [](const Source& s) { return Scalar::of_number(s.d.ratio_dev); })));
    // The ratio test fails where it stopped the check.
    v.push_back(reads(boolean("ratio_ok", std::string(tx_utf8(Text::cli_schema_ratio_ok))),
                      value_if([](const Source& s) { return s.rating != Rating::None; },
                               [](const Source& s) {
                                   return Scalar::of_boolean(stop_of(s) != CheckStop::Ratio);
                               })));
    for (Property& p : stop_properties()) v.push_back(std::move(p));
    for (Property& p : rating_properties()) v.push_back(std::move(p));
    v.push_back(units_property());
    return v;
}

Property line_property() {
    return reads(integer("line", "", std::string(tx_utf8(Text::cli_schema_line))),
                 [](const Property&, const Source& s) -> Scalar {
                     const LineNumber line = s.check ? s.check->line : s.size ? s.size->line : 0;
                     if (line <= 0) return {};
                     return Scalar::of_integer(line);
                 });
}

Property efficiency_property() {
    std::vector<std::string> names;
    for (const EfficiencyName& n : efficiency_names()) names.emplace_back(n.name);
    return always(reads(
        text("efficiency", std::string(tx_utf8(Text::cli_schema_efficiency)), std::move(names)),
        [](const Property&, const Source& s) {
            return Scalar::of_text(efficiency_name(s.d.efficiency));
        }));
}

Property inputs_property(Task task) {
    std::vector<Property> props;
    for (const InputField& input : inputs_of(task, true)) {
        const InputField* in = &input;
        const std::string unit = *input.unit ? input.unit : "-";
        const ScalarReading read = [in, count = is_count(input)](const Property&,
                                                                 const Source& s) -> Scalar {
            if (in->optional() && !(s.d.*in->given)) return {};
            const float v = in->value(s.d);
            return count ? whole_value(v) : Scalar::of_number(v);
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
                      [in](const Property&, const Source& s) {
                          return Scalar::of_text(choice_name(in->name, s.d.*in->choice));
                      })));
        }
    }
    return always(
        object("inputs", std::string(tx_utf8(Text::cli_schema_inputs)), std::move(props)));
}

Property code_property(bool stops, ScalarReading r) {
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
    const ScalarReading code = [](const Property&, const Source& s) -> Scalar {
        const CheckStop stop = stop_of(s);
        if (stop != CheckStop::None) return Scalar::of_text(code_name(stop_code(s.d, stop)));
        if (rated(s) && s.d.balance != BalanceEnd::Settled) {
            return Scalar::of_text(code_name(balance_code(s.d.balance)));
        }
        if (s.size != nullptr && s.size->solutions == 0) {
            return Scalar::of_text(code_name(Code::NoSolution));
        }
        return {};
    };
    return {
        code_property(true, code),
        reads(text("stop", std::string(tx_utf8(Text::cli_schema_stop)),
                   {"ratio", "operating_data", "materials", "gear_data"}),
              value_if(stopped,
                       [](const Source& s) { return Scalar::of_text(stop_key(stop_of(s))); })),
        reads(text("stop_text", std::string(tx_utf8(Text::cli_schema_stop_text))),
              value_if(stopped,
                       [](const Source& s) {
                           return Scalar::of_text(check_stop_text(s.d, stop_of(s)));
                       })),
        reads(text("stop_reason", std::string(tx_utf8(Text::cli_schema_stop_reason))),
              [](const Property&, const Source& s) -> Scalar {
                  const CheckStop stop = stop_of(s);
                  if (stop == CheckStop::None) return {};
                  std::string why = check_stop_reason(s.d, stop);
                  if (why.empty()) return {};
                  return Scalar::of_text(std::move(why));
              }),
    };
}

}  // namespace teklor::cli
