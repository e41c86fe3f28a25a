// Self-locking and back-driving of the mesh, from the classical friction
// angle of worm gearing: the thread is an inclined plane of lead angle gamma
// on which the friction force acts with the friction angle
// rho = atan(mu / cos alpha_n).  With the wheel driving, the worm turns only
// while gamma exceeds rho, and the tooth efficiency is then
// tan(gamma - rho) / tan(gamma).

#include <cmath>

#include "model/arith.h"
#include "rating/rating.h"

namespace teklor {

using namespace rating_arith;

void rate_self_locking(Design& d) {
    d.rho_z = store(std::atan(ext(d.mu) / std::cos(ext(d.alpha_n))));
    d.rho_0 = store(std::atan(ext(d.mu_0) / std::cos(ext(d.alpha_n))));
    d.eta_z_back = d.gamma > d.rho_z
                       ? store(std::tan(ext(d.gamma) - ext(d.rho_z)) / std::tan(ext(d.gamma)))
                       : 0.0f;
    d.self_locking_static = d.gamma <= d.rho_0;
    d.self_locking_dynamic = d.gamma <= d.rho_z;
}

}  // namespace teklor
