#include "cli/cli_json.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "cli/cli_writers.h"
#include "model/result_fields.h"
#include "rating/safety_factors.h"
#include "search/search.h"

namespace teklor::cli {

// A single with the fewest digits that read back to it (the nearest of
// them where several do), a value exactly
// halfway between two singles included where reading rounds it to this one,
// laid out as the JSON library lays out its numbers: fixed-point up to six
// digits before the point (always with a point), the exponent form beyond
// and below 1e-4.  NaN and the infinities have no JSON form.
std::string json_number(float v) {
    if (!std::isfinite(v)) return "null";
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    const std::string_view sci(buf, static_cast<size_t>(r.ptr - buf));
    const size_t e = sci.find('e');
    const bool negative = sci[0] == '-';
    std::string digits;
    for (char c : sci.substr(0, e)) {
        if (c >= '0' && c <= '9') digits += c;
    }
    // value = 0.digits times 10^n
    const int n = std::stoi(std::string(sci.substr(e + 1))) + 1;
    const int k = static_cast<int>(digits.size());
    constexpr int kMinExp = -4;
    constexpr int kMaxExp = std::numeric_limits<float>::digits10;
    std::string out = negative ? "-" : "";
    if (k <= n && n <= kMaxExp) {
        out += digits + std::string(static_cast<size_t>(n - k), '0') + ".0";
    } else if (0 < n && n <= kMaxExp) {
        out +=
            digits.substr(0, static_cast<size_t>(n)) + "." + digits.substr(static_cast<size_t>(n));
    } else if (kMinExp < n && n <= 0) {
        out += "0." + std::string(static_cast<size_t>(-n), '0') + digits;
    } else {
        out += digits.substr(0, 1);
        if (k > 1) out += "." + digits.substr(1);
        const int x = n - 1;
        out += x < 0 ? "e-" : "e+";
        const std::string ex = std::to_string(x < 0 ? -x : x);
        out += (ex.size() < 2 ? "0" : "") + ex;
    }
    return out;
}

namespace {

// The strength ratings' groups: written only when every rating has run.
bool strength_group(FieldGroup g) {
    return g == FieldGroup::Surface || g == FieldGroup::Root || g == FieldGroup::Deflection ||
           g == FieldGroup::Loads;
}

// A result field's value as its kind is written.
Json field_json(const Design& d, const ResultField& f) {
    switch (f.kind) {
        case FieldKind::Flag:
            return f.value(d) != 0;
        case FieldKind::Whole:
        case FieldKind::Choice:
            return static_cast<std::int64_t>(f.value(d));
        case FieldKind::Real:
            break;
    }
    if (const auto* single = std::get_if<float Design::*>(&f.member)) return d.**single;
    return static_cast<float>(f.value(d));
}

// The results object: every field the catalogue places there, in its
// order, as far as the ratings have run.
void add_results(Json& out, const Design& d, Rated rated, Json& units) {
    for (const ResultField& f : result_fields()) {
        if (f.json != JsonPlace::Results) continue;
        if (rated != Rated::All && strength_group(f.group)) continue;
        out[std::string(f.name)] = field_json(d, f);
        units[std::string(f.name)] = f.unit;
    }
}

// A field written beside the results object, and its unit.
void add_top_level(Json& out, const Design& d, std::string_view name, Json& units) {
    const ResultField* f = find_result_field(name);
    out[std::string(name)] = field_json(d, *f);
    units[std::string(name)] = f->unit;
}

const char* unit_or_dash(const char* unit) {
    return *unit == '\0' ? "-" : unit;
}

}  // namespace

Json inputs_json(const Design& d, Task task, Json& units) {
    Json in = Json::object();
    for (const InputField& input : inputs_of(task)) {
        if (input.choice != nullptr) {
            in[input.name] = d.*input.choice;
        } else if (!input.real) {
            in[input.name] = static_cast<std::int64_t>(d.*input.number);  // a whole count
        } else {
            in[input.name] = d.*input.number;
        }
        units[input.name] = unit_or_dash(input.unit);
    }
    return in;
}

void add_ratings(Json& out, const Design& d, Rated rated, Json& units) {
    if (rated == Rated::Nothing) return;
    Json results = Json::object();
    add_results(results, d, rated, units);
    out["thermal_valid"] = d.thermal_valid;
    out["results"] = std::move(results);

    // The safety factors and whether each passes.
    Json factors = Json::object();
    Json passes = Json::object();
    bool all = true;
    // Without a valid heat balance only the balance's own factor, the first,
    // is reported, as 0.
    for (const SafetyFactor& f : kSafetyFactors) {
        const bool first = &f == &kSafetyFactors[0];
        if (rated != Rated::All && !first) break;
        const float v = d.thermal_valid || !first ? d.*f.member : 0.0f;
        factors[f.key] = v;
        passes[f.key] = teklor::passes(f, v);
        all = all && teklor::passes(f, v);
    }
    out["safety_factors"] = std::move(factors);
    out["passes"] = std::move(passes);
    out["all_pass"] = all && rated == Rated::All;
}

Json check_json(const Design& d, Rated rated) {
    Json units = Json::object();
    Json out = Json::object();
    out["inputs"] = inputs_json(d, Task::Check, units);
    add_top_level(out, d, "ratio_dev", units);
    out["ratio_ok"] = rated != Rated::Nothing;
    add_ratings(out, d, rated, units);
    out["units"] = std::move(units);
    return out;
}

namespace {

// The key of each verdict that rejects a candidate and of no safety factor,
// in the search's order; the safety factors' verdicts follow them.
constexpr std::pair<Verdict, const char*> kRejections[] = {
    {Verdict::Shift, "shift"},
    {Verdict::Undefined, "undefined"},
    {Verdict::Unsettled, "unsettled"},
    {Verdict::NoOutputPower, "no_power"},
};

const char* rejection_key(Verdict v) {
    for (const auto& [verdict, key] : kRejections) {
        if (verdict == v) return key;
    }
    if (const SafetyFactor* f = safety_factor_of(v)) return f->key;
    return "stored";
}

void add_counts(Json& out, const VerdictCounts& counts) {
    for (const auto& [verdict, key] : kRejections) out[key] = counts[verdict];
    for (const SafetyFactor& f : kSafetyFactors) out[f.key] = counts[f.verdict];
}

Json rejected_json(const SearchTally& t) {
    Json total = Json::object();
    add_counts(total, t.total);
    Json by_a = Json::array();
    for (int16_t k = 0; k < t.searched; ++k) {
        const SearchTally::CentreDistance& at = t.by_a[static_cast<size_t>(k)];
        Json one = Json::object();
        one["a"] = at.a;
        add_counts(one, at.counts);
        by_a.push_back(std::move(one));
    }
    Json out = Json::object();
    out["total"] = std::move(total);
    out["by_a"] = std::move(by_a);
    return out;
}

// The gear data of the nearest miss, the factor it failed and the factors
// it reached, up to and including the failing one.
Json nearest_miss_json(const NearestMiss& miss) {
    if (!miss.found) return nullptr;
    Json out = Json::object();
    out["a"] = miss.a;
    out["z1"] = miss.z1;
    out["z2"] = miss.z2;
    out["q"] = miss.q;
    out["m"] = miss.m;
    out["failed"] = rejection_key(miss.failed);
    for (size_t k = 0; k < kSafetyFactorCount && k < static_cast<size_t>(miss.rated); ++k) {
        out[kSafetyFactors[k].key] = miss.factor[k];
    }
    return out;
}

}  // namespace

Json size_json(const Design& d) {
    Json units = Json::object();
    Json out = Json::object();
    out["inputs"] = inputs_json(d, Task::Size, units);
    out["a"] = d.a;
    units["a"] = "mm";
    Json solutions = Json::array();
    const int count =
        d.sol_count >= 1 && d.sol_count <= kSolutionTableSize ? static_cast<int>(d.sol_count) : 0;
    for (int k = 1; k <= count; ++k) {
        const auto i = static_cast<size_t>(k);
        Json s = Json::object();
        s["z1"] = d.sol_z1[i];
        s["z2"] = d.sol_z2[i];
        s["q"] = d.sol_q[i];
        s["m"] = d.sol_m[i];
        s["x"] = d.sol_x[i];
        s["eta"] = d.sol_eta[i];
        s["S_T"] = d.sol_S_T[i];
        s["S_f"] = d.sol_S_f[i];
        s["S_b"] = d.sol_S_b[i];
        s["dev"] = d.sol_dev[i];
        solutions.push_back(std::move(s));
    }
    out["solutions"] = std::move(solutions);
    out["rejected"] = rejected_json(d.search.tally);
    out["nearest_miss"] = nearest_miss_json(d.search.tally.nearest);
    const std::optional<Verdict> governing = governing_rating(d);
    out["governing"] = governing ? Json(rejection_key(*governing)) : Json(nullptr);
    units["rejected"] = "-";
    Json miss_units = {{"a", "mm"}, {"z1", "-"}, {"z2", "-"}, {"q", "-"}, {"m", "mm"}};
    for (const SafetyFactor& f : kSafetyFactors) miss_units[f.key] = "-";
    units["nearest_miss"] = std::move(miss_units);
    units["solutions"] = {{"z1", "-"},  {"z2", "-"},  {"q", "-"},   {"m", "mm"},  {"x", "-"},
                          {"eta", "-"}, {"S_T", "-"}, {"S_f", "-"}, {"S_b", "-"}, {"dev", "%"}};
    out["units"] = std::move(units);
    return out;
}

namespace {

// The library's layout of dump(2), with numbers from json_number().
void dump(std::ostream& out, const Json& j, int indent) {
    const std::string pad(static_cast<size_t>(indent + 2), ' ');
    if (j.is_object() && !j.empty()) {
        out << "{\n";
        bool first = true;
        for (const auto& [key, value] : j.items()) {
            out << (first ? "" : ",\n") << pad << Json(key).dump() << ": ";
            dump(out, value, indent + 2);
            first = false;
        }
        out << '\n' << std::string(static_cast<size_t>(indent), ' ') << '}';
    } else if (j.is_array() && !j.empty()) {
        out << "[\n";
        bool first = true;
        for (const Json& value : j) {
            out << (first ? "" : ",\n") << pad;
            dump(out, value, indent + 2);
            first = false;
        }
        out << '\n' << std::string(static_cast<size_t>(indent), ' ') << ']';
    } else if (j.is_number_float()) {
        out << json_number(j.get<float>());
    } else {
        out << j.dump();
    }
}

void print_json(std::ostream& out, const Json& j) {
    dump(out, j, 0);
    out << '\n';
}

}  // namespace

void write_check_json(std::ostream& out, const CheckOutcome& o) {
    print_json(out, check_json(o.design, o.rated));
}

void write_size_json(std::ostream& out, const SizeOutcome& o) {
    Json j = size_json(o.design);
    if (o.chosen > 0) {
        Json units = j["units"];
        j["chosen"] = o.chosen;
        add_ratings(j, o.design, Rated::All, units);
        j["units"] = std::move(units);
    }
    print_json(out, j);
}

}  // namespace teklor::cli
