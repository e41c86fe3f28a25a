// The guards that keep NaN and infinity out of the result fields a rating
// writes; the fields of each guard come from the catalogue of result fields.
#pragma once

#include <cmath>
#include <span>

#include "model/design.h"
#include "model/result_fields.h"

namespace teklor::rating_results {

using Field = float Design::*;

inline bool all_finite(const Design& d, std::span<const Field> fields) {
    for (Field f : fields) {
        if (!std::isfinite(d.*f)) return false;
    }
    return true;
}

inline void clear_non_finite(Design& d, std::span<const Field> fields) {
    for (Field f : fields) {
        if (!std::isfinite(d.*f)) d.*f = 0;
    }
}

inline void clear_all(Design& d, std::span<const Field> fields) {
    for (Field f : fields) d.*f = 0;
}

}  // namespace teklor::rating_results
