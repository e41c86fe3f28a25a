// Arithmetic of the rating formulas: operands are widened to long double,
// the formula is evaluated there and the result is rounded once to single
// precision when it is stored.
#pragma once

namespace teklor::rating_arith {

inline long double ext(float v) {
    return static_cast<long double>(v);
}
inline float store(long double v) {
    return static_cast<float>(v);
}

// π as the drive formulas carry it: the double 3.1415926, not full precision.
constexpr long double kPi = 3.1415926;
constexpr long double kHalfPi = 1.5707963;

// Radians per degree, from that π, as a double: an angle is shown in degrees
// divided by it in double.
constexpr double kRadPerDegree = 0.017453292222222222;

// Oil-bath start temperature of a run, and after an invalid balance [°C].
constexpr float kStartOilTemp = 75;

// Geometry terms that the input check evaluates exactly as calc_geometry
// stores them, so that both judge the same rounded values.
inline float elementary_centre_distance(float q, float z2, float m) {
    return store((ext(q) + ext(z2)) * ext(m) / 2);
}
inline float shift_coefficient(float a, float a0, float m) {
    return store((ext(a) - ext(a0)) / ext(m));
}
inline float reference_diameter(float q, float m) {
    return store(ext(q) * ext(m));
}
inline float rolling_diameter(float x, float q, float m) {
    return store((2 * ext(x) + ext(q)) * ext(m));
}

}  // namespace teklor::rating_arith
