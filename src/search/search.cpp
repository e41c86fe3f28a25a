#include "search/search.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <tuple>

#include "model/arith.h"
#include "model/reference.h"
#include "rating/rating.h"
#include "rating/rating_cache.h"
#include "search/requirements.h"

namespace teklor {

using rating_arith::ext;
using rating_arith::store;

namespace {

constexpr float kTableSize = kSolutionTableSize;

size_t index(float position) {
    return static_cast<size_t>(position);
}

// Table positions are whole numbers held as floats; anything below the
// first position starts at it.
int first_position(float position) {
    return position < 1 ? 1 : static_cast<int>(position);
}

void store_solution(Design& d, const SelfLocking& locks, float theta_oil, float theta_oil_prev) {
    d.sol_count = d.sol_count + 1;
    const size_t k = index(d.sol_count);
    d.sol_z1[k] = d.z1;
    d.sol_z2[k] = d.z2;
    d.sol_m[k] = d.m;
    d.sol_q[k] = d.q;
    for (const SafetyFactor& f : kSafetyFactors) (d.*f.solutions)[k] = d.*f.member;
    d.sol_lock_static[k] = locks.locks_static;
    d.sol_lock_dynamic[k] = locks.locks_dynamic;
    d.sol_eta[k] = d.eta;
    d.sol_x[k] = d.x;
    d.sol_theta_oil[k] = theta_oil;
    d.sol_theta_oil_prev[k] = theta_oil_prev;
    d.sol_dev[k] = store((1 - ext(d.z2) / (ext(d.z1) * ext(d.i_nom))) * 100);
}

// Wheel tooth counts rejected by the profile shift test, gathered while
// they come one after the other and told to the listener before anything
// else is.
class ShiftRejections {
  public:
    ShiftRejections(SearchListener& to, VerdictCounts& counts) : to_(to), counts_(counts) {}
    void add(int count = 1) { count_ += count; }
    void tell(Design& d) {
        if (count_ == 0) return;
        d.search.verdict = Verdict::Shift;
        counts_[Verdict::Shift] += count_;
        to_.shift_rejected(d, count_);
        count_ = 0;
    }

