// placeholder entry point; replaced by the terminal entry point
#include "driver/flow.h"
int main() { return 0; }
