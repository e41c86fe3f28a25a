// The keys of the verdicts that reject a candidate of the sizing, in the
// search's order, and the properties of their counts.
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

// The key of each verdict that rejects a candidate, in the search's order:
// those of no safety factor, then the factors'.
constexpr std::pair<Verdict, const char*> kNoFactor[] = {
    {Verdict::Shift, "shift"},
    {Verdict::Undefined, "undefined"},
    {Verdict::Unsettled, "unsettled"},
    {Verdict::NoOutputPower, "no_power"},
};

// The keys of the requirements' verdicts: a safety factor's key with _min,
// then the self-locking verdicts' own names.
const char* requirement_key(Verdict v) {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const SafetyFactor& f : kSafetyFactors) k.push_back(std::string(f.key) + "_min");
        k.emplace_back("self_locking_static");
        k.emplace_back("self_locking_dynamic");
        k.emplace_back("S_agma_min");
        return k;
    }();
    return keys[static_cast<size_t>(v) - static_cast<size_t>(Verdict::S_T_min)].c_str();
}

// Whether the requirements ask what the verdict rejects for.
bool asked(const Requirements& r, Verdict v) {
    if (v == Verdict::SelfLockingStatic) return r.self_locking_static;
    if (v == Verdict::SelfLockingDynamic) return r.self_locking_dynamic;
    if (v == Verdict::S_agma_min) return r.min_agma > 0;
    return r.min_factor[static_cast<size_t>(v) - static_cast<size_t>(Verdict::S_T_min)] > 0;
}

// Every verdict that rejects a candidate with its key, in the search's
// order: the ratings', then the requirements'.
std::vector<std::pair<Verdict, const char*>> rejections() {
    std::vector<std::pair<Verdict, const char*>> v(std::begin(kNoFactor), std::end(kNoFactor));
    for (const SafetyFactor& f : kSafetyFactors) v.emplace_back(f.verdict, f.key);
    for (auto k = static_cast<int>(Verdict::S_T_min); k < static_cast<int>(Verdict::Passed); ++k) {
        v.emplace_back(static_cast<Verdict>(k), requirement_key(static_cast<Verdict>(k)));
    }
    return v;
}

}  // namespace

const char* rejection_key(Verdict v) {
    for (const auto& [verdict, key] : rejections()) {
        if (verdict == v) return key;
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
    for (const auto& [verdict, key] : rejections()) {
        const Verdict which = verdict;
        const std::string meaning = fill(tx_utf8(Text::cli_schema_rejected_by), {key});
        if (!is_requirement(verdict)) {
            v.push_back(
                always(reads(integer(key, "", meaning), [which](const Property&, const Source& s) {
                    return std::optional<Json>((*s.counts)[which]);
                })));
            continue;
        }
        // A requirement's count only where it was asked.
        v.push_back(
            reads(integer(key, "", meaning + std::string(tx_utf8(Text::cli_schema_if_required))),
                  [which](const Property&, const Source& s) -> std::optional<Json> {
                      if (!asked(s.d.require, which)) return std::nullopt;
                      return (*s.counts)[which];
                  }));
    }
    return v;
}

}  // namespace teklor::cli
