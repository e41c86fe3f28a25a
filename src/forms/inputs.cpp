#include "forms/inputs.h"

#include <vector>

#include "model/design.h"

namespace teklor {

namespace {

constexpr int16_t kFieldWidth = field_width::kField;
constexpr int16_t kCountWidth = field_width::kCount;

template <Range R>
Range fixed(const Design&) {
    return R;
}
template <CountRange R>
Range fixed_count(const Design&) {
    return as_range(R);
}
Range counts(CountRange r) {
    return as_range(r);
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

}  // namespace

float InputField::value(const Design& d) const {
    return choice != nullptr ? static_cast<float>(d.*choice) : d.*number;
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

}  // namespace teklor
