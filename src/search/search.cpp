#include "search/search.h"

#include <cmath>
#include <cstddef>

#include "model/arith.h"
#include "model/reference.h"
#include "rating/rating.h"

namespace teklor {

using rating_arith::ext;
using rating_arith::store;

namespace {

constexpr float kTableSize = 100;  // entries of the solution table

// A safety factor passes at 1 or more; NaN never does.
bool passes(float factor) {
    return factor >= 1;
}

size_t index(float position) {
    return static_cast<size_t>(position);
}

// Table positions are whole numbers held as floats; anything below the
// first position starts at it.
int first_position(float position) {
    return position < 1 ? 1 : static_cast<int>(position);
}

void store_solution(Design& d) {
    d.sol_count = d.sol_count + 1;
    const size_t k = index(d.sol_count);
    d.sol_z1[k] = d.z1;
    d.sol_z2[k] = d.z2;
    d.sol_m[k] = d.m;
    d.sol_q[k] = d.q;
    d.sol_S_T[k] = d.S_T;
    d.sol_S_b[k] = d.S_b;
    d.sol_S_f[k] = d.S_f;
    d.sol_eta[k] = d.eta;
    d.sol_x[k] = d.x;
    d.sol_dev[k] = store((1 - ext(d.z2) / (ext(d.z1) * ext(d.i_nom))) * 100);
}

// Wheel tooth counts rejected by the profile shift test, gathered while
// they come one after the other and told to the listener before anything
// else is.
class ShiftRejections {
  public:
    ShiftRejections(SearchListener& to, VerdictCounts& counts) : to_(to), counts_(counts) {}
    void add() { ++count_; }
    void tell(Design& d) {
        if (count_ == 0) return;
        d.verdict = Verdict::Shift;
        counts_[Verdict::Shift] += count_;
        to_.shift_rejected(d, count_);
        count_ = 0;
    }

