// Ratings of many drives that share their operating data and materials, as
// the sizing search rates them: the terms that do not change from one drive
// to the next are computed once and kept, by what they depend on (the
// operating data; the centre distance; the thread count and quotient; the
// quotient and module; the centre distance, thread count and quotient), and
// the viscosity of each oil at the temperature it was last computed for.
// Each operation leaves the record exactly as the function of the same name
// in rating.h leaves it, float for float: a kept term is the very value
// that function computes.  Operating data or materials that differ from the
// last call's renew every term.
#pragma once

#include <memory>

#include "model/design.h"
#include "rating/rating.h"

namespace teklor {

class RatingCache {
  public:
    RatingCache();
    ~RatingCache();
    RatingCache(const RatingCache&) = delete;
    RatingCache& operator=(const RatingCache&) = delete;

    InputFault find_input_fault(const Design& d);
    void calc_geometry(Design& d);
    void calc_friction(Design& d);
    void rate_thermal(Design& d);
    void rate_surface(Design& d);
    void rate_root(Design& d);
    void rate_deflection(Design& d);
    // The rating of a safety factor: the cached one of the four above, or
    // the factor's own plain rating.
    void rate(const SafetyFactor& f, Design& d);

  private:
    struct Tables;
    Tables& tables();
    std::unique_ptr<Tables> t_;
};

}  // namespace teklor
