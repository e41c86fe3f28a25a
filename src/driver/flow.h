// The program: loads the reference data, assigns the defaults and runs the
// screen flow.  It returns only by exception: ProgramExit when the user
// confirms the exit, ScriptEnd when a scripted console runs out of keys.
#pragma once

#include <vector>

#include "console/console.h"
#include "frame/frame.h"
#include "model/design.h"
#include "rating/rating.h"

namespace teklor {

enum class State {
    Start,
    OperatingData,
    Materials,
    TaskBranch,
    GearData,
    RatioTest,
    CheckSummary,
    // The result screens, one state each in the order of kResultScreens
    // (src/screens/screens.h), Geometry the first and Loads the last.
    Geometry,    // geometry, page 1
    Dimensions,  // geometry, page 2
    Energetics,
    Lubrication,
    LoadCapacity,
    Loads,
    // After the loads screen or a search: the gear data for the next check,
    // or the solution list of a sizing.
    GearDataOrSolutionList,
    Sizing,  // the sizing limits form
    Search,  // the search over the standard series
    SolutionList,
};

// What the run keeps besides the design record: the report file's state and
// the last navigation key, which a key bar ended by P leaves standing.
struct Session {
    ReportState report;
    Nav nav = Nav::None;
};

// Runs the screen flow from Start on an already initialised design record.
// Each state entered is appended to trace when one is given.
void run_flow(Design& d, Session& session, Console& con, std::vector<State>* trace = nullptr);

// The sizing states alone: the limits form (again for as long as its key bar
// answers Space), then the search.  Returns with nav Home after Home at the
// form (no search); otherwise after the search, or at once when the form
// allowed none, with sol_count solutions in the table, all at the centre
// distance a.
void sizing_search(Design& d, Session& session, Console& con);

// The solution list: true with the chosen solution's gear data loaded,
// rated afresh and sol_chosen its number; false, with sol_chosen 0 and
// nothing rated, after the key bar of an empty table (session.nav then
// tells where to go).
bool choose_from_list(Design& d, Session& session, Console& con);

// The form where the value behind a stop of the check was entered.
State state_of_fault(CheckStop stop);

// Start-up: reference data, defaults, then the flow.
void run_program(Design& d, Console& con);

}  // namespace teklor
