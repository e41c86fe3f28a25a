#include "record/requirements.h"

#include <cstddef>

#include "rating/safety_factors.h"
#include "search/search.h"

namespace teklor::cli {

namespace {

const RequirementName* named_requirement(Verdict v) {
    for (const RequirementName& n : kRequirementNames) {
        if (n.verdict == v) return &n;
    }
    return nullptr;
}

// The requirement of verdict v as the sizing in d asks it.
AskedRequirement requirement_of(const Design& d, Verdict v) {
    const Requirements& r = d.require;
    if (const RequirementName* n = named_requirement(v)) {
        return {v, find_result_field(n->name), std::nullopt, false, nullptr, n};
    }
    switch (v) {
        case Verdict::L1Short:
            return {v, find_result_field("l_span"), d.l1, true, "l1"};
        case Verdict::L2Short:
            return {v, find_result_field("b2"), d.l2, true, "l2"};
        case Verdict::S_d_l1_min:
            return {v, find_result_field("S_d_l1"), least_S_d_l1(d)};
        case Verdict::S_agma_min:
            return {v, find_result_field(kAgmaMinimumKey), r.min_agma};
        default: {
            const std::size_t k =
                static_cast<std::size_t>(v) - static_cast<std::size_t>(Verdict::S_T_min);
            return {v, find_result_field(kSafetyFactors[k].key), factor_minimum(d, k)};
        }
    }
}

}  // namespace

std::vector<AskedRequirement> asked_requirements(const Design& d) {
    std::vector<AskedRequirement> asked;
    for (auto k = static_cast<int>(Verdict::S_T_min); k < static_cast<int>(Verdict::Passed); ++k) {
        const auto v = static_cast<Verdict>(k);
        if (requirement_asked(d, v)) asked.push_back(requirement_of(d, v));
    }
    return asked;
}

bool meets(const Design& d, const AskedRequirement& r) {
    const double value = r.field->value(d);
    if (!r.bound) return value != 0;
    if (r.at_most) return value <= *r.bound;
    if (r.verdict == Verdict::S_agma_min && !d.agma_applies) return false;
    return value >= *r.bound;
}

}  // namespace teklor::cli
