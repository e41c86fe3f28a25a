// The sizing search's vocabulary: what ended the judgement of a candidate,
// the counts of those verdicts, the nearest miss, and the sizes of the
// tables they fill.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/reference.h"

namespace teklor {

// Entries of the solution table: the search stops when it is full.
inline constexpr std::size_t kSolutionTableSize = 100;

// What ended the sizing search's judgement of a wheel tooth count: the
// first test it failed, in the order the search applies them, or Passed.
enum class Verdict : int16_t {
    Shift,          // profile shift of 0.505 or more: not rated
    Undefined,      // data no rating is defined for: not rated
    Unsettled,      // heat balance that cycles or leaves the viscosity law's range
    NoOutputPower,  // heat balance settled, but the drive delivers nothing
    // One verdict per safety factor below its limit, in the order of the
    // safety-factor catalogue (rating/safety_factors.h), from S_T to S_d:
    S_T,  //   thermal,
    S_f,  //   surface,
    S_b,  //   tooth root,
    S_d,  //   shaft deflection.
    // The requirements of a sizing, judged once every rating has passed:
    // a safety factor below the minimum required of it, one verdict per
    // factor in the same order,
    S_T_min,
    S_f_min,
    S_b_min,
    S_d_min,
    // and a mesh that does not lock itself at rest, or in motion, where
    // that is required.
    SelfLockingStatic,
    SelfLockingDynamic,
    // and, with the bearing spans given, a worm span l1 below the least the
    // geometry allows (l_span), a wheel span l2 below the face width b2,
    // and the worm's deflection safety at l1 below 1 or the minimum
    // required of S_d,
    L1Short,
    L2Short,
    S_d_l1_min,
    // and the AGMA rating's S_agma below the minimum required of it.
    S_agma_min,
    Passed,  // passed every rating and requirement: stored as a solution
};

inline constexpr std::size_t kVerdicts = static_cast<std::size_t>(Verdict::Passed) + 1;

// The safety factors the search rates, one verdict each.
inline constexpr std::size_t kSafetyFactorCount =
    static_cast<std::size_t>(Verdict::S_d) - static_cast<std::size_t>(Verdict::S_T) + 1;

// The verdict of the k-th safety factor in the search's order.
constexpr Verdict factor_verdict(std::size_t k) {
    return static_cast<Verdict>(static_cast<std::size_t>(Verdict::S_T) + k);
}

// The verdict of the k-th safety factor's required minimum.
constexpr Verdict minimum_verdict(std::size_t k) {
    return static_cast<Verdict>(static_cast<std::size_t>(Verdict::S_T_min) + k);
}
static_assert(minimum_verdict(kSafetyFactorCount) == Verdict::SelfLockingStatic,
              "one minimum per safety factor");

// Whether a verdict is that of a requirement of the sizing.
constexpr bool is_requirement(Verdict v) {
    return v >= Verdict::S_T_min && v < Verdict::Passed;
}

// What a sizing requires of a drive beyond passing every rating.  None by
// default: then the search is exactly the one without requirements.
struct Requirements {
    // The least value of each safety factor in the search's order; 0 for
    // none (every factor must reach its limit all the same).
    std::array<float, kSafetyFactorCount> min_factor{};
    bool self_locking_static = false;   // the mesh locks at rest
    bool self_locking_dynamic = false;  // the mesh locks in motion
    // The least S_agma of the AGMA rating; 0 for none, and then the search
    // does not compute that rating.
    float min_agma = 0;
};

// Wheel tooth counts of a sizing search by verdict.
struct VerdictCounts {
    std::array<int32_t, kVerdicts> n{};

    int32_t& operator[](Verdict v) { return n[static_cast<std::size_t>(v)]; }
    int32_t operator[](Verdict v) const { return n[static_cast<std::size_t>(v)]; }
    // Every tooth count judged, stored ones included.
    int32_t judged() const {
        int32_t sum = 0;
        for (int32_t k : n) sum += k;
        return sum;
    }
    VerdictCounts& operator+=(const VerdictCounts& o) {
        for (std::size_t k = 0; k < kVerdicts; ++k) n[k] += o.n[k];
        return *this;
    }
    friend bool operator==(const VerdictCounts&, const VerdictCounts&) = default;
};

// The rejected candidate that came nearest to passing: the most safety
// factors passed in the search's order, and among those the failing factor
// closest to its limit; the first such in the search's order.
struct NearestMiss {
    bool found = false;
    float a = 0, z1 = 0, z2 = 0, q = 0, m = 0;  // its gear data
    Verdict failed = Verdict::S_T;              // the verdict of a safety factor
    // The safety factors in the search's order as far as they were rated:
    // entries up to and including the failing one.
    std::array<float, kSafetyFactorCount> factor{};
    int16_t rated = 0;  // 1 to kSafetyFactorCount
};

// What a sizing search judged, per centre distance and in total.
struct SearchTally {
    struct CentreDistance {
        float a = 0;
        VerdictCounts counts;
    };
    // In the order searched: at most every standard centre distance.
    std::array<CentreDistance, kStdCentreDistances> by_a{};
    int16_t searched = 0;  // entries of by_a used
    VerdictCounts total;
    NearestMiss nearest;
};

// The search's working state in the record.
struct SearchState {
    // What ended the judgement of the wheel tooth count judged last.
    Verdict verdict = Verdict::Shift;
    // The counts of the last search, cleared with the solution table.
    SearchTally tally;
};

}  // namespace teklor
