#include <span>

#include "fields/fields.h"
#include "forms/forms.h"
#include "forms/ranges.h"
#include "frame/frame.h"
#include "model/reference.h"

namespace teklor {

namespace {

constexpr int16_t kColumn = 3;  // prompts; values follow from column 23
constexpr int16_t kWidth = field_width::kField;

void number(Console& con, int16_t row, const char* prompt, float& value, float min, float max) {
    int16_t column = kColumn;
    edit_number(con, row, column, prompt, value, min, max, kWidth);
}

void with_panel(Console& con, int16_t row, const char* title, std::span<const float> table,
                const char* prompt, float& value, Range range) {
    ValuePanel panel(title, table);
    panel.show(con);
    number(con, row, prompt, value, range.min, range.max);
    panel.hide(con);
}

// A field with the hint that restates its range.
void with_hint(Console& con, int16_t row, const char* name, const char* prompt, float& value,
               Range range) {
    HintLine line(range_hint(range, name));
    line.show(con);
    number(con, row, prompt, value, range.min, range.max);
    line.hide(con);
}

}  // namespace

Page gear_data_form(Design& d, Console& con) {
    const ReferenceData& ref = reference_data();
    draw_title(con);
    draw_work_frame(con);
    int16_t row = 5;

    with_panel(con, row, "Szabványos tengelytáv:", ref.std_a, "Tengelytáv    [mm] =", d.a,
               input_range::a());
    row = static_cast<int16_t>(row + 2);
    with_hint(con, row, "csiga fogszám", "Csiga fogszám      =", d.z1, input_range::kZ1);
    row = static_cast<int16_t>(row + 2);
    with_hint(con, row, "csigakerék fogszám", "Csigakerék fogszám =", d.z2, input_range::kZ2);
    row = static_cast<int16_t>(row + 2);
    with_panel(con, row, "Szabványos átmérőhányadosok:", ref.std_q, "Átmérőhányados     =", d.q,
               input_range::kQ);
    row = static_cast<int16_t>(row + 2);
    with_panel(con, row, "Szabványos modulok:", ref.std_m, "Modul         [mm] =", d.m,
               input_range::kM);

    return Page{row};
}

}  // namespace teklor
