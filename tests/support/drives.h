// Shared pieces of the rating tests: the default drive and the comparison
// of a stored result with a figure printed to a given number of digits.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "model/design.h"
#include "model/result_fields.h"
#include "rating/rating.h"
#include "support/default_drive.h"

namespace teklor::test {

// The five gear data of a drive.
struct GearData {
    float a, z1, z2, q, m;
};

inline void set_gear_data(Design& d, const GearData& g) {
    d.a = g.a;
    d.z1 = g.z1;
    d.z2 = g.z2;
    d.q = g.q;
    d.m = g.m;
}

// A stored result and the figure it should show.
struct Figure {
    const char* name;
    float Design::*field;
    const char* printed;
};

// Half a unit of the last digit of a printed figure.
inline double half_unit(const char* printed) {
    const char* point = std::strchr(printed, '.');
    const int decimals = point ? static_cast<int>(std::strlen(point + 1)) : 0;
    return 0.5 * std::pow(10.0, -decimals);
}

// The value agrees with the figure in every printed digit.
inline void expect_figures(const Design& d, std::initializer_list<Figure> figures) {
    for (const Figure& f : figures) {
        EXPECT_NEAR(d.*f.field, std::strtod(f.printed, nullptr), half_unit(f.printed))
            << f.name << " should read " << f.printed;
    }
}

// No result of the field catalogue is NaN or infinite.
inline void expect_results_finite(const Design& d, const std::string& context) {
    for (const ResultField& f : result_fields()) {
        EXPECT_TRUE(std::isfinite(f.value(d)))
            << f.name << " = " << f.value(d) << " (" << context << ")";
    }
}

}  // namespace teklor::test
