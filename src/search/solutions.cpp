#include "search/solutions.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "rating/rating.h"
#include "rating/safety_factors.h"

namespace teklor {

namespace {

template <SolutionColumn Design::*Column>
float column(const Design& d, int k) {
    return (d.*Column)[static_cast<std::size_t>(k)];
}

template <SolutionFlags Design::*Column>
float flag(const Design& d, int k) {
    return (d.*Column)[static_cast<std::size_t>(k)] ? 1.0f : 0.0f;
}

// z2 / (z1 i_nom) - 1, as a check of the solution computes it.
float ratio_dev(const Design& d, int k) {
    const auto i = static_cast<std::size_t>(k);
    // Computed afresh because sol_dev has the opposite sign and is in percent: z1 = 2, z2 = 41,
    // i_nom = 20 give 0.025 here, -2.5 there.
    return ratio_deviation(d.sol_z1[i], d.sol_z2[i], d.i_nom);
}

// The k-th safety factor's column, read from its column of the record;
// the better first in a sort.
template <std::size_t K>
float factor(const Design& d, int k) {
    return (d.*kSafetyFactors[K].solutions)[static_cast<std::size_t>(k)];
}

template <std::size_t K>
constexpr SolutionField factor_field() {
    return {kSafetyFactors[K].key, "-", FieldKind::Real, true, factor<K>};
}

// The columns in the order the lists write them (the order of the JSON and
// CSV outputs): the ratio deviation stands before the last factor.
constexpr SolutionField kSolutionFields[] = {
    {"z1", "-", FieldKind::Whole, false, column<&Design::sol_z1>},
    {"z2", "-", FieldKind::Whole, false, column<&Design::sol_z2>},
    {"q", "-", FieldKind::Real, false, column<&Design::sol_q>},
    {"m", "mm", FieldKind::Real, false, column<&Design::sol_m>},
    {"x", "-", FieldKind::Real, false, column<&Design::sol_x>},
    {"eta", "-", FieldKind::Real, true, column<&Design::sol_eta>},
    factor_field<0>(),
    factor_field<1>(),
    factor_field<2>(),
    {"ratio_dev", "-", FieldKind::Real, false, ratio_dev},
    factor_field<3>(),
    {"self_locking_static", "-", FieldKind::Flag, false, flag<&Design::sol_lock_static>},
    {"self_locking_dynamic", "-", FieldKind::Flag, false, flag<&Design::sol_lock_dynamic>},
};

// Every safety factor of the catalogue is a column of the table.
constexpr bool every_factor_listed() {
    for (const SafetyFactor& f : kSafetyFactors) {
        bool listed = false;
        for (const SolutionField& c : kSolutionFields) {
            listed = listed || c.name == f.key;
        }
        if (!listed) return false;
    }
    return true;
}
static_assert(every_factor_listed(), "a column of the solution table for every safety factor");

}  // namespace

void load_solution(Design& d, int16_t k) {
    const auto i = static_cast<size_t>(k);
    d.z1 = d.sol_z1[i];
    d.z2 = d.sol_z2[i];
    d.m = d.sol_m[i];
    d.q = d.sol_q[i];
    // Rated from the oil-bath state its row was rated from.
    d.theta_oil = d.sol_theta_oil[i];
    d.theta_oil_prev = d.sol_theta_oil_prev[i];
}

std::span<const SolutionField> solution_fields() {
    return kSolutionFields;
}

// The match is exact, including case; an unknown name gives null. The pointer refers to the static
// table, so it stays valid.
const SolutionField* find_solution_field(std::string_view name) {
    for (const SolutionField& f : kSolutionFields) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

std::vector<int> solution_order(const Design& d, const SolutionField& by, bool descending) {
    // A count outside the table's range is treated as no solutions, giving an empty order.
    const int count =
        d.sol_count >= 1 && d.sol_count <= kSolutionTableSize ? static_cast<int>(d.sol_count) : 0;
    std::vector<int> order;
    // Solutions are numbered from 1, so entry 0 stays unused.
    std::vector<float> key(static_cast<std::size_t>(count) + 1);
    for (int k = 1; k <= count; ++k) {
        order.push_back(k);
        key[static_cast<std::size_t>(k)] = by.value(d, k);
    }
    const auto before = [&](int j, int k) {
        const float a = key[static_cast<std::size_t>(j)], b = key[static_cast<std::size_t>(k)];
        // NaN goes last in both directions, which also keeps the ordering consistent for the sort:
        // keys 1.2, NaN, 1.5 give 3, 1, 2 descending and 1, 3, 2 ascending.
        if (std::isnan(a) || std::isnan(b)) return !std::isnan(a) && std::isnan(b);
        return descending ? a > b : a < b;
    };
    // Stable, so equal keys keep the order in which they were stored.
    std::stable_sort(order.begin(), order.end(), before);
    return order;
}

}  // namespace teklor
