#include "forms/ranges.h"

#include <cmath>
#include <cstddef>

#include "console/number_form.h"
#include "model/arith.h"
#include "model/reference.h"

namespace teklor {

using rating_arith::ext;

namespace {

float largest_std_a() {
    const ReferenceData& ref = reference_data();
    return ref.std_a[static_cast<size_t>(ref.std_a_n)];
}

}  // namespace

int16_t whole_count(long double v) {
    if (std::isnan(v)) return 0;
    const long double f = std::floor(v);
    if (f < INT16_MIN) return INT16_MIN;
    if (f > INT16_MAX) return INT16_MAX;
    return static_cast<int16_t>(f);
}

std::string range_hint(Range r, std::string_view name, std::string_view unit,
                       std::string_view gap) {
    std::string u;
    if (!unit.empty()) u = " " + std::string(unit);
    return plain_number(r.min) + u + std::string(gap) + "≤ " + std::string(name) + " ≤ " +
           plain_number(r.max) + u;
}

float cooling_factor(int16_t cooling) {
    return cooling == 1 ? 0.14f : 0.8f;
}

namespace input_range {

Range theta_amb(const Design& d) {
    return {-20.0f, d.theta_max};
}

Range a() {
    return {reference_data().std_a[1], largest_std_a()};
}

Range a_min() {
    return {0.0f, largest_std_a()};
}

CountRange z2_max(const Design& d) {
    int16_t cap = 100;
    if (d.i_nom > 96) cap = whole_count(ext(1.05f) * ext(d.i_nom) + ext(0.5f));
    return {70, cap};
}

CountRange z1_max(const Design& d) {
    // A largest tooth count below the nominal ratio truncates to 0 threads,
    // which would leave the smallest thread count no value at all; one
    // thread is the least there is, and its wheel window (from 95 % of the
    // ratio) can still reach below the largest tooth count.
    int16_t lo = whole_count(ext(d.z2_min) / ext(d.i_nom) + ext(0.9999f));
    int16_t hi = whole_count(ext(d.z2_max) / ext(d.i_nom));
    if (hi > 4) hi = 4;
    if (hi < 1) hi = 1;
    if (lo < 1) lo = 1;
    if (hi < lo) lo = hi;
    return {lo, hi};
}

CountRange z1_min(const Design& d) {
    return {1, whole_count(d.z1_max)};
}

}  // namespace input_range

}  // namespace teklor
