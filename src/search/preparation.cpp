/*
 * Sets the start of a search by raising q and a to standard values and recording their table
 * positions, which the search then walks upwards from.
 */
#include "search/preparation.h"

#include <cstddef>

#include "model/reference.h"

namespace teklor {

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

bool prepare_search(Design& d) {
    const ReferenceData& ref = reference_data();
    d.q = d.q_min;
    snap_std_q(d);
    d.a = d.a_min;
    d.sol_count = 0;
    d.sol_chosen = 0;
    d.search.tally = SearchTally{};
    // Must precede snap_std_a, which needs a within the series; on false, q is already raised and
    // the solution count cleared.
    if (d.a > ref.std_a[static_cast<size_t>(ref.std_a_n)]) return false;
    snap_std_a(d);
    return true;
}

}  // namespace teklor