  private:
    SearchListener& to_;
    VerdictCounts& counts_;
    int count_ = 0;
};

// The k-th safety factor in the search's order.
float factor_of(const Design& d, int k) {
    return d.*kSafetyFactors[static_cast<size_t>(k)].member;
}

constexpr int kFactors = static_cast<int>(kSafetyFactorCount);

// Keeps the candidate just judged when it came nearer to passing than the
// nearest miss so far: more factors passed, or as many and a failing factor
// closer to 1 (strictly, so the first of equals stays).
void note_miss(const Design& d, NearestMiss& best) {
    int failed = 0;
    while (failed < kFactors &&
           kSafetyFactors[static_cast<size_t>(failed)].verdict != d.search.verdict)
        ++failed;
    if (failed == kFactors) return;  // not ended by a safety factor
    const float value = factor_of(d, failed);
    if (best.found) {
        const int best_failed = best.rated - 1;
        if (failed < best_failed) return;
        if (failed == best_failed && !(value > best.factor[static_cast<size_t>(failed)])) return;
    }
    best.found = true;
    best.a = d.a;
    best.z1 = d.z1;
    best.z2 = d.z2;
    best.q = d.q;
    best.m = d.m;
    best.failed = d.search.verdict;
    best.factor = {};
    for (int k = 0; k <= failed; ++k) best.factor[static_cast<size_t>(k)] = factor_of(d, k);
    best.rated = static_cast<int16_t>(failed + 1);
}

// The plain functions of the ratings, as the cache offers them.
struct PlainRating {
    static InputFault find_input_fault(const Design& d) { return teklor::find_input_fault(d); }
    static void calc_geometry(Design& d) { teklor::calc_geometry(d); }
    static void calc_friction(Design& d) { teklor::calc_friction(d); }
    static void rate(const SafetyFactor& f, Design& d) { f.rate(d); }
};

// The ratings in the order of the search; the first test failed ends it.
template <class Rating>
Verdict judge_candidate(Design& d, Rating& r) {
    if (r.find_input_fault(d) != InputFault::None) return Verdict::Undefined;
    r.calc_geometry(d);
    r.calc_friction(d);
    for (const SafetyFactor& f : kSafetyFactors) {
        r.rate(f, d);
        // Only the heat balance ends without a valid oil temperature.
        if (d.balance == BalanceEnd::NoOutputPower) return Verdict::NoOutputPower;
        if (!d.thermal_valid) return Verdict::Unsettled;
        if (!passes(f, d)) return f.verdict;
    }
    return Verdict::Passed;
}

// The spans the engineer gave, for a candidate that passed every rating:
// the worm's no shorter than the least its geometry allows, the wheel's no
// shorter than its face width, and the worm's deflection at its span safe
// to 1, or to the minimum asked of S_d.
Verdict judge_spans(const Design& d) {
    const SpanFault fault = find_span_fault(d);
    if (fault.kind != SpanFault::Kind::None) {
        return fault.span == &Design::l1 ? Verdict::L1Short : Verdict::L2Short;
    }
    if (!d.l1_given) return Verdict::Passed;
    return worm_deflection_at(d, d.l1).S_d >= least_S_d_l1(d) ? Verdict::Passed
                                                              : Verdict::S_d_l1_min;
}

// The requirements of the sizing, for a candidate that passed every
// rating: the minimum of each safety factor in the search's order, then
// self-locking at rest and in motion, then the spans given.
Verdict judge_requirements(const Design& d, const SelfLocking& locks) {
    const Requirements& req = d.require;
    for (int k = 0; k < kFactors; ++k) {
        const float least = factor_minimum(d, static_cast<size_t>(k));
        if (least > 0 && !(factor_of(d, k) >= least)) {
            return minimum_verdict(static_cast<size_t>(k));
        }
    }
    if (req.self_locking_static && !locks.locks_static) return Verdict::SelfLockingStatic;
    if (req.self_locking_dynamic && !locks.locks_dynamic) return Verdict::SelfLockingDynamic;
    if (d.l1_given || d.l2_given) return judge_spans(d);
    return Verdict::Passed;
}

// The AGMA rating's minimum, last: the rating is computed only where it is
// required, for a candidate that met every other requirement.
Verdict judge_agma(Design& d) {
    if (!(d.require.min_agma > 0)) return Verdict::Passed;
    // S_agma is the very float the full rating stores: the same functions
    // of the same stored values.
    rate_agma(d, AgmaParts::Safety);
    return d.agma_applies && d.S_agma >= d.require.min_agma ? Verdict::Passed : Verdict::S_agma_min;
}

template <class Rating>
void evaluate_with(Design& d, Rating& r) {
    if (d.sol_count >= kTableSize) return;
    // The heat balance starts from the state the candidate before left.
    const float theta_oil = d.theta_oil;
    const float theta_oil_prev = d.theta_oil_prev;
    d.search.verdict = judge_candidate(d, r);
    if (d.search.verdict != Verdict::Passed) return;
    // Every solution carries its self-locking verdicts, so a requirement of
    // them costs nothing more.
    const SelfLocking locks = self_locking_of(d);
    d.search.verdict = judge_requirements(d, locks);
    if (d.search.verdict == Verdict::Passed) d.search.verdict = judge_agma(d);
    if (d.search.verdict == Verdict::Passed) store_solution(d, locks, theta_oil, theta_oil_prev);
}

// Values up to this magnitude are counted through exactly by a float, and
// t - z2 is near enough to the exact difference to tell which whole tooth
// counts are near t.
constexpr float kExact = 1 << 22;

// A window of whole tooth counts that a float counts through exactly.
bool whole_window(float lo, float hi) {
    const auto whole = [](float v) { return std::fabs(v) < kExact && v == std::floor(v); };
    return whole(lo) && whole(hi);
}

constexpr size_t kModules = std::tuple_size_v<decltype(ReferenceData::std_m)>;
constexpr size_t kQuotients = std::tuple_size_v<decltype(ReferenceData::std_q)>;

// The shift-free tooth count of one quotient and module, and whether a
// float counts through it exactly.  Left unset until the walk sets the
// quotients and modules it reads: clearing the table at every centre
// distance cost the walk as much as filling it.
struct ShiftFree {
    float t;
    bool exact;
};

// One centre distance's walk: the tooth counts of every module in turn.
template <class Rating>
class CentreDistanceWalk {
  public:
    CentreDistanceWalk(Design& d, SearchListener& listener, VerdictCounts& counts, Rating& r)
        : d_(d), listener_(listener), counts_(counts), rating_(r), rejections_(listener, counts) {}

