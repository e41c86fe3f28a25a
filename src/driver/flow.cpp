#include "driver/flow.h"

namespace teklor {}
