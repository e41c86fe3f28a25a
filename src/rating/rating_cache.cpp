#include "rating/rating_cache.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "model/arith.h"
#include "rating/terms.h"

namespace teklor {

using namespace rating_arith;
namespace terms = rating_terms;

// The cached ratings take each power in its proven faster form.
constexpr terms::Powers kProven = terms::Powers::Proven;

namespace {

// Keys are compared as bit patterns, so a NaN finds its own entry again, while 0 and -0 get
// separate ones.
uint32_t bits(float v) {
    return std::bit_cast<uint32_t>(v);
}

// Entries found by two keys (the bit patterns of two floats), by open
// addressing.  A table half full starts again empty, so that a lookup
// always ends at a free slot or its own.
template <class Entry, std::size_t N>
class Table {
    static_assert((N & (N - 1)) == 0, "a power of two");

  public:
    // The slots start uninitialised; used_ alone tells which of them hold an entry.
    Table() : slots_(new Entry[N]) {}
    void clear() {
        used_.fill(0);
        count_ = 0;
    }
    // The entry of the keys; fresh is set when it has just been made (with
    // its keys set and everything else to fill in).
    Entry& find(float u, float v, bool& fresh) {
        const uint32_t ku = bits(u), kv = bits(v);
        uint32_t h = ku * 0x9E3779B1u ^ (kv + 0x7F4A7C15u) * 0x85EBCA77u;
        // Folds the upper bits into the lower ones, since the mask below keeps only the low bits.
        h ^= h >> 15;
        for (std::size_t k = h & (N - 1);; k = (k + 1) & (N - 1)) {
            if (!used_[k]) {
                // With N = 64, 32 entries fit and the 33rd new key empties the table. References
                // handed out earlier then point at slots that may be refilled, so a method here
                // keeps at most one entry of a table at a time. The repeated search finds an empty
                // table and cannot clear again.
                if (2 * (count_ + 1) > N) {
                    clear();
                    return find(u, v, fresh);
                }
                used_[k] = 1;
                ++count_;
                // clear() leaves old contents in place. Without this reset, the set flags of a
                // former entry would pass its terms off as those of the new keys.
                slots_[k] = Entry{};
                slots_[k].u = ku;
                slots_[k].v = kv;
                fresh = true;
                return slots_[k];
            }
            if (slots_[k].u == ku && slots_[k].v == kv) {
                fresh = false;
                return slots_[k];
            }
        }
    }

  private:
    std::unique_ptr<Entry[]> slots_;
    std::array<uint8_t, N> used_{};
    std::size_t count_ = 0;
};

// The inputs every term may depend on: the operating data and materials.
// A drive is compared with them field by field, straight from the record:
// a key built on the stack first and then read back in wider words stalls
// the processor's forwarding of the stores at every operation.
struct InputKey {
    std::array<uint32_t, 7> v{};
    int16_t worm_mat = 0, wheel_mat = 0, flank_form = 0;

    explicit InputKey(const Design& d)
        : v{bits(d.P1),        bits(d.n1),        bits(d.i_nom), bits(d.life_h),
            bits(d.theta_max), bits(d.theta_amb), bits(d.k_cool)},
          worm_mat(d.worm_mat),
          wheel_mat(d.wheel_mat),
          flank_form(d.flank_form) {}
    InputKey() = default;

    bool matches(const Design& d) const {
        return v[0] == bits(d.P1) && v[1] == bits(d.n1) && v[2] == bits(d.i_nom) &&
               v[3] == bits(d.life_h) && v[4] == bits(d.theta_max) && v[5] == bits(d.theta_amb) &&
               v[6] == bits(d.k_cool) && worm_mat == d.worm_mat && wheel_mat == d.wheel_mat &&
               flank_form == d.flank_form;
    }
};

// Must agree with the test of the same name in the input check, or the friction bound would differ
// from the plain check's.
bool positive(float v) {
    return std::isfinite(v) && v > 0;
}

// Each group of terms is filled in when first needed, as a plain rating
// that fails early never computes the later ones.
struct Inputs {
    InputFault fault = InputFault::None;
    float mat_a = 0;
    // Each flag guards one group below: thermal the cooling and temperature factors and the idle
    // speed, surface f_life and p_limit, root sigma_b_perm, deflection T1.
    bool thermal = false, surface = false, root = false, deflection = false;
    float f_cool = 0, f_temp = 0;
    long double idle_speed = 0;
    float f_life = 0, p_limit = 0;
    float sigma_b_perm = 0;
    float T1 = 0;
};

// The two friction values are set when the entry is made, the last three fields under thermal.
// k_heat and c_idle also depend on n1, which is sound because new operating data empty the table.
struct Centre {  // a
    uint32_t u, v;
    bool thermal;
    long double friction, largest_friction;
    float k_heat, c_idle;
    long double bearing_size;
};

struct Lead {  // z1, q
    uint32_t u, v;
    bool friction, surface, deflection;
    float gamma, alpha_n, alpha_norm;
    long double cos_gamma, tan_gamma;
    // The cosines of the normal and the axial profile angle, which the
    // friction angle of either efficiency relation is taken over.
    long double cos_alpha_norm, cos_alpha_n;
    float f_mu_gamma, tan_gamma_stored;
    float f_gamma;
    long double tan_alpha_n;
    // The friction terms at the centre distance they were last wanted for.
    bool has_limit;
    // Meaningful only with has_limit: a centre distance of 0 has the bit pattern 0, which a fresh
    // entry would otherwise seem to match.
    uint32_t limit_a;
    float mu_inf, mu_exp;
};

// F_t1 also contains the worm torque, so an entry holds only for the current operating data.
struct Worm {  // q, m
    uint32_t u, v;
    bool surface, deflection;
    float d1, da1, df1, b2;
    float f_q;
    float F_t1, I_root, f_perm;
    long double stiffness, end_stiffness;
};

}  // namespace

struct RatingCache::Tables {
    bool have_inputs = false;
    InputKey key;
    Inputs in;
    Table<Centre, 64> centres;
    Table<Lead, 128> leads;
    Table<Worm, 512> worms;
    terms::ViscosityMemo viscosity;

