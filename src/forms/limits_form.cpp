#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "console/codepage.h"
#include "console/number_form.h"
#include "fields/fields.h"
#include "forms/forms.h"
#include "forms/ranges.h"
#include "frame/frame.h"
#include "model/reference.h"
#include "search/preparation.h"

namespace teklor {

namespace {

constexpr int16_t kColumn = 3;      // prompts; values follow from column 32
constexpr int16_t kStdColumn = 40;  // the standard value beside its field
constexpr int16_t kCountWidth = field_width::kCount;
constexpr int16_t kNumberWidth = field_width::kField;

// A count limit opens with its stored whole value, or with the default while
// nothing has been entered (0).
int16_t start_count(float stored, int16_t fallback) {
    const int16_t v = whole_count(stored);
    return v == 0 ? fallback : v;
}

// Edits a count limit with its range hint and stores the accepted number.
void count_field(Console& con, int16_t row, const char* prompt, float& limit, int16_t start,
                 CountRange range, const std::string& hint) {
    int16_t value = start;
    int16_t column = kColumn;
    HintLine line(hint);
    line.show(con);
    edit_choice(con, row, column, prompt, value, range.min, range.max, kCountWidth);
    line.hide(con);
    limit = value;
}

// Edits a number limit; the caller shows the panel of its standard series.
void number_field(Console& con, int16_t row, const char* prompt, float& limit, float fallback,
                  Range range) {
    if (limit == 0) limit = fallback;
    int16_t column = kColumn;
    edit_number(con, row, column, prompt, limit, range.min, range.max, kNumberWidth);
}

std::string hint_number(int16_t v) {
    return general_form(static_cast<float>(v));
}

}  // namespace

std::optional<Page> sizing_limits_form(Design& d, Console& con) {
    const ReferenceData& ref = reference_data();

    d.z1_max = limit_start::kZ1Max;
    draw_title(con);
    draw_work_frame(con);

    // Wheel teeth.
    const CountRange z2_max = input_range::z2_max(d);
    count_field(con, 5, "Csigakerék fogszám maximuma =", d.z2_max,
                start_count(d.z2_max, limit_start::kZ2Max), z2_max,
                hint_number(z2_max.max) + "≥ Csigakerék fogszám ≥ " + plain_number(z2_max.min));
    count_field(con, 6, "Csigakerék fogszám minimuma =", d.z2_min,
                start_count(d.z2_min, limit_start::kZ2Min), input_range::kZ2Min,
                range_hint(as_range(input_range::kZ2Min), "Csigakerék fogszám"));

    // Worm threads: the counts whose ratio the wheel limits can still meet.
    const CountRange z1_max = input_range::z1_max(d);
    count_field(con, 8, "Csigafogszám maximuma       =", d.z1_max, limit_start::kZ1Max, z1_max,
                hint_number(z1_max.max) + "≥ Csigafogszám ≥ " + hint_number(z1_max.min));
    const CountRange z1_min = input_range::z1_min(d);
    count_field(con, 9, "Csigafogszám minimuma       =", d.z1_min,
                start_count(d.z1_min, limit_start::kZ1Min), z1_min,
                plain_number(z1_min.min) + " ≤ Csigafogszám ≤ " + hint_number(z1_min.max));

    ValuePanel q_panel("Szabványos átmérőhányadosok:", ref.std_q);
    q_panel.show(con);
    number_field(con, 11, "Átmérőhányados minimuma     =", d.q_min, limit_start::kQMin,
                 input_range::kQMin);
    d.q = d.q_min;
    snap_std_q(d);
    con.print_at(11, kStdColumn,
                 cp("Szabványos min. átmérőhányados  =") + format_number(d.q, "##.##"));
    q_panel.hide(con);

    ValuePanel a_panel("Szabványos tengelytáv:", ref.std_a);
    a_panel.show(con);
    number_field(con, 13, "Minimális tengelytáv   [mm] =", d.a_min, limit_start::kAMin,
                 input_range::a_min());
    a_panel.hide(con);

    if (!prepare_search(d)) return std::nullopt;
    con.print_at(13, kStdColumn,
                 cp("Szabványos tengelytávolság [mm] =") + format_number(d.a, "#####"));
    return Page{16};
}

}  // namespace teklor
