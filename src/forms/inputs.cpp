#include "forms/inputs.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "console/number_form.h"
#include "console/texts.h"
#include "model/design.h"
#include "model/reference.h"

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
// A range of counts that depends on the other inputs.
template <CountRange (*R)(const Design&)>
Range counted(const Design& d) {
    return as_range(R(d));
}

// A sizing limit's hint: its text with the range's two bounds filled in,
// the upper one first (upper_first) or the lower one.
template <Text T, bool upper_first>
std::string limit_hint(Range r) {
    return upper_first ? fill(tx_utf8(T), {plain_number(r.max), plain_number(r.min)})
                       : fill(tx_utf8(T), {plain_number(r.min), plain_number(r.max)});
}

InputField number(const char* name, const char* unit, Text meaning, float Design::*field,
                  Range (*range)(const Design&), std::optional<Text> note, OnForm on_form) {
    return {name, unit, meaning, true, kFieldWidth, field, nullptr, range, note, on_form};
}
InputField choice(const char* name, Text meaning, int16_t Design::*field,
                  Range (*range)(const Design&), OnForm on_form) {
    return {name, "", meaning, false, kFieldWidth, nullptr, field, range, {}, on_form};
}
InputField count(const char* name, Text meaning, float Design::*field,
                 Range (*range)(const Design&), std::optional<Text> note, OnForm on_form) {
    return {name, "", meaning, false, kCountWidth, field, nullptr, range, note, on_form};
}

// The standard series a panel offers.
std::span<const float> std_a() {
    return reference_data().std_a;
}
std::span<const float> std_q() {
    return reference_data().std_q;
}
std::span<const float> std_m() {
    return reference_data().std_m;
}

using namespace input_range;
using enum Form;

const std::vector<InputField>& operating_inputs() {
    static const std::vector<InputField> v = {
        number("P1", "kW", Text::input_p1, &Design::P1, fixed<kP1>, {},
               {OperatingData, 5, Text::form_operating_p1, {}, Text::hint_p1, "kW", "  "}),
        number("n1", "1/s", Text::input_n1, &Design::n1, fixed<kN1>, {},
               {OperatingData, 6, Text::form_operating_n1, {}, Text::hint_n1, "/s", "  "}),
        number("i_nom", "", Text::input_i_nom, &Design::i_nom, fixed<kINom>, {},
               {OperatingData, 7, Text::form_operating_i_nom, {}, Text::hint_i_nom, "", "  "}),
        number("life_h", "h", Text::input_life_h, &Design::life_h, fixed<kLifeH>, {},
               {OperatingData, 8, Text::form_operating_life_h, {}, Text::hint_life_h, "h"}),
        number("theta_max", "°C", Text::input_theta_max, &Design::theta_max, fixed<kThetaMax>, {},
               {OperatingData, 9, Text::form_operating_theta_max, {}, Text::hint_theta_max, "°C"}),
        // The upper bound as the general form writes it, behind its sign
        // position.
        number("theta_amb", "°C", Text::input_theta_amb, &Design::theta_amb, theta_amb,
               Text::input_theta_amb_note,
               {.form = OperatingData,
                .row = 10,
                .prompt = Text::form_operating_theta_amb,
                .hint_of =
                    [](Range r) {
                        return fill(tx_utf8(Text::hint_theta_amb),
                                    {plain_number(r.min), general_form(r.max)});
                    }}),
        choice("layout", Text::input_layout, &Design::layout, fixed_count<kLayout>,
               {OperatingData, 13, Text::form_operating_layout_2, Text::form_operating_layout_1}),
        choice("cooling", Text::input_cooling, &Design::cooling, fixed_count<kCooling>,
               {OperatingData, 16, Text::form_operating_cooling_2, Text::form_operating_cooling_1}),
    };
    return v;
}

const std::vector<InputField>& material_inputs() {
    static const std::vector<InputField> v = {
        choice("worm_mat", Text::input_worm_mat, &Design::worm_mat, fixed_count<kTableEntry>,
               {Materials, 7, Text::form_materials_worm}),
        choice("wheel_mat", Text::input_wheel_mat, &Design::wheel_mat, fixed_count<kTableEntry>,
               {Materials, 11, Text::form_materials_wheel}),
        choice("flank_form", Text::input_flank_form, &Design::flank_form, fixed_count<kTableEntry>,
               {Materials, 15, Text::form_materials_flank}),
    };
    return v;
}

const std::vector<InputField>& gear_inputs() {
    static const std::vector<InputField> v = {
        number("a", "mm", Text::input_a, &Design::a, [](const Design&) { return a(); }, {},
               {.form = GearData,
                .row = 5,
                .prompt = Text::form_gear_a,
                .panel_title = Text::panel_std_a,
                .panel_values = std_a}),
        number("z1", "", Text::input_z1, &Design::z1, fixed<kZ1>, {},
               {GearData, 7, Text::form_gear_z1, {}, Text::hint_z1}),
        number("z2", "", Text::input_z2, &Design::z2, fixed<kZ2>, {},
               {GearData, 9, Text::form_gear_z2, {}, Text::hint_z2}),
        number("q", "", Text::input_q, &Design::q, fixed<kQ>, {},
               {.form = GearData,
                .row = 11,
                .prompt = Text::form_gear_q,
                .panel_title = Text::panel_std_q,
                .panel_values = std_q}),
        number("m", "mm", Text::input_m, &Design::m, fixed<kM>, {},
               {.form = GearData,
                .row = 13,
                .prompt = Text::form_gear_m,
                .panel_title = Text::panel_std_m,
                .panel_values = std_m}),
    };
    return v;
}