    Inputs& inputs(const Design& d) {
        if (!have_inputs || !key.matches(d)) {
            have_inputs = true;
            key = InputKey(d);
            centres.clear();
            leads.clear();
            worms.clear();
            viscosity = terms::ViscosityMemo{};
            in = Inputs{};
            in.fault = terms::operating_data_fault(d);
            if (in.fault == InputFault::None) in.mat_a = terms::friction_factor(d);
        }
        return in;
    }

    // The entries of a drive's centre distance, lead and worm, for a drive
    // whose inputs have just been found (every operation finds them first,
    // once: a change of them empties these tables).
    Centre& centre(const Design& d, const Inputs& i) {
        bool fresh = false;
        Centre& c = centres.find(d.a, 0, fresh);
        if (fresh) {
            // As the plain input check: the root of a positive centre
            // distance alone, the materials' table only for valid choices.
            const bool valid = i.fault == InputFault::None;
            c.friction = valid ? terms::friction_of_centre_distance(i.mat_a, d.a) : 0;
            c.largest_friction = valid && positive(d.a) ? terms::largest_friction(i.mat_a, d.a) : 0;
        }
        return c;
    }

    Lead& lead(const Design& d) {
        bool fresh = false;
        Lead& l = leads.find(d.z1, d.q, fresh);
        if (fresh) {
            l.gamma = terms::lead_angle(d.z1, d.q);
            l.alpha_n = terms::profile_angle(l.gamma, d.flank_form);
            l.alpha_norm = terms::normal_pressure_angle(l.gamma, d.flank_form);
        }
        return l;
    }

