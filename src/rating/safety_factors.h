// The safety factors: the rating that sets each, and the catalogue that
// every judge of a drive iterates (the check summary, the sizing search and
// its counts, the command line's text and JSON).  A factor passes at its
// limit or more; NaN never passes.
#pragma once

#include <cstddef>
#include <iterator>
#include <span>

#include "model/design.h"

namespace teklor {

// The ratings that set the safety factors, in the order the search applies
// them; geometry and friction (rating.h) come first.

// Losses, efficiency, output power and the oil-bath heat balance, which sets
// S_T (right after calc_friction).  The settled oil temperature carries over
// to the next balance; balance tells how it ended.  A balance that settles
// but leaves no output power (idle loss at or above the input power) keeps
// its temperature and sets thermal_valid = false and S_T = 0.  One that
// cycles without settling, leaves the range of the viscosity law (oil at or
// below 0 °C) or turns non-finite (its inputs from geometry and friction
// included) sets thermal_valid = false, S_T = 0 and every non-finite result
// to 0, and restarts the carried oil temperature from 75 °C.
void rate_thermal(Design& d);

// Wheel speed, torque, tangential force and surface safety S_f.
void rate_surface(Design& d);
// Permitted root stresses (the rating's, and that of the flank form's own
// row), tooth root stress and root safety S_b (after rate_surface).
void rate_root(Design& d);
// Worm torque and forces, admissible bearing spans and deflection safety S_d
// (after rate_surface).
void rate_deflection(Design& d);
// The three strength ratings need a valid heat balance (a positive output
// power); after an invalid one, or when a result overflows single precision,
// they set their results, safety factor included, to 0.

// One safety factor.  What it rates and the check summary's lines are texts
// of the front ends, found by its verdict.
struct SafetyFactor {
    Verdict verdict;        // the search's verdict when the factor fails
    float Design::*member;  // where the record holds it
    const char* key;        // the record's name, the JSON key: "S_T"
    const char* symbol;     // the symbol screens print: "St"
    float limit;            // it passes at this value or more
    void (*rate)(Design&);  // the rating that sets it
    // Its column of the sizing's solution table, which the search fills.
    SolutionColumn Design::*solutions;
};

// In the order the search rates and judges them.
inline constexpr SafetyFactor kSafetyFactors[] = {
    {Verdict::S_T, &Design::S_T, "S_T", "St", 1.0f, rate_thermal, &Design::sol_S_T},
    {Verdict::S_f, &Design::S_f, "S_f", "Sf", 1.0f, rate_surface, &Design::sol_S_f},
    {Verdict::S_b, &Design::S_b, "S_b", "Sb", 1.0f, rate_root, &Design::sol_S_b},
    {Verdict::S_d, &Design::S_d, "S_d", "S", 1.0f, rate_deflection, &Design::sol_S_d},
};

static_assert(std::size(kSafetyFactors) == kSafetyFactorCount,
              "one safety factor per verdict between S_T and Passed");

constexpr bool verdicts_in_order() {
    for (std::size_t k = 0; k < kSafetyFactorCount; ++k) {
        if (kSafetyFactors[k].verdict != factor_verdict(k)) return false;
    }
    return true;
}
static_assert(verdicts_in_order(), "the catalogue follows the order of the verdicts");

// The factor a verdict names, or null for the verdicts of no factor.
constexpr const SafetyFactor* safety_factor_of(Verdict v) {
    for (const SafetyFactor& f : kSafetyFactors) {
        if (f.verdict == v) return &f;
    }
    return nullptr;
}

// Whether a value of the factor passes.
constexpr bool passes(const SafetyFactor& f, float value) {
    return value >= f.limit;
}

// Whether the factor as the record holds it passes.
inline bool passes(const SafetyFactor& f, const Design& d) {
    return passes(f, d.*f.member);
}

// Every safety factor of the record passes.
inline bool all_factors_pass(const Design& d) {
    for (const SafetyFactor& f : kSafetyFactors) {
        if (!passes(f, d)) return false;
    }
    return true;
}

}  // namespace teklor
