// The start-up drive, shared by the tests of every layer.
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

}  // namespace teklor::test
