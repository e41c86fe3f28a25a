// The requirements a sizing can make beyond its ratings, one per
// requirement verdict in the search's order (model/verdicts.h): a safety
// factor's least value (--min K=V), self-locking at rest or in motion
// (--require NAME), the bearing spans given (l1, l2) and the AGMA rating's
// least S_agma.  The command line reads them by these names; the text
// output and the calculation record state each one asked, with its verdict
// for the drive rated.
#pragma once

#include <optional>
#include <vector>

#include "console/texts.h"
#include "model/design.h"
#include "model/result_fields.h"

namespace teklor::cli {

// A requirement --require names: a self-locking verdict of the mesh.
struct RequirementName {
    const char* name;  // also the result field it is judged on
    bool Requirements::*flag;
    Text meaning;
    Verdict verdict;
};
inline constexpr RequirementName kRequirementNames[] = {
    {"self_locking_static", &Requirements::self_locking_static,
     Text::cli_require_self_locking_static, Verdict::SelfLockingStatic},
    {"self_locking_dynamic", &Requirements::self_locking_dynamic,
     Text::cli_require_self_locking_dynamic, Verdict::SelfLockingDynamic},
};

// The name --min takes for the AGMA rating's S_agma, beside the safety
// factors' keys.
inline constexpr const char* kAgmaMinimumKey = "S_agma";

// A requirement asked: its verdict and the result field of the rated drive
// it is judged on (S_f, self_locking_static, l_span, S_agma, ...).  A
// self-locking requirement asks the field's flag (named says which);
// any other a bound: the field at least a minimum (--min, 1 for S_d_l1
// without one), or at most a span given (l_span at most l1, b2 at most l2),
// which span the input of span names.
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
