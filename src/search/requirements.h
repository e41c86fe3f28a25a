// The requirements a sizing can make beyond its ratings and the minima of
// their safety factors, one per requirement verdict after the minima, in
// the search's order: what asks each and the result field of the drive it
// is judged on.  The search asks them by this table; the command line reads
// --require and --min by its names, and the counts, --why, the text output
// and the calculation record name each one from it.
#pragma once

#include <cstddef>
#include <iterator>
#include <string>

#include "model/design.h"

namespace teklor {

struct SizingRequirement {
    Verdict verdict;    // what the search rejects a candidate for
    const char* field;  // the result field of the drive it is judged on
    // What asks it, one of: --require FIELD, the mesh's flag to be set;
    bool Requirements::*require = nullptr;
    // --min FIELD=V, the field at least V;
    float Requirements::*minimum = nullptr;
    // a bearing span given, by its input's name: the field at most the
    // span (at_most), or else the worm's deflection safety at it at least
    // least_S_d_l1 (search.h).
    const char* span = nullptr;
    bool Design::*given = nullptr;
    float Design::*length = nullptr;
    bool at_most = false;
};

inline constexpr SizingRequirement kSizingRequirements[] = {
    {.verdict = Verdict::SelfLockingStatic,
     .field = "self_locking_static",
     .require = &Requirements::self_locking_static},
    {.verdict = Verdict::SelfLockingDynamic,
     .field = "self_locking_dynamic",
     .require = &Requirements::self_locking_dynamic},
    {.verdict = Verdict::L1Short,
     .field = "l_span",
     .span = "l1",
     .given = &Design::l1_given,
     .length = &Design::l1,
     .at_most = true},
    {.verdict = Verdict::L2Short,
     .field = "b2",
     .span = "l2",
     .given = &Design::l2_given,
     .length = &Design::l2,
     .at_most = true},
    {.verdict = Verdict::S_d_l1_min,
     .field = "S_d_l1",
     .span = "l1",
     .given = &Design::l1_given,
     .length = &Design::l1},
    {.verdict = Verdict::S_agma_min, .field = "S_agma", .minimum = &Requirements::min_agma},
};

// The first requirement verdict after the safety factors' minima.
inline constexpr std::size_t kFirstSizingRequirement =
    static_cast<std::size_t>(minimum_verdict(kSafetyFactorCount));

static_assert(std::size(kSizingRequirements) ==
                  static_cast<std::size_t>(Verdict::Passed) - kFirstSizingRequirement,
              "an entry for every requirement verdict after the minima");

constexpr bool sizing_requirements_in_order() {
    for (std::size_t k = 0; k < std::size(kSizingRequirements); ++k) {
        const SizingRequirement& r = kSizingRequirements[k];
        if (r.verdict != static_cast<Verdict>(kFirstSizingRequirement + k)) return false;
        // Asked by exactly one thing.
        if ((r.require != nullptr) + (r.minimum != nullptr) + (r.span != nullptr) != 1)
            return false;
        if ((r.span != nullptr) != (r.given != nullptr && r.length != nullptr)) return false;
    }
    return true;
}
static_assert(sizing_requirements_in_order(),
              "the requirements follow the order of the verdicts, each asked by one thing");

// The entry of a requirement verdict after the minima; null for any other.
constexpr const SizingRequirement* sizing_requirement(Verdict v) {
    const auto k = static_cast<std::size_t>(v);
    if (k < kFirstSizingRequirement || v >= Verdict::Passed) return nullptr;
    return &kSizingRequirements[k - kFirstSizingRequirement];
}

// Its count's key, as the JSON, --why and the record name it: a --require
// name itself (self_locking_static), a span's bound with _short after the
// span (l1_short), a minimum with _min after its field (S_agma_min,
// S_d_l1_min), as a safety factor's minimum is S_f_min.
inline std::string requirement_key(const SizingRequirement& r) {
    if (r.require != nullptr) return r.field;
    if (r.at_most) return std::string(r.span) + "_short";
    return std::string(r.field) + "_min";
}

}  // namespace teklor
