// The program: loads the reference data, assigns the defaults and runs the
// screen flow.  It returns only by exception: ProgramExit when the user
// confirms the exit, ScriptEnd when a scripted console runs out of keys.
#pragma once

#include <vector>

#include "console/console.h"
#include "driver/design.h"

namespace teklor {

enum class State {
    Start,
    OperatingData,
    Materials,
    TaskBranch,
    GearData,
    RatioTest,
    CheckSummary,
    Geometry,
    Energetics,
    Lubrication,
    LoadCapacity,
    Loads,
    Next,
    Sizing,
    SolutionList,
};

// Runs the screen flow from Start on an already initialised design record.
// Each state entered is appended to trace when one is given.
void run_flow(Design& d, Console& con, std::vector<State>* trace = nullptr);

// Start-up: reference data, defaults, then the flow.
void run_program(Design& d, Console& con);

}  // namespace teklor