const std::vector<InputField>& limit_inputs() {
    static const std::vector<InputField> v = {
        count("z2_max", Text::input_z2_max, &Design::z2_max, counted<input_range::z2_max>,
              Text::input_z2_max_note,
              {.form = SizingLimits,
               .row = 5,
               .prompt = Text::form_limits_z2_max,
               .hint_of = limit_hint<Text::hint_z2_max, true>,
               .start = limit_start::kZ2Max}),
        count("z2_min", Text::input_z2_min, &Design::z2_min, fixed_count<kZ2Min>, {},
              {.form = SizingLimits,
               .row = 6,
               .prompt = Text::form_limits_z2_min,
               .hint_name = Text::hint_z2_min,
               .start = limit_start::kZ2Min}),
        count("z1_max", Text::input_z1_max, &Design::z1_max, counted<input_range::z1_max>,
              Text::input_z1_max_note,
              {.form = SizingLimits,
               .row = 8,
               .prompt = Text::form_limits_z1_max,
               .hint_of = limit_hint<Text::hint_z1_max, true>,
               .start = limit_start::kZ1Max}),
        count("z1_min", Text::input_z1_min, &Design::z1_min, counted<input_range::z1_min>,
              Text::input_z1_min_note,
              {.form = SizingLimits,
               .row = 9,
               .prompt = Text::form_limits_z1_min,
               .hint_of = limit_hint<Text::hint_z1_min, false>,
               .start = limit_start::kZ1Min}),
        number("q_min", "", Text::input_q_min, &Design::q_min, fixed<kQMin>, {},
               {.form = SizingLimits,
                .row = 11,
                .prompt = Text::form_limits_q_min,
                .panel_title = Text::panel_std_q,
                .panel_values = std_q,
                .start = limit_start::kQMin}),
        number("a_min", "mm", Text::input_a_min, &Design::a_min,
               [](const Design&) { return input_range::a_min(); }, {},
               {.form = SizingLimits,
                .row = 13,
                .prompt = Text::form_limits_a_min,
                .panel_title = Text::panel_std_a,
                .panel_values = std_a,
                .start = limit_start::kAMin}),
    };
    return v;
}

InputField optional(const char* name, Text meaning, float Design::*field, bool Design::*given,
                    Text note) {
    InputField f{name, "mm", meaning, true, kFieldWidth, field, nullptr, fixed<kSpan>, note, {}};
    f.given = given;
    return f;
}

// The bearing spans, each with the mesh at mid-span: the check refuses a
// span below the least its shaft allows and adds that shaft's bearing
// loads; to a sizing each is a requirement its search judges, which the
// range's note says.  After them the inputs that only the command line
// sets, each with its default: how the bronze wheel is cast, which the AGMA
// rating's materials factor reads.
const std::vector<InputField>& optional_inputs(Task task) {
    const auto of = [](bool size) {
        return std::vector<InputField>{
            optional("l1", Text::input_l1, &Design::l1, &Design::l1_given,
                     size ? Text::input_l1_size_note : Text::input_l1_note),
            optional("l2", Text::input_l2, &Design::l2, &Design::l2_given,
                     size ? Text::input_l2_size_note : Text::input_l2_note),
            {"casting",
             "",
             Text::input_casting,
             false,
             kFieldWidth,
             nullptr,
             &Design::casting,
             fixed_count<kTableEntry>,
             {},
             {}},
        };
    };
    static const std::vector<InputField> check = of(false);
    static const std::vector<InputField> size = of(true);
    return task == Task::Size ? size : check;
}

std::vector<InputField> joined(std::initializer_list<const std::vector<InputField>*> parts) {
    std::vector<InputField> v;
    for (const std::vector<InputField>* p : parts) v.insert(v.end(), p->begin(), p->end());
    return v;
}

}  // namespace

float InputField::value(const Design& d) const {
    return choice != nullptr ? static_cast<float>(d.*choice) : d.*number;
}

std::string InputField::hint(const Design& d) const {
    const Range r = range(d);
    if (on_form.hint_of != nullptr) return on_form.hint_of(r);
    if (!on_form.hint_name) return "";
    return range_hint(r, tx_utf8(*on_form.hint_name), on_form.hint_unit, on_form.hint_gap);
}

std::span<const InputField> inputs_of(Task task, bool with_optional) {
    static const std::vector<InputField> check =
        joined({&operating_inputs(), &material_inputs(), &gear_inputs()});
    static const std::vector<InputField> size =
        joined({&operating_inputs(), &material_inputs(), &limit_inputs()});
    static const std::vector<InputField> check_all = joined(
        {&operating_inputs(), &material_inputs(), &gear_inputs(), &optional_inputs(Task::Check)});
    static const std::vector<InputField> size_all = joined(
        {&operating_inputs(), &material_inputs(), &limit_inputs(), &optional_inputs(Task::Size)});
    if (with_optional) return task == Task::Check ? check_all : size_all;
    return task == Task::Check ? check : size;
}

std::span<const InputField> inputs_of(Form form) {
    switch (form) {
        case Form::OperatingData:
            return operating_inputs();
        case Form::Materials:
            return material_inputs();
        case Form::GearData:
            return gear_inputs();
        case Form::SizingLimits:
            break;
    }
    return limit_inputs();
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
