#include <span>

#include "fields/fields.h"
#include "forms/forms.h"
#include "frame/frame.h"
#include "model/reference.h"

namespace teklor {

namespace {

constexpr int16_t kColumn = 3;  // prompts; values follow from column 23
constexpr int16_t kWidth = 10;

void number(Design& d, Console& con, const char* prompt, float& value, float min, float max) {
    int16_t column = kColumn;
    edit_number(con, d.row, column, prompt, value, min, max, kWidth, d.last_key);
}

void with_panel(Design& d, Console& con, const char* title, std::span<const float> table,
                const char* prompt, float& value, float min, float max) {
    show_values(d, con, title, table, 1);
    number(d, con, prompt, value, min, max);
    show_values(d, con, title, table, -1);
}

void with_hint(Design& d, Console& con, const char* hint, const char* prompt, float& value,
               float min, float max) {
    show_hint(d, con, hint, 1);
    number(d, con, prompt, value, min, max);
    show_hint(d, con, hint, -1);
}

}  // namespace

void gear_data_form(Design& d, Console& con) {
    const ReferenceData& ref = reference_data();
    draw_title(con);
    draw_work_frame(con);
    d.row = 5;

    const float a_min = ref.std_a[1];
    const float a_max = ref.std_a[static_cast<size_t>(ref.std_a_n)];
    with_panel(d, con, "Szabványos tengelytáv:", ref.std_a, "Tengelytáv    [mm] =", d.a, a_min,
               a_max);
    d.row = static_cast<int16_t>(d.row + 2);
    with_hint(d, con, "1 ≤ csiga fogszám ≤ 10", "Csiga fogszám      =", d.z1, 1.0f, 10.0f);
    d.row = static_cast<int16_t>(d.row + 2);
    with_hint(d, con, "29 ≤ csigakerék fogszám ≤ 200", "Csigakerék fogszám =", d.z2, 29.0f, 200.0f);
    d.row = static_cast<int16_t>(d.row + 2);
    with_panel(d, con, "Szabványos átmérőhányadosok:", ref.std_q, "Átmérőhányados     =", d.q, 6.3f,
               25.0f);
    d.row = static_cast<int16_t>(d.row + 2);
    with_panel(d, con, "Szabványos modulok:", ref.std_m, "Modul         [mm] =", d.m, 1.0f, 25.0f);

    key_bar(d, con);
}

}  // namespace teklor
