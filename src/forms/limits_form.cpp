#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "console/codepage.h"
#include "console/number_form.h"
#include "fields/fields.h"
#include "forms/forms.h"
#include "frame/frame.h"
#include "model/arith.h"
#include "model/reference.h"

namespace teklor {

using rating_arith::ext;

namespace {

constexpr int16_t kColumn = 3;      // prompts; values follow from column 32
constexpr int16_t kStdColumn = 40;  // the standard value beside its field
constexpr int16_t kCountWidth = 4;
constexpr int16_t kNumberWidth = 10;

// The whole part of a value as a 16-bit count; values beyond the 16-bit
// range (only Esc lets such limits through) are held at its ends.
int16_t whole(long double v) {
    if (std::isnan(v)) return 0;
    const long double f = std::floor(v);
    if (f < INT16_MIN) return INT16_MIN;
    if (f > INT16_MAX) return INT16_MAX;
    return static_cast<int16_t>(f);
}

// A count limit opens with its stored whole value, or with the default while
// nothing has been entered (0).
int16_t start_count(float stored, int16_t fallback) {
    const int16_t v = whole(stored);
    return v == 0 ? fallback : v;
}

// Edits a count limit with its range hint and stores the accepted number.
void count_field(Console& con, int16_t row, const char* prompt, float& limit, int16_t start,
                 int16_t min, int16_t max, const std::string& hint) {
    int16_t value = start;
    int16_t column = kColumn;
    HintLine line(hint);
    line.show(con);
    edit_choice(con, row, column, prompt, value, min, max, kCountWidth);
    line.hide(con);
    limit = value;
}

// Edits a number limit; the caller shows the panel of its standard series.
void number_field(Console& con, int16_t row, const char* prompt, float& limit, float fallback,
                  float min, float max) {
    if (limit == 0) limit = fallback;
    int16_t column = kColumn;
    edit_number(con, row, column, prompt, limit, min, max, kNumberWidth);
}

std::string hint_number(int16_t v) {
    return general_form(static_cast<float>(v));
}

}  // namespace

void snap_std_q(Design& d) {
    const ReferenceData& ref = reference_data();
    const int first = first_not_below(ref.std_q, ref.std_q_n, d.q);
    d.q_first = static_cast<float>(first);
    d.q = ref.std_q[static_cast<size_t>(first)];
}

void snap_std_a(Design& d) {
    const ReferenceData& ref = reference_data();
    const int first = first_not_below(ref.std_a, ref.std_a_n, d.a);
    d.a_first = static_cast<float>(first);
    d.a = ref.std_a[static_cast<size_t>(first)];
}

std::optional<Page> sizing_limits_form(Design& d, Console& con) {
    const ReferenceData& ref = reference_data();
    const float a_largest = ref.std_a[static_cast<size_t>(ref.std_a_n)];

    d.z1_max = 4;
    draw_title(con);
    draw_work_frame(con);

    // Wheel teeth.  Above a nominal ratio of 96 the largest tooth count may
    // reach 5 % over the ratio of a single-thread worm.
    int16_t z2_cap = 100;
    if (d.i_nom > 96) z2_cap = whole(ext(1.05f) * ext(d.i_nom) + ext(0.5f));
    count_field(con, 5, "Csigakerék fogszám maximuma =", d.z2_max, start_count(d.z2_max, 100), 70,
                z2_cap, hint_number(z2_cap) + "≥ Csigakerék fogszám ≥ 70");
    count_field(con, 6, "Csigakerék fogszám minimuma =", d.z2_min, start_count(d.z2_min, 29), 29,
                40, "29 ≤ Csigakerék fogszám ≤ 40");

    // Worm threads: the counts whose ratio the wheel limits can still meet.
    // A largest tooth count below the nominal ratio truncates to 0 threads,
    // which would leave the smallest thread count no value at all; one
    // thread is the least there is, and its wheel window (from 95 % of the
    // ratio) can still reach below the largest tooth count.
    int16_t z1_lo = whole(ext(d.z2_min) / ext(d.i_nom) + ext(0.9999f));
    int16_t z1_hi = whole(ext(d.z2_max) / ext(d.i_nom));
    if (z1_hi > 4) z1_hi = 4;
    if (z1_hi < 1) z1_hi = 1;
    if (z1_lo < 1) z1_lo = 1;
    if (z1_hi < z1_lo) z1_lo = z1_hi;
    count_field(con, 8, "Csigafogszám maximuma       =", d.z1_max, 4, z1_lo, z1_hi,
                hint_number(z1_hi) + "≥ Csigafogszám ≥ " + hint_number(z1_lo));
    const int16_t z1_top = whole(d.z1_max);
    count_field(con, 9, "Csigafogszám minimuma       =", d.z1_min, start_count(d.z1_min, 1), 1,
                z1_top, "1 ≤ Csigafogszám ≤ " + hint_number(z1_top));

    ValuePanel q_panel("Szabványos átmérőhányadosok:", ref.std_q);
    q_panel.show(con);
    number_field(con, 11, "Átmérőhányados minimuma     =", d.q_min, 6.3f, 6.3f, 25.0f);
    d.q = d.q_min;
    snap_std_q(d);
    con.print_at(11, kStdColumn,
                 cp("Szabványos min. átmérőhányados  =") + format_number(d.q, "##.##"));
    q_panel.hide(con);

    ValuePanel a_panel("Szabványos tengelytáv:", ref.std_a);
    a_panel.show(con);
    number_field(con, 13, "Minimális tengelytáv   [mm] =", d.a_min, 40.0f, 0.0f, a_largest);
    a_panel.hide(con);
    d.a = d.a_min;

    d.sol_count = 0;
    d.sol_chosen = 0;
    d.tally = SearchTally{};
    if (d.a > a_largest) return std::nullopt;

    snap_std_a(d);
    con.print_at(13, kStdColumn,
                 cp("Szabványos tengelytávolság [mm] =") + format_number(d.a, "#####"));
    return Page{16};
}

}  // namespace teklor
