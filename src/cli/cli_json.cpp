#include "cli/cli_json.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "cli/cli_writers.h"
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

struct ResultField {
    const char* name;
    float Design::*field;
    const char* unit;
};

// Every result of the record, grouped by the rating that writes it, in the
// order the ratings run.
constexpr ResultField kGeometry[] = {
    {"gamma", &Design::gamma, "rad"},    {"alpha_n", &Design::alpha_n, "rad"},
    {"a0", &Design::a0, "mm"},           {"x", &Design::x, "-"},
    {"d1", &Design::d1, "mm"},           {"dw1", &Design::dw1, "mm"},
    {"da1", &Design::da1, "mm"},         {"df1", &Design::df1, "mm"},
    {"pz1", &Design::pz1, "mm"},         {"d2", &Design::d2, "mm"},
    {"dw2", &Design::dw2, "mm"},         {"da2", &Design::da2, "mm"},
    {"df2", &Design::df2, "mm"},         {"dae2", &Design::dae2, "mm"},
    {"b2", &Design::b2, "mm"},           {"b1", &Design::b1, "mm"},
    {"l_span", &Design::l_span, "mm"},   {"rk2", &Design::rk2, "mm"},
    {"h_chord", &Design::h_chord, "mm"}, {"s_chord", &Design::s_chord, "mm"},
    {"px1", &Design::px1, "mm"},         {"i_act", &Design::i_act, "-"},
};

constexpr ResultField kThermal[] = {
    {"v_s", &Design::v_s, "m/s"},
    {"nu40", &Design::nu40, "mm²/s"},
    {"visc_exp", &Design::visc_exp, "-"},
    {"nu_oil", &Design::nu_oil, "mm²/s"},
    {"f_mu_gamma", &Design::f_mu_gamma, "-"},
    {"mu_inf", &Design::mu_inf, "-"},
    {"mu_exp", &Design::mu_exp, "-"},
    {"mu_0", &Design::mu_0, "-"},
    {"mu", &Design::mu, "-"},
    {"f_cool", &Design::f_cool, "-"},
    {"k_heat", &Design::k_heat, "kW/°C"},
    {"tan_gamma", &Design::tan_gamma, "-"},
    {"eta_z", &Design::eta_z, "-"},
    {"r_tooth", &Design::r_tooth, "-"},
    {"r_bearing", &Design::r_bearing, "-"},
    {"eta_zb", &Design::eta_zb, "-"},
    {"c_idle", &Design::c_idle, "kW s/mm²"},
    {"f_temp", &Design::f_temp, "-"},
    {"P_idle", &Design::P_idle, "kW"},
    {"eta_idle", &Design::eta_idle, "-"},
    {"eta", &Design::eta, "-"},
    {"P2", &Design::P2, "kW"},
    {"P_tooth", &Design::P_tooth, "kW"},
    {"P_bearing", &Design::P_bearing, "kW"},
    {"P_loss", &Design::P_loss, "kW"},
    {"dtheta", &Design::dtheta, "°C"},
    {"theta_oil", &Design::theta_oil, "°C"},
    {"theta_oil_prev", &Design::theta_oil_prev, "°C"},
    {"S_T", &Design::S_T, "-"},
};

constexpr ResultField kSelfLocking[] = {
    {"rho_z", &Design::rho_z, "rad"},
    {"rho_0", &Design::rho_0, "rad"},
    {"eta_z_back", &Design::eta_z_back, "-"},
};

constexpr ResultField kStrength[] = {
    // surface load capacity
    {"n2", &Design::n2, "1/s"},
    {"T2", &Design::T2, "N m"},
    {"F_t2", &Design::F_t2, "N"},
    {"f_q", &Design::f_q, "-"},
    {"f_gamma", &Design::f_gamma, "-"},
    {"p_eq", &Design::p_eq, "MPa"},
    {"f_v", &Design::f_v, "-"},
    {"f_life", &Design::f_life, "-"},
    {"p_perm", &Design::p_perm, "MPa"},
    {"S_f", &Design::S_f, "-"},
    // tooth root
    {"sigma_b", &Design::sigma_b, "MPa"},
    {"S_b", &Design::S_b, "-"},
    // worm shaft deflection
    {"T1", &Design::T1, "N m"},
    {"F_t1", &Design::F_t1, "N"},
    {"F_r", &Design::F_r, "N"},
    {"I_root", &Design::I_root, "mm^4"},
    {"E_shaft", &Design::E_shaft, "N/mm²"},
    {"F_res", &Design::F_res, "N"},
    {"defl_coef", &Design::defl_coef, "1/mm²"},
    {"f_perm", &Design::f_perm, "mm"},
    {"l_max", &Design::l_max, "mm"},
    {"f_max", &Design::f_max, "mm"},
    {"M_end", &Design::M_end, "N mm"},
    {"f_end", &Design::f_end, "mm"},
    {"f_d", &Design::f_d, "mm"},
    {"S_d_max", &Design::S_d_max, "-"},
    {"S_d", &Design::S_d, "-"},
};

void add_fields(Json& out, const Design& d, std::span<const ResultField> fields, Json& units) {
    for (const ResultField& f : fields) {
        out[f.name] = d.*f.field;
        units[f.name] = f.unit;
    }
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
    add_fields(results, d, kGeometry, units);
    add_fields(results, d, kThermal, units);
    add_fields(results, d, kSelfLocking, units);
    results["self_locking_static"] = d.self_locking_static;
    results["self_locking_dynamic"] = d.self_locking_dynamic;
    units["self_locking_static"] = "-";
    units["self_locking_dynamic"] = "-";
    if (rated == Rated::All) add_fields(results, d, kStrength, units);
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
    out["ratio_dev"] = d.ratio_dev;
    units["ratio_dev"] = "-";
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
    const int count = d.sol_count >= 1 && d.sol_count <= 100 ? static_cast<int>(d.sol_count) : 0;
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
    out["rejected"] = rejected_json(d.tally);
    out["nearest_miss"] = nearest_miss_json(d.tally.nearest);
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
