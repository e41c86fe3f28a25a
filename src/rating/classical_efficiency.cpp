// The friction angle and the tooth efficiency of the classical relation,
// rho_z = atan(mu / cos alpha) and eta_z = tan(gamma) / tan(gamma + rho_z),
// by the C library's atanl and tanl, or by short series whose bound of
// error shows which float the library's forms store.

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "model/arith.h"
#include "rating/terms.h"

namespace teklor::rating_terms {

using namespace rating_arith;

namespace {

// Why the series may stand for atanl and tanl.  On x86-64 a long double
// rounding errs by at most 2^-64 of its result.
// - atan y = y (1 - y^2/3 + y^4/5 - ...): for 0 <= y <= 1/8 the terms fall
//   by y^2 <= 2^-6 each; the twelve terms up to y^22 / 23 leave less than
//   y^24 / 25 < 2^-76 of the sum in brackets (which is above 0.99).  For
//   y <= 1/16, the common case, the eight terms up to y^14 / 15 leave less
//   than y^16 / 17 < 2^-68 of it.  The sum by Horner's rule, each term's
//   coefficient rounded once, errs by less than 4 2^-64 of it (each step's
//   product is at most 2^-6 of its sum), the product with y by 2^-64 more:
//   below 2^-61 of atan y either way.
// - With the angle rho stored from it, tan(rho) follows without a tangent:
//   rho = atan y + delta, |delta| below 2^-24 rho, so tan rho = (y + t) /
//   (1 - y t) with t = tan delta = delta (1 + delta^2/3 + ...), delta^2
//   below 2^-47; delta is formed from the series' atan y, whose error
//   carries over to it: tan rho errs by less than 2^-60 of it.
// - tan(gamma + rho) = (tan gamma + tan rho) / (1 - tan gamma tan rho) with
//   the library's tan gamma, which the relation divides by too.  While
//   tan gamma tan rho <= 1/2 the sum's and the quotient's relative errors
//   add at most twice those of the two tangents, so this tangent errs by
//   less than 2 (e + 2^-60) + 4 2^-64 of it, e the library's error of tan
//   gamma.
// The references are the library's atanl and tanl, whose makers state no
// proven bound; their errors on this architecture stay within a few ulps.
// Allowing each 32 ulps, 2^-58 (e as well), the ends p (1 -+ E) below hold
// the library's results with E = 2^-57 for the angle and E = 2^-54 for the
// tangent of the sum (each twice the sum of the bounds, the roundings of
// forming the ends included).  Where both ends store one float, the
// library's result stores it too (the stores are monotonic); where they do
// not, the library decides.
constexpr long double kAngleSpread = 0x1p-57L;
constexpr long double kTangentSpread = 0x1p-54L;

constexpr long double kAtanSeries[] = {
    1.0L,      -1.0L / 3,  1.0L / 5,  -1.0L / 7,  1.0L / 9,  -1.0L / 11,
    1.0L / 13, -1.0L / 15, 1.0L / 17, -1.0L / 19, 1.0L / 21, -1.0L / 23,
};

long double small_atan(long double y) {
    const long double y2 = y * y;
    const int terms = y <= 0.0625L ? 8 : static_cast<int>(std::size(kAtanSeries));
    long double s = 0;
    for (int k = terms - 1; k >= 0; --k) s = kAtanSeries[k] + y2 * s;
    return y * s;
}

bool same_float(float u, float v) {
    return std::bit_cast<uint32_t>(u) == std::bit_cast<uint32_t>(v);
}

}  // namespace

ClassicalEfficiency classical_efficiency(float gamma, long double tan_gamma, float mu,
                                         long double cos_alpha, Powers powers) {
    const long double y = ext(mu) / cos_alpha;
    ClassicalEfficiency e{};
    if (powers == Powers::Proven && y >= 0 && y <= 0.125L) {
        const long double angle = small_atan(y);
        const float low = store(angle - angle * kAngleSpread);
        const float high = store(angle + angle * kAngleSpread);
        if (same_float(low, high)) {
            e.rho_z = low;
            const long double delta = ext(e.rho_z) - angle;
            const long double tan_rho = (y + delta) / (1 - y * delta);
            const long double product = tan_gamma * tan_rho;
            if (tan_gamma > 0 && product <= 0.5L) {
                const long double tangent = (tan_gamma + tan_rho) / (1 - product);
                const float eta_low = store(tan_gamma / (tangent + tangent * kTangentSpread));
                const float eta_high = store(tan_gamma / (tangent - tangent * kTangentSpread));
                if (same_float(eta_low, eta_high)) {
                    e.eta_z = eta_low;
                    return e;
                }
            }
            e.eta_z = store(tan_gamma / std::tan(ext(gamma) + ext(e.rho_z)));
            return e;
        }
    }
    e.rho_z = store(std::atan(y));
    e.eta_z = store(tan_gamma / std::tan(ext(gamma) + ext(e.rho_z)));
    return e;
}

}  // namespace teklor::rating_terms
