#include "cli/named_inputs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <vector>

#include "console/number_form.h"
#include "console/texts.h"
#include "fields/reading.h"

namespace teklor::cli {

namespace {

std::string with_unit(const std::string& number, const InputField& input) {
    if (*input.unit == '\0') return number;
    return number + " " + input.unit;
}

std::string range_text(const InputField& input, Range r) {
    return with_unit(plain_number(r.min) + " … " + plain_number(r.max), input);
}

// Only characters a number is written with get through to the field: an
// optional sign, digits with at most one point, and for a real number an
// exponent "E" with an optional sign and digits.  A "+" is dropped (the
// field has no key for it and the value is the same without it).
std::optional<std::string> typed_characters(const std::string& v, bool real) {
    std::string out;
    size_t i = 0;
    const auto sign = [&] {
        if (i < v.size() && (v[i] == '+' || v[i] == '-')) {
            if (v[i] == '-') out += '-';
            ++i;
        }
    };
    const auto digits = [&] {
        const size_t from = i;
        while (i < v.size() && v[i] >= '0' && v[i] <= '9') out += v[i++];
        return i - from;
    };
    sign();
    size_t n = digits();
    if (real && i < v.size() && v[i] == '.') {
        out += v[i++];
        n += digits();
    }
    if (n == 0) return std::nullopt;
    if (real && i < v.size() && (v[i] == 'E' || v[i] == 'e')) {
        out += 'E';
        ++i;
        sign();
        if (digits() == 0) return std::nullopt;
    }
    if (i != v.size()) return std::nullopt;
    return out;
}

// A field's reading of a number's text, taken again where the same text
// was read before by a field of the same width and leniency (one slot per
// hash of them): a stream of drives repeats most of its numbers, and the
// reading is a function of these alone.
field_text::NumberReading read_number_again(const std::string& text, int16_t width, bool esc) {
    struct Slot {
        std::string text;
        int16_t width = 0;  // 0: empty
        bool esc = false;
        field_text::NumberReading reading;
    };
    thread_local Slot slots[256];
    const std::size_t hash = std::hash<std::string>{}(text) ^
                             (static_cast<std::size_t>(width) << 1) ^ static_cast<std::size_t>(esc);
    Slot& slot = slots[hash % std::size(slots)];
    if (slot.width != width || slot.esc != esc || slot.text != text) {
        slot.reading = field_text::read_number(text, width, esc);
        slot.text = text;
        slot.width = width;
        slot.esc = esc;
    }
    return slot.reading;
}

// The value the form's field makes of the typed characters, or its
// refusal.  Esc's leniency (unchecked) skips the exponent limit.
std::optional<Fault> read_value(const InputField& input, const std::string& given, bool unchecked,
                                float& value) {
    const auto prefix = [&] { return input.name + std::string("=") + given + ": "; };
    const std::optional<std::string> typed = typed_characters(given, input.real);
    if (!typed) {
        if (input.real) {
            return Fault{Code::NotANumber,
                         prefix() + std::string(tx_utf8(Text::cli_input_not_a_number))};
        }
        return Fault{Code::NotAWholeNumber,
                     prefix() + std::string(tx_utf8(Text::cli_input_not_whole))};
    }
    std::string text;
    for (char c : *typed) {
        if (field_text::type_char(text, input.real, c, input.width) == field_text::Typed::Full) {
            return Fault{Code::TooManyDigits, prefix() + fill(tx_utf8(Text::cli_input_too_wide),
                                                              {std::to_string(input.width - 1)})};
        }
    }
    const auto too_large = [&] {
        return Fault{Code::TooLarge, prefix() + std::string(tx_utf8(Text::cli_input_too_large))};
    };
    if (!input.real) {
        int16_t n = 0;
        if (!field_text::read_count(text, n)) return too_large();
        value = n;
        return std::nullopt;
    }
    const field_text::NumberReading r = read_number_again(text, input.width, unchecked);
    switch (r.refusal) {
        case field_text::NumberRefusal::Exponent:
            return Fault{Code::TooLarge, prefix() + std::string(tx_utf8(Text::cli_input_exponent))};
        case field_text::NumberRefusal::Overflow:
            return too_large();
        case field_text::NumberRefusal::None:
            break;
    }
    value = r.value;
    return std::nullopt;
}

// A number the field reads as another value than the one typed (its
// mantissa cut to the field's width): one line with both and why.
std::optional<std::string> read_differently(const InputField& input, const std::string& given,
                                            float value) {
    if (!input.real) return std::nullopt;
    const float typed = std::strtof(given.c_str(), nullptr);
    if (typed == value || !std::isfinite(typed)) return std::nullopt;
    return fill(tx_utf8(Text::cli_input_read_differently),
                {input.name + std::string("=") + given, input.name + ("=" + plain_number(value))});
}

// The units a number may be given in, by the unit of its input, each with
// its factor to that unit.
struct UnitFactor {
    const char* unit;
    long double factor;
};
struct InputUnits {
    const char* of;  // the input's own unit
    std::vector<UnitFactor> units;
};
const std::vector<InputUnits>& unit_table() {
    static const std::vector<InputUnits> t = {
        {"1/s",
         {{"/s", 1}, {"1/s", 1}, {"rpm", 1.0L / 60}, {"/min", 1.0L / 60}, {"1/min", 1.0L / 60}}},
        {"kW", {{"kW", 1}, {"W", 0.001L}}},
        {"mm", {{"mm", 1}, {"cm", 10}, {"m", 1000}}},
        {"h", {{"h", 1}}},
        {"°C", {{"°C", 1}}},
    };
    return t;
}

// Where a unit after a number begins: the first character that no number
// is written with (an exponent's E followed by a digit or a sign is part
// of the number).
size_t unit_start(const std::string& v) {
    for (size_t i = 0; i < v.size(); ++i) {
        const char c = v[i];
        if ((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-') continue;
        if ((c == 'E' || c == 'e') && i > 0 && i + 1 < v.size() &&
            ((v[i + 1] >= '0' && v[i + 1] <= '9') || v[i + 1] == '+' || v[i + 1] == '-')) {
            continue;
        }
        return i;
    }
    return v.size();
}

// Whether a number's text holds a digit.
bool has_digit(std::string_view v) {
    return v.find_first_of("0123456789") != std::string_view::npos;
}

// A number with a unit after it, converted to the input's unit and written
// out for the field to read; nothing when no unit follows; a refusal
// naming the units the input takes.  The unit follows the number directly
// (960/min, 10cm) or after one space or underscore (120 1/min, 120_1/min);
// a unit that starts with a digit (1/s, 1/min) can only be told from the
// number by that separator, so a number ending in 1 glued to /s or /min is
// refused as ambiguous, never read one way or the other.  A unit that
// means no conversion leaves the number as typed, under the field's width
// rule as without the unit.
struct Converted {
    std::string typed;  // the number in the input's unit
    std::string unit;   // as given
};
std::optional<Fault> convert_unit(const InputField& input, const std::string& given,
                                  std::optional<Converted>& out) {
    const size_t at = unit_start(given);
    if (at == given.size() || at == 0) return std::nullopt;
    const bool separated = given[at] == ' ' || given[at] == '_';
    const std::string number = given.substr(0, at), unit = given.substr(at + (separated ? 1 : 0));
    if (unit.empty()) return std::nullopt;  // "120 ": refused as no number
    const std::string prefix = input.name + std::string("=") + given + ": ";
    const InputUnits* units = nullptr;
    for (const InputUnits& u : unit_table()) {
        if (*input.unit != '\0' && std::string(u.of) == input.unit) units = &u;
    }
    if (units == nullptr) {
        return Fault{Code::UnknownUnit, fill(tx_utf8(Text::cli_unit_none), {prefix, input.name})};
    }
    const auto takes = [&](const std::string& name) {
        return std::any_of(units->units.begin(), units->units.end(),
                           [&](const UnitFactor& f) { return name == f.unit; });
    };
    const std::string shorter = number.substr(0, number.size() - 1);
    if (!separated && number.back() == '1' && has_digit(shorter) && takes("1" + unit)) {
        return Fault{Code::AmbiguousUnit, fill(tx_utf8(Text::cli_unit_ambiguous),
                                               {prefix, input.name + ("=" + number) + " " + unit,
                                                input.name + ("=" + shorter) + " 1" + unit})};
    }
    std::string names;
    for (const UnitFactor& f : units->units) {
        if (unit == f.unit) {
            if (f.factor == 1) {
                out = Converted{number, unit};
                return std::nullopt;
            }
            char* end = nullptr;
            const long double v = std::strtold(number.c_str(), &end);
            if (*end != '\0')
                return Fault{Code::NotANumber,
                             fill(tx_utf8(Text::cli_unit_not_a_number), {prefix})};
            // As many digits as the field holds; it rounds them as it reads.
            std::string t;
            for (int digits = 9; digits >= 1; --digits) {
                char text[64];
                std::snprintf(text, sizeof text, "%.*Lg", digits, v * f.factor);
                t = text;
                for (char& c : t) c = c == 'e' ? 'E' : c;
                if (static_cast<int>(t.size()) < input.width) break;
            }
            out = Converted{t, unit};
            return std::nullopt;
        }
        names += (names.empty() ? "" : ", ") + std::string(f.unit);
    }
    return Fault{Code::UnknownUnit,
                 fill(tx_utf8(Text::cli_unit_unknown), {prefix, unit, input.name, names})};
}

void store(Design& d, const InputField& input, float value) {
    if (input.choice != nullptr) {
        d.*input.choice = static_cast<int16_t>(value);
    } else {
        d.*input.number = value;
    }
}

const InputField* find_spec(std::span<const InputField> specs, std::string_view name) {
    const auto it = std::find_if(specs.begin(), specs.end(),
                                 [&](const InputField& s) { return name == s.name; });
    return it == specs.end() ? nullptr : &*it;
}

}  // namespace

bool written_as_number(const std::string& v) {
    return typed_characters(v, true).has_value();
}

std::string units_taken() {
    std::string out;
    for (const InputUnits& u : unit_table()) {
        out += std::string("  ") + u.of + ":";
        for (const UnitFactor& f : u.units) out += std::string(" ") + f.unit;
        out += '\n';
    }
    return out;
}

namespace {

// The NAME=VALUE words by input, each input named once.
std::optional<Fault> inputs_given(std::span<const InputField> specs,
                                  const std::vector<std::string>& assignments,
                                  std::map<const InputField*, std::string>& given) {
    for (const std::string& a : assignments) {
        const size_t eq = a.find('=');
        if (eq == std::string::npos) {
            return Fault{Code::NotAnAssignment,
                         fill(tx_utf8(Text::cli_input_not_an_assignment), {a})};
        }
        const std::string name = a.substr(0, eq);
        const InputField* input = find_spec(specs, name);
        if (input == nullptr) {
            return Fault{Code::UnknownInput, fill(tx_utf8(Text::cli_input_unknown), {name})};
        }
        if (given.count(input) != 0) {
            return Fault{Code::InputTwice, fill(tx_utf8(Text::cli_input_twice), {name})};
        }
        given[input] = a.substr(eq + 1);
    }
    return std::nullopt;
}

// The value of an input given as text, read (in its unit, or converted
// from another) as its form field reads a typed value; what was read
// differently from how it was written goes to notes.
std::optional<Fault> read_given(const InputField& input, const std::string& text, bool unchecked,
                                float& value, std::vector<std::string>* notes) {
    std::optional<Converted> converted;
    if (auto fault = convert_unit(input, text, converted)) return fault;
    const std::string& typed = converted ? converted->typed : text;
    if (auto fault = read_value(input, typed, unchecked, value)) {
        if (converted) {
            fault->message = input.name + std::string("=") + text + " (" + typed + " " +
                             input.unit +
                             "): " + fault->message.substr(fault->message.find(": ") + 2);
        }
        return fault;
    }
    if (notes != nullptr && converted) {
        notes->push_back(input.name + std::string("=") + text + ": " + plain_number(value) + " " +
                         input.unit);
    } else if (notes != nullptr) {
        if (auto note = read_differently(input, text, value)) notes->push_back(*note);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Fault> apply_inputs(Design& d, Task task, const std::vector<std::string>& assignments,
                                  bool unchecked, std::vector<std::string>* notes) {
    const std::span<const InputField> specs = inputs_of(task, true);
    std::map<const InputField*, std::string> given;
    if (auto fault = inputs_given(specs, assignments, given)) return fault;
    for (const InputField& input : specs) {
        const auto it = given.find(&input);
        // An optional input not given stays absent.
        if (input.optional() && it == given.end()) continue;
        if (input.optional()) d.*input.given = true;
        float value = input.value(d);
        if (it != given.end()) {
            if (auto fault = read_given(input, it->second, unchecked, value, notes)) return fault;
        }
        const Range r = input.range(d);
        // A start value that the values entered before it put out of range
        // takes the nearest value the form accepts, as a user would enter it.
        if (!unchecked && it == given.end() && r.min <= r.max) {
            value = std::clamp(value, r.min, r.max);
        }
        if (!unchecked && (value < r.min || value > r.max)) {
            const std::string datum =
                input.name + std::string(" = ") + with_unit(plain_number(value), input) +
                (it == given.end() ? std::string(tx_utf8(Text::cli_input_start_value)) : "");
            return Fault{Code::OutOfRange, fill(tx_utf8(Text::cli_input_out_of_range),
                                                {datum, range_text(input, r)})};
        }
        store(d, input, value);
    }
    d.k_cool = cooling_factor(d.cooling);
    return std::nullopt;
}

}  // namespace teklor::cli
