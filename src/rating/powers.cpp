// Powers by exp2l and log2l with a bound of error that holds powl's result.

#include <cmath>

#include "rating/exp2_log2.h"
#include "rating/terms.h"

namespace teklor::rating_terms {

namespace {

// Why p = exp2l(y log2l(x)) may stand for powl(x, y).  On x86-64 the long
// double has a 64-bit significand: a rounding errs by at most 2^-64 of the
// result, one ulp is at most 2^-63 of it.  exp2l and log2l are the C
// library's x87 sequences, written inline in exp2_log2.h.  With the exponent
// Y = y log2(x):
// - log2l(x) is one x87 fyl2x (fyl2xp1 of the exact x - 1 where x is near
//   1), whose error the processor keeps below one ulp: below 2^-63 of it;
// - the product with y rounds once, so the exponent computed is
//   Y' = Y (1 + d) with |d| < 2^-63 + 2^-64 + 2^-127 < 2^-62, and the true
//   power there, 2^Y' = 2^Y 2^(Y d), errs by less than 2^-62 |Y| of 2^Y
//   (2^|Yd| - 1 < ln 2 |Yd| (1 + 2^-60));
// - exp2l(Y') splits Y' = n + f exactly (frndint, |f| <= 1/2), takes 2^f - 1
//   by f2xm1 within one ulp (below 2^-63 |2^f - 1| <= 0.415 2^-63), adds 1
//   with one rounding (2^-64 of a sum of at least 0.707) and scales by 2^n
//   exactly while the result is normal: below 1.09 2^-63 of 2^Y' in all
//   (below 2^-64 where |Y'| < 2^-65 and it returns 1 + Y' rounded);
// - so p errs from the true power by less than 2^-62 (|Y| + 1) of it, the
//   product of the two factors' excess included.
// The reference is powl's result, not the true power; its makers state no
// proven bound, and its largest error found on this architecture is one
// ulp (0.90 ulp over 36 million powers of the ratings' families measured
// against a quadruple-precision power by tools/powl_error.cpp): we allow it
// 32 ulps, 2^-58.  The interval p (1 -+ E) with
// E = 2^-61 (|Y'| + 1) + 2^-57, twice the sum of both bounds (which covers
// the excess of |Y| over |Y'| and the two roundings of forming the ends,
// each below 2^-64 p), then holds powl's result.  The power is normal and
// every step exact as stated for |Y'| <= 16000.
constexpr long double kTwoToMinus61 = 0x1p-61L;
constexpr long double kPowlAllowance = 0x1p-57L;
constexpr long double kLargestExponent = 16000;

}  // namespace

bool power_interval(long double x, long double y, long double& low, long double& high) {
#if defined(__x86_64__) && __LDBL_MANT_DIG__ == 64
    if (!(std::isfinite(x) && x > 0 && std::isfinite(y))) return false;
    const long double exponent = y * inline_log2(x);
    if (!(std::fabs(exponent) <= kLargestExponent)) return false;
    const long double p = inline_exp2(exponent);
    const long double spread = p * ((std::fabs(exponent) + 1) * kTwoToMinus61 + kPowlAllowance);
    low = p - spread;
    high = p + spread;
    return true;
#else
    (void)x, (void)y, (void)low, (void)high;
    return false;
#endif
}

PowerCounts& power_counts() {
    thread_local PowerCounts counts;
    return counts;
}

}  // namespace teklor::rating_terms
