// The program: loads the reference data, assigns the defaults and runs the
// screen flow.  It returns only by exception: ProgramExit when the user
// confirms the exit, ScriptEnd when a scripted console runs out of keys.
#pragma once

#include <vector>

#include "console/console.h"
#include "model/design.h"
#include "screens/check_screens.h"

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
    Sizing,  // the sizing limits form
    Search,  // the search over the standard series
    SolutionList,
};

// The form where the value behind a stop of the check was entered.
State state_of_fault(CheckStop stop);

// Runs the screen flow from Start on an already initialised design record.
// Each state entered is appended to trace when one is given.
void run_flow(Design& d, Console& con, std::vector<State>* trace = nullptr);

// The sizing states alone: the limits form (again for as long as its key bar
// answers Space), then the search.  Returns with nav = 1 after Home at the
// form (no search); otherwise after the search, or at once when the form
// allowed none, with sol_count solutions in the table, all at the centre
// distance a.
void sizing_search(Design& d, Console& con);

// Start-up: reference data, defaults, then the flow.
void run_program(Design& d, Console& con);

}  // namespace teklor
