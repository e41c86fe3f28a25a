// What the input forms accept and offer: the range of every field and the
// start values of the sizing limits, in one place for the forms and for
// anything else that sets the same inputs.  Bounds are included.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/design.h"

namespace teklor {

// Range of a numeric field.
struct Range {
    float min, max;
};

// Range of a choice field (a whole number).
struct CountRange {
    int16_t min, max;
};

// Characters a form's field holds.
namespace field_width {
inline constexpr int16_t kField = 10;  // every numeric field and every choice
inline constexpr int16_t kCount = 4;   // the counts of the sizing limits
}  // namespace field_width

namespace input_range {

// ---- operating data form -------------------------------------------------
inline constexpr Range kP1{0.1f, 500.0f};
inline constexpr Range kN1{0.1f, 200.0f};
inline constexpr Range kINom{7.0f, 100.0f};
inline constexpr Range kLifeH{100.0f, 500000.0f};
inline constexpr Range kThetaMax{20.0f, 95.0f};
// The ambient temperature reaches up to the highest oil temperature entered.
Range theta_amb(const Design& d);
inline constexpr CountRange kLayout{1, 2};
inline constexpr CountRange kCooling{1, 2};

// ---- materials and task form -----------------------------------------------
// Worm material, wheel material and flank form: an entry of the tables.
inline constexpr CountRange kTableEntry{1, 3};
inline constexpr CountRange kTask{1, 2};

// ---- gear data form ------------------------------------------------------------
// From the smallest to the largest standard centre distance.
Range a();
inline constexpr Range kZ1{1.0f, 10.0f};
inline constexpr Range kZ2{29.0f, 200.0f};
inline constexpr Range kQ{6.3f, 25.0f};
inline constexpr Range kM{1.0f, 25.0f};

// ---- sizing limits form ---------------------------------------------------------
// 70 up to 100, or above a nominal ratio of 96 up to 5 % over the ratio of a
// single-thread worm.
CountRange z2_max(const Design& d);
inline constexpr CountRange kZ2Min{29, 40};
// The thread counts whose ratio the wheel limits in d can still meet, at
// most 4.
CountRange z1_max(const Design& d);
// 1 up to the largest thread count in d.
CountRange z1_min(const Design& d);
inline constexpr Range kQMin{6.3f, 25.0f};
// 0 up to the largest standard centre distance.
Range a_min();

// ---- optional inputs of the command line ------------------------------------------
// A bearing span; the geometry asks for more (l_span, b2), checked once it
// is computed.
inline constexpr Range kSpan{1.0f, 10000.0f};

}  // namespace input_range

// Start values of the sizing limits while nothing has been entered (0);
// the largest thread count starts at 4 every time the form is shown.
namespace limit_start {
inline constexpr int16_t kZ2Max = 100;
inline constexpr int16_t kZ2Min = 29;
inline constexpr int16_t kZ1Max = 4;
inline constexpr int16_t kZ1Min = 1;
inline constexpr float kQMin = 6.3f;
inline constexpr float kAMin = 40.0f;
}  // namespace limit_start

// A hint line that restates a range, its bounds written from the range:
// "min unit≤ name ≤ max unit" with gap between the lower bound (and its
// unit) and the "≤"; unit may be empty.
std::string range_hint(Range r, std::string_view name, std::string_view unit = "",
                       std::string_view gap = " ");

// A count range as a range of numbers.
constexpr Range as_range(CountRange r) {
    return {static_cast<float>(r.min), static_cast<float>(r.max)};
}

// The cooling factor that goes with a cooling choice: 0.14 for natural
// cooling (1), 0.8 for a housing with fan.
float cooling_factor(int16_t cooling);

// The whole part of a value as a 16-bit count; values beyond the 16-bit
// range (only Esc lets such limits through) are held at its ends, NaN is 0.
int16_t whole_count(long double v);

}  // namespace teklor