    Worm& worm(const Design& d) {
        bool fresh = false;
        Worm& w = worms.find(d.q, d.m, fresh);
        if (fresh) {
            w.d1 = reference_diameter(d.q, d.m);
            w.da1 = terms::tip_diameter(d.q, d.m);
            w.df1 = terms::root_diameter(d.q, d.m);
            w.b2 = terms::face_width(d.q, d.m);
        }
        return w;
    }
};

// The tables are made when first needed: a search that rates nothing pays
// nothing for them.
RatingCache::RatingCache() = default;
// Defaulted here, where Tables is complete, so that its owning pointer can delete it.
RatingCache::~RatingCache() = default;

RatingCache::Tables& RatingCache::tables() {
    if (!t_) t_ = std::make_unique<Tables>();
    return *t_;
}

InputFault RatingCache::find_input_fault(const Design& d) {
    Tables& t = tables();
    const Inputs& i = t.inputs(d);
    if (i.fault != InputFault::None) return i.fault;
    return terms::find_input_fault(d, i.fault, t.centre(d, i).largest_friction);
}

void RatingCache::calc_geometry(Design& d) {
    Tables& t = tables();
    t.inputs(d);
    const Lead& l = t.lead(d);
    const Worm& w = t.worm(d);
    terms::calc_geometry(d, {l.gamma, l.alpha_n, l.alpha_norm, w.d1, w.da1, w.df1, w.b2});
}

void RatingCache::calc_friction(Design& d) {
    Tables& t = tables();
    const Inputs& i = t.inputs(d);
    Lead& l = t.lead(d);
    if (!l.friction) {
        l.friction = true;
        l.cos_gamma = std::cos(ext(l.gamma));
        l.tan_gamma = std::tan(ext(l.gamma));
        l.f_mu_gamma = terms::friction_lead_factor(l.tan_gamma, kProven);
        l.tan_gamma_stored = store(l.tan_gamma);
        l.cos_alpha_norm = std::cos(ext(l.alpha_norm));
        l.cos_alpha_n = std::cos(ext(l.alpha_n));
    }
    if (!l.has_limit || l.limit_a != bits(d.a)) {
        l.has_limit = true;
        l.limit_a = bits(d.a);
        l.mu_inf = terms::limit_friction(t.centre(d, i).friction, l.f_mu_gamma);
        l.mu_exp = terms::friction_exponent(l.mu_inf);
    }
    terms::calc_friction(d, {l.cos_gamma, l.f_mu_gamma, l.mu_inf, l.mu_exp}, &t.viscosity, kProven);
}

void RatingCache::rate_thermal(Design& d) {
    Tables& t = tables();
    Inputs& i = t.inputs(d);
    if (!i.thermal) {
        i.thermal = true;
        i.f_cool = terms::cooling_factor(d.n1, d.k_cool, kProven);
        i.f_temp = terms::temperature_factor(d.n1);
        i.idle_speed = terms::idle_speed(d.n1);
    }
    Centre& c = t.centre(d, i);
    if (!c.thermal) {
        c.thermal = true;
        c.k_heat = terms::heat_dissipation(i.f_cool, d.a, kProven);
        c.c_idle = terms::idle_coefficient(d.a, i.idle_speed, kProven);
        c.bearing_size = terms::bearing_size(d.a, kProven);
    }
    // The lead terms of the friction, which has run just before.
    const Lead& l = t.lead(d);
    const long double tan_gamma = l.friction ? l.tan_gamma : std::tan(ext(d.gamma));
    const float tan_gamma_stored = l.friction ? l.tan_gamma_stored : store(tan_gamma);
    const bool classical = d.efficiency == Efficiency::Classical;
    const long double cos_alpha = !l.friction ? terms::friction_cosine(d)
                                  : classical ? l.cos_alpha_norm
                                              : l.cos_alpha_n;
    terms::rate_thermal(d,
                        {i.f_cool, c.k_heat, tan_gamma_stored, c.bearing_size, c.c_idle, i.f_temp,
                         tan_gamma, cos_alpha, kProven},
                        &t.viscosity);
}

void RatingCache::rate_surface(Design& d) {
    if (!d.thermal_valid) {
        terms::rate_surface(d, {}, kProven);
        return;
    }
    Tables& t = tables();
    Inputs& i = t.inputs(d);
    if (!i.surface) {
        i.surface = true;
        i.f_life = terms::life_factor(d.life_h, kProven);
        i.p_limit = terms::surface_pressure_limit(d);
    }
    Lead& l = t.lead(d);
    if (!l.surface) {
        l.surface = true;
        l.f_gamma = terms::surface_lead_factor(std::tan(ext(l.gamma)), kProven);
    }
    Worm& w = t.worm(d);
    if (!w.surface) {
        w.surface = true;
        w.f_q = terms::quotient_factor(d.q);
    }
    terms::rate_surface(d, {w.f_q, l.f_gamma, i.f_life, i.p_limit}, kProven);
}

void RatingCache::rate_root(Design& d) {
    if (!d.thermal_valid) {
        terms::rate_root(d, {});
        return;
    }
    Tables& t = tables();
    Inputs& i = t.inputs(d);
    if (!i.root) {
        i.root = true;
        i.sigma_b_perm = terms::root_stress_limit(d);
    }
    Lead& l = t.lead(d);
    if (!l.friction) {
        terms::rate_root(d, terms::root_terms(d));
        return;
    }
    terms::rate_root(d, {terms::root_section(l.cos_gamma, d.m, d.b2), i.sigma_b_perm});
}

void RatingCache::rate_deflection(Design& d) {
    if (!d.thermal_valid) {
        terms::rate_deflection(d, {}, kProven);
        return;
    }
    Tables& t = tables();
    Inputs& i = t.inputs(d);
    if (!i.deflection) {
        i.deflection = true;
        i.T1 = terms::worm_torque(d.P1, d.n1);
    }
    Lead& l = t.lead(d);
    if (!l.deflection) {
        l.deflection = true;
        l.tan_alpha_n = std::tan(ext(l.alpha_n));
    }
    Worm& w = t.worm(d);
    if (!w.deflection) {
        w.deflection = true;
        w.F_t1 = terms::worm_force(i.T1, w.d1);
        w.I_root = terms::root_moment(w.df1, kProven);
        w.stiffness = terms::deflection_stiffness(w.I_root);
        w.end_stiffness = terms::end_moment_stiffness(w.I_root);
        w.f_perm = terms::permitted_deflection(w.d1);
    }
    terms::rate_deflection(
        d, {i.T1, w.F_t1, l.tan_alpha_n, w.I_root, w.stiffness, w.end_stiffness, w.f_perm},
        kProven);
}

namespace {

// The cached form of each plain rating that has one.
struct CachedRating {
    void (*plain)(Design&);
    void (RatingCache::*cached)(Design&);
};

// Rows are matched by the address of the plain function. A rating without a row still runs, in its
// plain form.
constexpr CachedRating kCachedRatings[] = {
    {rate_thermal, &RatingCache::rate_thermal},
    {rate_surface, &RatingCache::rate_surface},
    {rate_root, &RatingCache::rate_root},
    {rate_deflection, &RatingCache::rate_deflection},
};

}  // namespace

void RatingCache::rate(const SafetyFactor& f, Design& d) {
    for (const CachedRating& c : kCachedRatings) {
        if (c.plain == f.rate) return (this->*c.cached)(d);
    }
    f.rate(d);
}

}  // namespace teklor