    // Every candidate of the centre distance, in the order of the table:
    // worm threads descending, quotients ascending, modules descending,
    // wheel teeth ascending; nothing more once the table is full.
    void run(bool near_only) {
        const ReferenceData& ref = reference_data();
        const float two_a = store(2 * ext(d_.a));
        const int q_first = first_position(d_.q_first);
        const int q_last = static_cast<int>(ref.std_q_n);
        const int m_last = static_cast<int>(ref.std_m_n);
        // The shift-free count t = 2a / m - q of every quotient and module,
        // the same for every thread count: 2a / m divided once per module,
        // t taken once per quotient and module, when a first thread count
        // has a window within the limits.
        bool shift_free_set = false;
        const auto set_shift_free = [&] {
            std::array<long double, kModules> two_a_by_m;
            for (int km = m_last; km >= 1; --km) {
                two_a_by_m[static_cast<size_t>(km)] =
                    teeth_quotient(two_a, ref.std_m[static_cast<size_t>(km)]);
            }
            for (int kq = q_first; kq <= q_last; ++kq) {
                const float q = ref.std_q[static_cast<size_t>(kq)];
                for (int km = m_last; km >= 1; --km) {
                    ShiftFree& s = shift_free_[static_cast<size_t>(kq)][static_cast<size_t>(km)];
                    s.t = shift_free_teeth_of(two_a_by_m[static_cast<size_t>(km)], q);
                    s.exact = std::fabs(s.t) < kExact;
                }
            }
            shift_free_set = true;
        };
        const float z1_start = z1_start_for(d_);
        // Thread counts below 1 have no wheel window (and no rating).
        const float z1_last = d_.z1_min < 1 ? 1 : d_.z1_min;
        for (float z1 = z1_start; z1 >= z1_last; z1 = z1 - 1) {
            const float n = store(ext(z1) * ext(d_.i_nom));
            const ToothWindow w = tooth_window(n);
            if (w.lo > d_.z2_max || w.hi < d_.z2_min) continue;
            const float z2_lo = w.lo < d_.z2_min ? d_.z2_min : w.lo;
            const float z2_hi = w.hi > d_.z2_max ? d_.z2_max : w.hi;
            const bool whole = near_only && whole_window(z2_lo, z2_hi);
            if (!shift_free_set) set_shift_free();

            for (int kq = q_first; kq <= q_last; ++kq) {
                const float q = ref.std_q[static_cast<size_t>(kq)];
                const auto& of_q = shift_free_[static_cast<size_t>(kq)];
                for (int km = m_last; km >= 1; --km) {
                    const float m = ref.std_m[static_cast<size_t>(km)];
                    const ShiftFree& s = of_q[static_cast<size_t>(km)];
                    const bool more = whole && s.exact ? teeth_near(z1, q, m, s, z2_lo, z2_hi)
                                                       : teeth(z1, q, m, s.t, z2_lo, z2_hi);
                    if (!more) return;
                }
            }
        }
        rejections_.tell(d_);
    }

  private:
    // The tooth counts lo, lo + 1, ... hi of one module, each tested against
    // the profile shift bound.  False once the table is full.
    bool teeth(float z1, float q, float m, float t, float lo, float hi) {
        for (float z2 = lo; z2 <= hi; z2 = z2 + 1) {
            if (!shift_admissible(t, z2)) {
                rejections_.add();
                continue;
            }
            if (!candidate(z1, z2, q, m)) return false;
        }
        return true;
    }

    // The same for whole counts, testing only floor(t) - 2 .. floor(t) + 2:
    // every other count lies more than 2 from t, so t - z2 rounds to 2 or
    // more in magnitude, beyond the bound.  Those are shift rejections,
    // counted where they stand.  Most modules have none of their counts
    // there: floor(t) is below lo - 2 exactly when t is (lo - 2 is whole),
    // and above hi + 2 exactly when t reaches hi + 3, so those are told
    // without the floor.
    bool teeth_near(float z1, float q, float m, const ShiftFree& s, float lo, float hi) {
        if (!(s.t >= lo - 2 && s.t < hi + 3)) {
            if (hi >= lo) rejections_.add(static_cast<int>(hi - lo) + 1);
            return true;
        }
        const float base = std::floor(s.t);
        const float near_lo = base - 2 > lo ? base - 2 : lo;
        const float near_hi = base + 2 < hi ? base + 2 : hi;
        if (near_lo > near_hi) {
            if (hi >= lo) rejections_.add(static_cast<int>(hi - lo) + 1);
            return true;
        }
        rejections_.add(static_cast<int>(near_lo - lo));
        if (!teeth(z1, q, m, s.t, near_lo, near_hi)) return false;
        rejections_.add(static_cast<int>(hi - near_hi));
        return true;
    }

    // One candidate past the profile shift test.  False once the table is
    // full.
    bool candidate(float z1, float z2, float q, float m) {
        rejections_.tell(d_);
        listener_.candidate_started(d_);
        d_.z1 = z1;
        d_.z2 = z2;
        d_.m = m;
        d_.q = q;
        evaluate_with(d_, rating_);
        ++counts_[d_.search.verdict];
        note_miss(d_, d_.search.tally.nearest);
        listener_.candidate_judged(d_);
        return d_.sol_count < kTableSize;
    }

