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
#include "record/requirements.h"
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
    // The requirements' after them, by their keys.
    for (const SizingRequirement& r : kSizingRequirements) {
        const RequirementTexts& t = requirement_texts(r);
        std::string key = requirement_key(r);
        std::string head = t.why_head ? std::string(tx_utf8(*t.why_head)) : key;
        v.push_back({r.verdict, std::move(key), std::move(head), t.why_width});
    }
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
        // A requirement's count only where it was asked: by a span given,
        // or by --min or --require.
        const SizingRequirement* asked_by = sizing_requirement(which);
        const std::string if_asked =
            asked_by != nullptr && asked_by->span != nullptr
                ? fill(tx_utf8(Text::cli_schema_if_span_given), {asked_by->span})
                : std::string(tx_utf8(Text::cli_schema_if_required));
        v.push_back(reads(integer(r.key, "", meaning + if_asked),
                          [which](const Property&, const Source& s) -> std::optional<Json> {
                              if (!requirement_asked(s.d, which)) return std::nullopt;
                              return (*s.counts)[which];
                          }));
    }
    return v;
}

}  // namespace teklor::cli
