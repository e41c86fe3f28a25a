// The start-up drive and the default sizing limits, shared by the tests of
// every layer.
#pragma once

#include "model/design.h"

namespace teklor::test {

// The start-up drive with fan cooling, as the operating data form leaves it.
inline Design default_drive() {
    Design d;
    assign_defaults(d);
    d.k_cool = 0.8f;
    return d;
}

// The start-up drive rated by the earlier relation of the tooth efficiency:
// the figures of the tests that hold what that relation gives.
inline Design earlier_default_drive() {
    Design d = default_drive();
    d.efficiency = Efficiency::Earlier;
    return d;
}

// The sizing limits as the limits form leaves them with its defaults: 100 to
// 29 wheel teeth, 4 to 1 worm threads, quotients and centre distances from
// the first standard value.
inline void set_default_limits(Design& d) {
    d.z2_max = 100;
    d.z2_min = 29;
    d.z1_max = 4;
    d.z1_min = 1;
    d.q_first = 1;
    d.a_first = 1;
}

}  // namespace teklor::test
