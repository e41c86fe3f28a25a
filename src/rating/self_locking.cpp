// Self-locking and back-driving of the mesh, from the classical friction
// angle of worm gearing: the thread is an inclined plane of lead angle gamma
// on which the friction force acts with the friction angle
// rho = atan(mu / cos alpha_norm) of the normal pressure angle (the earlier
// relation takes the axial profile angle alpha_n instead).  With the wheel driving, the worm turns
// only while gamma exceeds rho, and the tooth efficiency is then tan(gamma - rho) / tan(gamma).

#include <cmath>

#include "model/arith.h"
#include "rating/rating.h"
#include "rating/terms.h"

namespace teklor {

using namespace rating_arith;

namespace rating_terms {

float friction_angle(float mu, long double cos_alpha) {
    return store(std::atan(ext(mu) / cos_alpha));
}

long double friction_cosine(const Design& d) {
    return std::cos(ext(d.efficiency == Efficiency::Classical ? d.alpha_norm : d.alpha_n));
}

}  // namespace rating_terms

SelfLocking self_locking_of(const Design& d) {
    const long double cos_alpha = rating_terms::friction_cosine(d);
    const float rho_z = rating_terms::friction_angle(d.mu, cos_alpha);
    const float rho_0 = rating_terms::friction_angle(d.mu_0, cos_alpha);
    return {d.gamma <= rho_0, d.gamma <= rho_z, rho_z, rho_0};
}

void rate_self_locking(Design& d) {
    const SelfLocking s = self_locking_of(d);
    d.rho_z = s.rho_z;
    d.rho_0 = s.rho_0;
    d.eta_z_back = d.gamma > d.rho_z
                       ? store(std::tan(ext(d.gamma) - ext(d.rho_z)) / std::tan(ext(d.gamma)))
                       : 0.0f;
    d.self_locking_static = s.locks_static;
    d.self_locking_dynamic = s.locks_dynamic;
}

}  // namespace teklor
