#include "driver/frame.h"

namespace teklor {}