  private:
    SearchListener& to_;
    VerdictCounts& counts_;
    int count_ = 0;
};

// The safety factors in the order the search rates them.
constexpr Verdict kFactorOrder[] = {Verdict::S_T, Verdict::S_f, Verdict::S_b, Verdict::S_d};

float factor_of(const Design& d, int k) {
    switch (k) {
        case 0:
            return d.S_T;
        case 1:
            return d.S_f;
        case 2:
            return d.S_b;
        default:
            return d.S_d;
    }
}

// Keeps the candidate just judged when it came nearer to passing than the
// nearest miss so far: more factors passed, or as many and a failing factor
// closer to 1 (strictly, so the first of equals stays).
void note_miss(const Design& d, NearestMiss& best) {
    int failed = 0;
    while (failed < 4 && kFactorOrder[failed] != d.verdict) ++failed;
    if (failed == 4) return;  // not ended by a safety factor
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
    best.failed = d.verdict;
    best.factor = {};
    for (int k = 0; k <= failed; ++k) best.factor[static_cast<size_t>(k)] = factor_of(d, k);
    best.rated = static_cast<int16_t>(failed + 1);
}

// Every candidate of one centre distance, in the order of the table: worm
// threads descending, quotients ascending, modules descending, wheel teeth
// ascending; nothing more once the table is full.
void search_centre_distance(Design& d, SearchListener& listener, VerdictCounts& counts) {
    const ReferenceData& ref = reference_data();
    const float two_a = store(2 * ext(d.a));
    const float z1_start = z1_start_for(d);
    // Thread counts below 1 have no wheel window (and no rating).
    const float z1_last = d.z1_min < 1 ? 1 : d.z1_min;
    ShiftRejections rejections(listener, counts);
    for (float z1 = z1_start; z1 >= z1_last; z1 = z1 - 1) {
        const float n = store(ext(z1) * ext(d.i_nom));
        const ToothWindow w = tooth_window(n);
        if (w.lo > d.z2_max || w.hi < d.z2_min) continue;
        const float z2_lo = w.lo < d.z2_min ? d.z2_min : w.lo;
        const float z2_hi = w.hi > d.z2_max ? d.z2_max : w.hi;

        for (int kq = first_position(d.q_first); kq <= static_cast<int>(ref.std_q_n); ++kq) {
            const float q = ref.std_q[static_cast<size_t>(kq)];
            for (int km = static_cast<int>(ref.std_m_n); km >= 1; --km) {
                const float m = ref.std_m[static_cast<size_t>(km)];
                const float t = shift_free_teeth(two_a, m, q);
                for (float z2 = z2_lo; z2 <= z2_hi; z2 = z2 + 1) {
                    if (!shift_admissible(t, z2)) {
                        rejections.add();
                        continue;
                    }
                    rejections.tell(d);
                    listener.candidate_started(d);
                    d.z1 = z1;
                    d.z2 = z2;
                    d.m = m;
                    d.q = q;
                    evaluate_candidate(d);
                    ++counts[d.verdict];
                    note_miss(d, d.tally.nearest);
                    listener.candidate_judged(d);
                    if (d.sol_count >= kTableSize) return;
                }
            }
        }
    }
    rejections.tell(d);
}

// The ratings in the order of the search; the first test failed ends it.
Verdict judge_candidate(Design& d) {
    if (find_input_fault(d) != InputFault::None) return Verdict::Undefined;
    calc_geometry(d);
    calc_friction(d);
    rate_thermal(d);
    if (d.balance == BalanceEnd::NoOutputPower) return Verdict::NoOutputPower;
    if (!d.thermal_valid) return Verdict::Unsettled;
    if (!passes(d.S_T)) return Verdict::S_T;
    rate_surface(d);
    if (!passes(d.S_f)) return Verdict::S_f;
    rate_root(d);
    if (!passes(d.S_b)) return Verdict::S_b;
    rate_deflection(d);
    if (!passes(d.S_d)) return Verdict::S_d;
    return Verdict::Stored;
}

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

float shift_free_teeth(float two_a, float m, float q) {
    return store(ext(two_a) / ext(m) - ext(q));
}

bool shift_admissible(float t, float z2) {
    const float s = store(ext(t) - ext(z2));
    return std::fabs(s) < 1.01f;
}

void evaluate_candidate(Design& d) {
    if (d.sol_count >= kTableSize) return;
    d.verdict = judge_candidate(d);
    if (d.verdict == Verdict::Stored) store_solution(d);
}

std::optional<Verdict> governing_rating(const Design& d) {
    const SearchTally& t = d.tally;
    if (!(d.sol_count > 0) || t.searched < 2) return std::nullopt;
    const VerdictCounts& below = t.by_a[static_cast<size_t>(t.searched - 2)].counts;
    std::optional<Verdict> most;
    int32_t most_count = 0;
    for (Verdict v : {Verdict::Unsettled, Verdict::NoOutputPower, Verdict::S_T, Verdict::S_f,
                      Verdict::S_b, Verdict::S_d}) {
        if (below[v] > most_count) {
            most = v;
            most_count = below[v];
        }
    }
    return most;
}

void search_standard_series(Design& d, SearchListener* listener) {
    SearchListener quiet;
    SearchListener& to = listener != nullptr ? *listener : quiet;
    const ReferenceData& ref = reference_data();
    d.tally = SearchTally{};
    for (int ka = first_position(d.a_first); ka <= static_cast<int>(ref.std_a_n); ++ka) {
        d.a = ref.std_a[static_cast<size_t>(ka)];
        to.centre_distance_started(d);
        SearchTally::CentreDistance& here = d.tally.by_a[static_cast<size_t>(d.tally.searched)];
        ++d.tally.searched;
        here.a = d.a;
        search_centre_distance(d, to, here.counts);
        d.tally.total += here.counts;
        to.centre_distance_done(d);
        if (d.sol_count > 0) break;  // a full table has stopped the search as well
    }
}

}  // namespace teklor
