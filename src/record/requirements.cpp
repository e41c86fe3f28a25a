#include "record/requirements.h"

#include <cstddef>
#include <vector>

#include "rating/safety_factors.h"
#include "search/search.h"

namespace teklor::cli {

const RequirementTexts& requirement_texts(const SizingRequirement& r) {
    return kRequirementTexts[static_cast<std::size_t>(r.verdict) - kFirstSizingRequirement];
}

std::span<const RequirementName> requirement_names() {
    static const std::vector<RequirementName> names = [] {
        std::vector<RequirementName> v;
        for (const SizingRequirement& r : kSizingRequirements) {
            if (r.require == nullptr) continue;
            v.push_back({r.field, r.require, *requirement_texts(r).meaning, r.verdict});
        }
        return v;
    }();
    return names;
}

namespace {

const RequirementName* named_requirement(Verdict v) {
    for (const RequirementName& n : requirement_names()) {
        if (n.verdict == v) return &n;
    }
    return nullptr;
}

// The requirement of verdict v as the sizing in d asks it.
AskedRequirement requirement_of(const Design& d, Verdict v) {
    const SizingRequirement* s = sizing_requirement(v);
    if (s == nullptr) {
        // A safety factor's minimum.
        const std::size_t k =
            static_cast<std::size_t>(v) - static_cast<std::size_t>(Verdict::S_T_min);
        return {v, find_result_field(kSafetyFactors[k].key), factor_minimum(d, k)};
    }
    AskedRequirement a{v,       find_result_field(s->field), std::nullopt, s->at_most,
                       s->span, named_requirement(v)};
    if (s->minimum != nullptr) {
        a.bound = d.require.*s->minimum;
    } else if (s->at_most) {
        a.bound = d.*s->length;
    } else if (s->span != nullptr) {
        a.bound = least_S_d_l1(d);
    }
    return a;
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
