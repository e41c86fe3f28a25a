// The requirements a sizing can make beyond its ratings, one per
// requirement verdict in the search's order (model/verdicts.h): a safety
// factor's least value (--min K=V), and those of the search's table
// (search/requirements.h): self-locking at rest or in motion (--require
// NAME), the bearing spans given (l1, l2) and the AGMA rating's least
// S_agma.  Their texts; the requirements a sizing asked, which the text
// output and the calculation record state, each with its verdict for the
// drive rated.
#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

#include "console/texts.h"
#include "model/design.h"
#include "model/result_fields.h"
#include "search/requirements.h"

namespace teklor::cli {

// What a person reads of each requirement of kSizingRequirements, in its
// order: for one that --require asks, what it means (the help, the text
// output); its --why column's head (none: its key) and width.
struct RequirementTexts {
    Verdict verdict;
    std::optional<Text> meaning;
    std::optional<Text> why_head;
    std::size_t why_width;
};
inline constexpr RequirementTexts kRequirementTexts[] = {
    {Verdict::SelfLockingStatic, Text::cli_require_self_locking_static, Text::cli_why_lock_static,
     10},
    {Verdict::SelfLockingDynamic, Text::cli_require_self_locking_dynamic,
     Text::cli_why_lock_dynamic, 11},
    {Verdict::L1Short, std::nullopt, std::nullopt, 10},
    {Verdict::L2Short, std::nullopt, std::nullopt, 10},
    {Verdict::S_d_l1_min, std::nullopt, std::nullopt, 12},
    {Verdict::S_agma_min, std::nullopt, std::nullopt, 11},
};
static_assert(std::size(kRequirementTexts) == std::size(kSizingRequirements),
              "texts for every requirement");

constexpr bool requirement_texts_in_order() {
    for (std::size_t k = 0; k < std::size(kRequirementTexts); ++k) {
        if (kRequirementTexts[k].verdict != kSizingRequirements[k].verdict) return false;
        if (kRequirementTexts[k].meaning.has_value() != (kSizingRequirements[k].require != nullptr))
            return false;
    }
    return true;
}
static_assert(requirement_texts_in_order(),
              "the texts follow the requirements, a meaning for each one --require asks");

// The texts of a requirement verdict after the minima.
const RequirementTexts& requirement_texts(const SizingRequirement& r);

// A requirement --require names: a self-locking verdict of the mesh, by
// the result field it is judged on.
struct RequirementName {
    const char* name;
    bool Requirements::*flag;
    Text meaning;
    Verdict verdict;
};

// Those of kSizingRequirements, in its order.
std::span<const RequirementName> requirement_names();

// A requirement asked: its verdict and the result field of the rated drive
// it is judged on (S_f, self_locking_static, l_span, S_agma, ...).  A
// self-locking requirement asks the field's flag (named says which);
// any other a bound: the field at least a minimum (--min, 1 for S_d_l1
// without one), or at most a span given (l_span at most l1, b2 at most l2).
// span names the input of a span that asks it.
struct AskedRequirement {
    Verdict verdict;
    const ResultField* field;
    std::optional<float> bound;
    bool at_most = false;
    const char* span = nullptr;
    const RequirementName* named = nullptr;
};

// Every requirement the sizing in d asks, in the search's order; none
// without one.
std::vector<AskedRequirement> asked_requirements(const Design& d);

// Whether the drive rated in d meets it, as the search judged it: the
// field within its bound (an AGMA rating that does not apply meets no
// minimum), or the mesh locking itself.
bool meets(const Design& d, const AskedRequirement& r);

}  // namespace teklor::cli
