// The verdicts that reject a candidate of the sizing, in the search's
// order, with their keys and --why columns, and the properties of their
// counts.
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/texts.h"
#include "rating/safety_factors.h"
#include "record/properties.h"
#include "search/search.h"

namespace teklor::cli {

namespace {

// A verdict of no safety factor: its key, and its --why column's head (the
// catalogue's, or the key) and width.
struct Named {
    Verdict verdict;
    const char* key;
    std::optional<Text> head;
    size_t width;
};

// Those of the ratings, before the safety factors'.
constexpr Named kNoFactor[] = {
    {Verdict::Shift, "shift", Text::cli_why_shift, 9},
    {Verdict::Undefined, "undefined", Text::cli_why_undefined, 11},
    {Verdict::Unsettled, "unsettled", Text::cli_why_unsettled, 8},
    {Verdict::NoOutputPower, "no_power", Text::cli_why_no_power, 6},
};

// The requirements' after the factors' minima (whose keys are the factor's
// with _min): self-locking, the spans given, the AGMA minimum.
constexpr Named kOwnRequirements[] = {
    {Verdict::SelfLockingStatic, "self_locking_static", Text::cli_why_lock_static, 10},
    {Verdict::SelfLockingDynamic, "self_locking_dynamic", Text::cli_why_lock_dynamic, 11},
    {Verdict::L1Short, "l1_short", std::nullopt, 10},
    {Verdict::L2Short, "l2_short", std::nullopt, 10},
    {Verdict::S_d_l1_min, "S_d_l1_min", std::nullopt, 12},
    {Verdict::S_agma_min, "S_agma_min", std::nullopt, 11},
};
static_assert(std::size(kOwnRequirements) ==
                  static_cast<size_t>(Verdict::Passed) -
                      static_cast<size_t>(minimum_verdict(kSafetyFactorCount)),
              "a name for every requirement");

constexpr bool in_order() {
    for (size_t k = 0; k < std::size(kOwnRequirements); ++k) {
        if (kOwnRequirements[k].verdict !=
            static_cast<Verdict>(static_cast<size_t>(minimum_verdict(kSafetyFactorCount)) + k))
            return false;
    }
    return true;
}
static_assert(in_order(), "the names follow the order of the verdicts");

Rejection named(const Named& n) {
    return {n.verdict, n.key, n.head ? std::string(tx_utf8(*n.head)) : std::string(n.key), n.width};
}

}  // namespace

std::vector<Rejection> rejections() {
    std::vector<Rejection> v;
    for (const Named& n : kNoFactor) v.push_back(named(n));
    for (const SafetyFactor& f : kSafetyFactors) v.push_back({f.verdict, f.key, f.symbol, 7});
    for (size_t k = 0; k < kSafetyFactorCount; ++k) {
        const SafetyFactor& f = kSafetyFactors[k];
        v.push_back(
            {minimum_verdict(k), std::string(f.key) + "_min", std::string(f.symbol) + "min", 8});
    }
    for (const Named& n : kOwnRequirements) v.push_back(named(n));
    return v;
}

const char* rejection_key(Verdict v) {
    // The keys of the verdicts, kept for the run: a key does not depend on
    // the language.
    static const std::vector<Rejection> all = rejections();
    for (const Rejection& r : all) {
        if (r.verdict == v) return r.key.c_str();
    }
    return "stored";
}

std::vector<std::string> factor_keys() {
    std::vector<std::string> v;
    for (const SafetyFactor& f : kSafetyFactors) v.emplace_back(f.key);
    return v;
}

std::vector<Property> count_properties() {
    std::vector<Property> v;
    for (const Rejection& r : rejections()) {
        const Verdict which = r.verdict;
        const std::string meaning = fill(tx_utf8(Text::cli_schema_rejected_by), {r.key});
        if (!is_requirement(which)) {
            v.push_back(always(
                reads(integer(r.key, "", meaning), [which](const Property&, const Source& s) {
                    return std::optional<Json>((*s.counts)[which]);
                })));
            continue;
        }
        // A requirement's count only where it was asked.
        v.push_back(
            reads(integer(r.key, "", meaning + std::string(tx_utf8(Text::cli_schema_if_required))),
                  [which](const Property&, const Source& s) -> std::optional<Json> {
                      if (!requirement_asked(s.d, which)) return std::nullopt;
                      return (*s.counts)[which];
                  }));
    }
    return v;
}

}  // namespace teklor::cli
