// The exit statuses of the command line, for scripts: the verdict on the
// drive, or a fault in how the program was asked.
#pragma once

namespace teklor::cli {

enum ExitStatus : int {
    kPass = 0,   // the drive passes, the sizing found solutions, the command did its work
    kFail = 1,   // the drive fails, or the sizing found no solution
    kUsage = 2,  // a usage or input error, or trouble (an output that cannot be written)
};

}  // namespace teklor::cli
