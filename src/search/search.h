// The sizing search: every standard centre distance from the start position
// upwards, and at each every combination of worm threads, standard quotient,
// standard module and wheel teeth within the limits, rated as a check would
// rate it.  Pure: it draws nothing and reports its progress to a listener.
#pragma once

#include <cstddef>
#include <optional>

#include "model/design.h"

namespace teklor {

// What the search tells whoever shows its progress.  Every call gets the
// record as the search holds it at that moment (a holds the centre distance
// being searched); the default of each is to do nothing.
class SearchListener {
  public:
    virtual ~SearchListener() = default;
    // A new centre distance: d.a is set, nothing of it is judged yet.
    virtual void centre_distance_started(const Design& d) { (void)d; }
    // A wheel tooth count is about to be judged (profile shift test first).
    virtual void candidate_started(const Design& d) { (void)d; }
    // That wheel tooth count is judged: d.search.verdict tells what ended it.
    virtual void candidate_judged(const Design& d) { (void)d; }
    // count wheel tooth counts in a row, each rejected by the profile shift
    // test alone (d.search.verdict is Shift), told in one call since most tooth
    // counts end there.  By default each is started and judged in turn; a
    // listener with cheaper ways of its own overrides this.
    virtual void shift_rejected(const Design& d, int count) {
        for (int k = 0; k < count; ++k) {
            candidate_started(d);
            candidate_judged(d);
        }
    }
    // Every candidate of the centre distance is judged (or the table is full).
    virtual void centre_distance_done(const Design& d) { (void)d; }
};

// How the search rates its candidates.  Plain tests every wheel tooth count
// of the window against the profile shift bound and rates each candidate
// from scratch; Cached tests only the tooth counts near the shift-free one
// (the others cannot pass and are counted as shift rejections all the
// same) and rates with a RatingCache.  Both leave the record, the counts
// and the listener's calls exactly alike; Plain is kept as the reference.
enum class SearchMethod { Plain, Cached };

// The search proper, with the limits and start positions the limits form
// left: each standard centre distance from a_first upwards, every candidate
// within the limits.  Solutions are stored on from entry sol_count + 1; the
// search ends after the first centre distance with a solution, after the
// largest one, or as soon as the table's last entry is stored.  d.search.tally counts every
// wheel tooth count judged by its verdict, per centre distance and in total,
// and keeps the nearest miss; counting rates nothing and changes nothing of
// the search.  listener may be null.
void search_standard_series(Design& d, SearchListener* listener = nullptr,
                            SearchMethod method = SearchMethod::Cached);

// For a search that found solutions: the rating that rejected the most
// rated candidates at the centre distance searched just below the one found
// (what kept the drive from being smaller): an unsettled balance, no output
// power, one of the safety factors or a requirement, the first in the
// search's order on a tie.  None when the search found nothing, began at the centre
// distance it found, or rated nothing below it.
std::optional<Verdict> governing_rating(const Design& d);

// First worm thread count tried at the centre distance a: from a / i_nom by
// the thresholds 0.95, 1.3 and 1.9, lowered while it exceeds 105.1 / i_nom,
// then kept within 1 .. z1_max.
float z1_start_for(const Design& d);

// Wheel tooth window of one worm thread count, n = z1 i_nom, before z2_min
// and z2_max apply: floor(0.95 n + 0.95) .. floor(1.0501 n).
struct ToothWindow {
    float lo, hi;
};
ToothWindow tooth_window(float n);

// t = 2a / m - q of one module: the wheel tooth count that needs no profile
// shift.
float shift_free_teeth(float two_a, float m, float q);
// The same in two steps, so that the walk divides once per module: 2a / m
// unrounded, then t from it and q.
long double teeth_quotient(float two_a, float m);
float shift_free_teeth_of(long double two_a_by_m, float q);

// The profile shift test of a wheel tooth count: |t - z2| < 1.01, i.e. a
// shift coefficient below 0.505 in magnitude.
bool shift_admissible(float t, float z2);

// The least value the sizing in d asks of the k-th safety factor in the
// search's order beyond its rating's limit (--min), 0 for none.  With l1
// given the deflection is judged at that span: the minimum asked of S_d
// holds for S_d_l1 (S_d only tells that an admissible range of spans
// exists, and is 1 wherever one does), and none for S_d.
float factor_minimum(const Design& d, size_t k);
// The least S_d_l1 a drive needs where l1 is given: 1, or the minimum
// asked of S_d.
float least_S_d_l1(const Design& d);

// Whether the sizing in d asks what the requirement's verdict v rejects
// for: a safety factor's minimum (as factor_minimum gives it), a
// self-locking verdict, the AGMA minimum, or, with the bearing spans given,
// the span l1 (with the deflection safety S_d_l1 at it) and l2.  False for
// a verdict that is no requirement's.
bool requirement_asked(const Design& d, Verdict v);

// Rates the candidate held in a, z1, z2, m and q and appends it to the
// solution table when every safety factor passes and it meets the
// requirements in d.require and the bearing spans given (judged after the
// ratings, so that they change nothing of how a candidate is rated).
// Stops at the first factor that fails; data no rating is defined for, a
// heat balance that did not settle and one that leaves no output power
// reject the candidate as well.
// verdict says which.  A stored solution carries its safety factors and
// self-locking verdicts.  Never writes beyond the table's last entry (with
// a full table it does nothing).
void evaluate_candidate(Design& d);

}  // namespace teklor
