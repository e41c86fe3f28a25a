#include "cli/cli_inputs.h"

#include <algorithm>
#include <map>

#include "console/number_form.h"
#include "fields/reading.h"

namespace teklor::cli {

namespace {

constexpr int16_t kFieldWidth = 10;  // every numeric field and the form choices
constexpr int16_t kCountWidth = 4;   // the sizing limits' counts

template <Range R>
Range fixed(const Design&) {
    return R;
}
template <CountRange R>
Range fixed_count(const Design&) {
    return {static_cast<float>(R.min), static_cast<float>(R.max)};
}
Range counts(CountRange r) {
    return {static_cast<float>(r.min), static_cast<float>(r.max)};
}

InputField number(const char* name, const char* unit, const char* meaning, float Design::*field,
                  Range (*range)(const Design&), const char* note = "") {
    return {name, unit, meaning, true, kFieldWidth, field, nullptr, range, note};
}
InputField choice(const char* name, const char* meaning, int16_t Design::*field,
                  Range (*range)(const Design&)) {
    return {name, "", meaning, false, kFieldWidth, nullptr, field, range, ""};
}
InputField count(const char* name, const char* meaning, float Design::*field,
                 Range (*range)(const Design&), const char* note = "") {
    return {name, "", meaning, false, kCountWidth, field, nullptr, range, note};
}

using namespace input_range;

const std::vector<InputField>& operating_and_materials() {
    static const std::vector<InputField> v = {
        number("P1", "kW", "bemenő teljesítmény", &Design::P1, fixed<kP1>),
        number("n1", "1/s", "bemenő fordulatszám", &Design::n1, fixed<kN1>),
        number("i_nom", "", "névleges áttétel", &Design::i_nom, fixed<kINom>),
        number("life_h", "h", "névleges élettartam", &Design::life_h, fixed<kLifeH>),
        number("theta_max", "°C", "olajfürdő max. hőmérséklete", &Design::theta_max,
               fixed<kThetaMax>),
        number("theta_amb", "°C", "környezet hőmérséklete", &Design::theta_amb, theta_amb,
               "felső határa theta_max"),
        choice("layout", "elrendezés: 1 alsócsigás, 2 felsőcsigás", &Design::layout,
               fixed_count<kLayout>),
        choice("cooling", "hűtés: 1 természetes, 2 szellőzőszárnyas", &Design::cooling,
               fixed_count<kCooling>),
        choice("worm_mat", "csiga anyaga", &Design::worm_mat, fixed_count<kTableEntry>),
        choice("wheel_mat", "csigakerék anyaga", &Design::wheel_mat, fixed_count<kTableEntry>),
        choice("flank_form", "fogazat típusa", &Design::flank_form, fixed_count<kTableEntry>),
    };
    return v;
}

std::vector<InputField> with(const std::vector<InputField>& tail) {
    std::vector<InputField> v = operating_and_materials();
    v.insert(v.end(), tail.begin(), tail.end());
    return v;
}

const std::vector<InputField>& check_inputs() {
    static const std::vector<InputField> v = with({
        number("a", "mm", "tengelytáv", &Design::a, [](const Design&) { return a(); }),
        number("z1", "", "csiga fogszám", &Design::z1, fixed<kZ1>),
        number("z2", "", "csigakerék fogszám", &Design::z2, fixed<kZ2>),
        number("q", "", "átmérőhányados", &Design::q, fixed<kQ>),
        number("m", "mm", "modul", &Design::m, fixed<kM>),
    });
    return v;
}

const std::vector<InputField>& size_inputs() {
    static const std::vector<InputField> v = with({
        count(
            "z2_max", "csigakerék fogszám maximuma", &Design::z2_max,
            [](const Design& d) { return counts(input_range::z2_max(d)); },
            "i_nom > 96 esetén felső határa 1.05 i_nom"),
        count("z2_min", "csigakerék fogszám minimuma", &Design::z2_min, fixed_count<kZ2Min>),
        count(
            "z1_max", "csigafogszám maximuma", &Design::z1_max,
            [](const Design& d) { return counts(input_range::z1_max(d)); },
            "z2_min / i_nom ... z2_max / i_nom"),
        count(
            "z1_min", "csigafogszám minimuma", &Design::z1_min,
            [](const Design& d) { return counts(input_range::z1_min(d)); }, "felső határa z1_max"),
        number("q_min", "", "átmérőhányados minimuma (szabványosra emelve)", &Design::q_min,
               fixed<kQMin>),
        number("a_min", "mm", "minimális tengelytáv (szabványosra emelve)", &Design::a_min,
               [](const Design&) { return input_range::a_min(); }),
    });
    return v;
}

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

// The value the form's field makes of the typed characters, or the message
// of its refusal.  Esc's leniency (unchecked) skips the exponent limit.
std::optional<std::string> read_value(const InputField& input, const std::string& given,
                                      bool unchecked, float& value) {
    const std::string prefix = input.name + std::string("=") + given + ": ";
    const std::optional<std::string> typed = typed_characters(given, input.real);
    if (!typed) return prefix + (input.real ? "nem szám" : "nem egész szám");
    std::string text;
    for (char c : *typed) {
        if (field_text::type_char(text, input.real, c, input.width) == field_text::Typed::Full) {
            return prefix + "a mező legfeljebb " + std::to_string(input.width - 1) +
                   " karaktert fogad";
        }
    }
    if (!input.real) {
        int16_t n = 0;
        if (!field_text::read_count(text, n)) return prefix + "a szám túl nagy";
        value = n;
        return std::nullopt;
    }
    const field_text::NumberReading r = field_text::read_number(text, input.width, unchecked);
    switch (r.refusal) {
        case field_text::NumberRefusal::Exponent:
            return prefix + "a tízes kitevő legfeljebb 36 lehet";
        case field_text::NumberRefusal::Overflow:
            return prefix + "a szám túl nagy";
        case field_text::NumberRefusal::None:
            break;
    }
    value = r.value;
    return std::nullopt;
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

const char* command_name(Task task) {
    return task == Task::Check ? "check" : "size";
}

}  // namespace

float InputField::value(const Design& d) const {
    return choice != nullptr ? static_cast<float>(d.*choice) : d.*number;
}

std::string plain_number(float v) {
    std::string s = general_form(v);
    if (!s.empty() && s.front() == ' ') s.erase(0, 1);
    // People read .1 better as 0.1.
    const size_t digits = s.front() == '-' ? 1 : 0;
    if (s.size() > digits && s[digits] == '.') s.insert(digits, "0");
    return s;
}

std::span<const InputField> inputs_of(Task task) {
    return task == Task::Check ? check_inputs() : size_inputs();
}

void start_values(Design& d, Task task) {
    assign_defaults(d);
    if (task == Task::Check) {
        d.task = 1;
        return;
    }
    d.task = 2;
    d.z2_max = limit_start::kZ2Max;
    d.z2_min = limit_start::kZ2Min;
    d.z1_max = limit_start::kZ1Max;
    d.z1_min = limit_start::kZ1Min;
    d.q_min = limit_start::kQMin;
    d.a_min = limit_start::kAMin;
}

std::optional<std::string> apply_inputs(Design& d, Task task,
                                        const std::vector<std::string>& assignments,
                                        bool unchecked) {
    const std::span<const InputField> specs = inputs_of(task);
    std::map<const InputField*, std::string> given;
    for (const std::string& a : assignments) {
        const size_t eq = a.find('=');
        if (eq == std::string::npos) {
            return "érvénytelen argumentum: '" + a + "' (NÉV=ÉRTÉK alakú adat várható)";
        }
        const std::string name = a.substr(0, eq);
        const InputField* input = find_spec(specs, name);
        if (input == nullptr) {
            return "ismeretlen adat: '" + name + "' (lásd: teklor " + command_name(task) +
                   " --help)";
        }
        if (given.count(input) != 0) return name + " kétszer van megadva";
        given[input] = a.substr(eq + 1);
    }

    for (const InputField& input : specs) {
        const auto it = given.find(&input);
        float value = input.value(d);
        if (it != given.end()) {
            if (auto fault = read_value(input, it->second, unchecked, value)) return fault;
        }
        const Range r = input.range(d);
        if (!unchecked && (value < r.min || value > r.max)) {
            return input.name + std::string(" = ") + with_unit(plain_number(value), input) +
                   (it == given.end() ? " (kezdőérték)" : "") +
                   " nincs a megengedett tartományban: " + range_text(input, r);
        }
        store(d, input, value);
    }
    d.k_cool = cooling_factor(d.cooling);
    return std::nullopt;
}

}  // namespace teklor::cli
