// The columns of the solution table as the lists of a sizing show them and
// as a list is sorted by: one catalogue that the writers iterate and the
// sort keys come from (a column's meaning is the text catalogue's, under its
// name).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "model/design.h"
#include "model/result_fields.h"

namespace teklor {

struct SolutionField {
    std::string_view name;  // the key in a list and the sort key
    std::string_view unit;  // "-" for a pure number
    FieldKind kind;         // Real, Whole or Flag
    // A sort by it puts the larger first unless told otherwise (the
    // efficiency and the safety factors: the better first).
    bool descending;
    // Its value for solution k (1 .. sol_count); a flag as 0 or 1.
    float (*value)(const Design& d, int k);
};

// Loads the gear data of solution k (z1, z2, m, q) into the record, with
// the oil-bath state its rating started from, so that rating the record
// gives the figures of its row.
void load_solution(Design& d, int16_t k);

// Every column, in the order a list writes them.
std::span<const SolutionField> solution_fields();

// The column of that name, or null.
const SolutionField* find_solution_field(std::string_view name);

// The solution numbers 1 .. sol_count ordered by the column, the larger
// first when descending; solutions of equal value keep the order of the
// table, a value that is not a number comes last.  The table itself is
// not changed.
std::vector<int> solution_order(const Design& d, const SolutionField& by, bool descending);

}  // namespace teklor
