#include "console/codepage.h"
#include "console/number_form.h"
#include "fields/fields.h"
#include "forms/forms.h"
#include "forms/ranges.h"
#include "frame/frame.h"

namespace teklor {

namespace {

constexpr int16_t kColumn = 3;  // prompts; values follow from column 37
constexpr int16_t kWidth = field_width::kField;

struct NumberField {
    const char* prompt;
    float Design::*field;
    Range range;
    // The hint restating the range: what is limited, its unit, and the gap
    // before the first "≤".
    const char* name;
    const char* unit;
    const char* gap;
};

// The ambient temperature's upper limit and hint come from the maximum oil
// temperature entered just before it, so it is handled apart.
constexpr NumberField kNumbers[] = {
    {"Bemenő teljesítmény         [kW] =", &Design::P1, input_range::kP1, "bemenő teljesítmény",
     "kW", "  "},
    {"Bemenő fordulatszám         [/s] =", &Design::n1, input_range::kN1, "bemenő fordulatszám",
     "/s", "  "},
    {"Névleges áttétel                 =", &Design::i_nom, input_range::kINom, "névleges áttétel",
     "", "  "},
    {"Névleges élettartam          [h] =", &Design::life_h, input_range::kLifeH,
     "névleges élettartam", "h", " "},
    {"Olajfürdő max. hőmérséklete [°C] =", &Design::theta_max, input_range::kThetaMax,
     "olajfürdő maximális hőmérséklete", "°C", " "},
};

void number_with_hint(Console& con, int16_t row, std::string_view prompt, float& value, Range range,
                      const std::string& hint) {
    int16_t column = kColumn;
    HintLine line(hint);
    line.show(con);
    edit_number(con, row, column, prompt, value, range.min, range.max, kWidth);
    line.hide(con);
}

// A choice offered as two lines: the first option printed as a label, the
// second as the prompt of the field below it.
void two_line_choice(Console& con, int16_t& row, const char* label, const char* prompt,
                     int16_t& value, CountRange range) {
    row = static_cast<int16_t>(row + 2);
    con.print_at(row, kColumn, cp(label));
    ++row;
    int16_t column = kColumn;
    edit_choice(con, row, column, prompt, value, range.min, range.max, kWidth);
}

}  // namespace

Page operating_data_form(Design& d, Console& con) {
    draw_title(con);
    draw_work_frame(con);
    int16_t row = 5;

    for (const NumberField& f : kNumbers) {
        number_with_hint(con, row, f.prompt, d.*f.field, f.range,
                         range_hint(f.range, f.name, f.unit, f.gap));
        ++row;
    }
    // The upper bound as the general form writes it, behind its sign position.
    const Range ambient = input_range::theta_amb(d);
    const std::string ambient_hint = plain_number(ambient.min) + " °C ≤ környezet hőmérséklete ≤" +
                                     general_form(ambient.max) + " °C";
    number_with_hint(con, row, "Környezet hőmérséklete      [°C] =", d.theta_amb, ambient,
                     ambient_hint);

    two_line_choice(con, row, "Elrendezés:       alsócsigás /1/",
                    "                 felsőcsigás /2/ :", d.layout, input_range::kLayout);
    two_line_choice(con, row, "Hütés:           természetes /1/",
                    "            szellőzőszárnyas /2/ :", d.cooling, input_range::kCooling);
    d.k_cool = cooling_factor(d.cooling);
    return Page{row};
}

}  // namespace teklor