    Design& d_;
    SearchListener& listener_;
    VerdictCounts& counts_;
    Rating& rating_;
    ShiftRejections rejections_;
    std::array<std::array<ShiftFree, kModules>, kQuotients> shift_free_;
};

template <class Rating>
void search_series(Design& d, SearchListener& to, Rating& rating, bool near_only) {
    const ReferenceData& ref = reference_data();
    d.search.tally = SearchTally{};
    for (int ka = first_position(d.a_first); ka <= static_cast<int>(ref.std_a_n); ++ka) {
        d.a = ref.std_a[static_cast<size_t>(ka)];
        to.centre_distance_started(d);
        SearchTally::CentreDistance& here =
            d.search.tally.by_a[static_cast<size_t>(d.search.tally.searched)];
        ++d.search.tally.searched;
        here.a = d.a;
        CentreDistanceWalk<Rating>(d, to, here.counts, rating).run(near_only);
        d.search.tally.total += here.counts;
        to.centre_distance_done(d);
        if (d.sol_count > 0) break;  // a full table has stopped the search as well
    }
}

// The listener of a search nobody watches: a run of shift rejections costs
// it one empty call, not two per tooth count.
class QuietListener final : public SearchListener {
  public:
    void shift_rejected(const Design&, int) override {}
};

}  // namespace

float z1_start_for(const Design& d) {
    const float r = store(ext(d.a) / ext(d.i_nom));
    float z = 1;
    if (r >= 0.95f) z = 2;
    if (r >= 1.3f) z = 3;
    if (r >= 1.9f) z = 4;
    // z1 i_nom stays at or below 105.1.  Lowering stops below 1, where the
    // count is raised to 1 anyway.
    const float cap = store(ext(105.1f) / ext(d.i_nom));
    while (z > cap && z >= 1) z = z - 1;
    if (z < 1) z = 1;
    if (z > d.z1_max) z = d.z1_max;
    return z;
}

ToothWindow tooth_window(float n) {
    ToothWindow w;
    w.lo = store(std::floor(ext(n) * ext(0.95f) + ext(0.95f)));
    w.hi = store(std::floor(ext(n) * ext(1.0501f)));
    if (w.lo > w.hi) w.lo = w.hi;
    return w;
}

long double teeth_quotient(float two_a, float m) {
    return ext(two_a) / ext(m);
}

float shift_free_teeth_of(long double two_a_by_m, float q) {
    return store(two_a_by_m - ext(q));
}

float shift_free_teeth(float two_a, float m, float q) {
    return shift_free_teeth_of(teeth_quotient(two_a, m), q);
}

bool shift_admissible(float t, float z2) {
    const float s = store(ext(t) - ext(z2));
    return std::fabs(s) < 1.01f;
}

float factor_minimum(const Design& d, size_t k) {
    // With the worm's span given the deflection is judged at that span.
    if (d.l1_given && factor_verdict(k) == Verdict::S_d) return 0;
    return d.require.min_factor[k];
}

float least_S_d_l1(const Design& d) {
    const float asked =
        d.require.min_factor[static_cast<size_t>(Verdict::S_d) - static_cast<size_t>(Verdict::S_T)];
    return asked > 1 ? asked : 1;
}

bool requirement_asked(const Design& d, Verdict v) {
    if (const SizingRequirement* r = sizing_requirement(v)) {
        if (r->require != nullptr) return d.require.*r->require;
        if (r->minimum != nullptr) return d.require.*r->minimum > 0;
        return d.*r->given;
    }
    if (!is_requirement(v)) return false;
    return factor_minimum(d, static_cast<size_t>(v) - static_cast<size_t>(Verdict::S_T_min)) > 0;
}

void evaluate_candidate(Design& d) {
    PlainRating plain;
    evaluate_with(d, plain);
}

std::optional<Verdict> governing_rating(const Design& d) {
    const SearchTally& t = d.search.tally;
    if (!(d.sol_count > 0) || t.searched < 2) return std::nullopt;
    const VerdictCounts& below = t.by_a[static_cast<size_t>(t.searched - 2)].counts;
    std::optional<Verdict> most;
    int32_t most_count = 0;
    const auto consider = [&](Verdict v) {
        if (below[v] > most_count) {
            most = v;
            most_count = below[v];
        }
    };
    consider(Verdict::Unsettled);
    consider(Verdict::NoOutputPower);
    for (const SafetyFactor& f : kSafetyFactors) consider(f.verdict);
    // A requirement rejects nothing in a search without requirements.
    for (auto v = static_cast<int>(Verdict::S_T_min); v < static_cast<int>(Verdict::Passed); ++v) {
        consider(static_cast<Verdict>(v));
    }
    return most;
}

void search_standard_series(Design& d, SearchListener* listener, SearchMethod method) {
    QuietListener quiet;
    SearchListener& to = listener != nullptr ? *listener : quiet;
    if (method == SearchMethod::Plain) {
        PlainRating plain;
        search_series(d, to, plain, false);
    } else {
        RatingCache cache;
        search_series(d, to, cache, true);
    }
}

}  // namespace teklor
