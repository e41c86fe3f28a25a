// The guards that keep NaN and infinity out of the result fields a rating
// writes; each rating lists its own fields.
#pragma once

#include <cmath>
#include <cstddef>

#include "model/design.h"

namespace teklor::rating_results {

using Field = float Design::*;

template <std::size_t N>
bool all_finite(const Design& d, const Field (&fields)[N]) {
    for (Field f : fields) {
        if (!std::isfinite(d.*f)) return false;
    }
    return true;
}

template <std::size_t N>
void clear_non_finite(Design& d, const Field (&fields)[N]) {
    for (Field f : fields) {
        if (!std::isfinite(d.*f)) d.*f = 0;
    }
}

template <std::size_t N>
void clear_all(Design& d, const Field (&fields)[N]) {
    for (Field f : fields) d.*f = 0;
}

}  // namespace teklor::rating_results
