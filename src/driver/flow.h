// The program: loads the reference data, assigns the defaults and runs the
// screen flow.  It returns only by exception: ProgramExit when the user
// confirms the exit, ScriptEnd when a scripted console runs out of keys.
#pragma once

#include <compare>
#include <cstddef>
#include <vector>

#include "console/console.h"
#include "frame/frame.h"
#include "model/design.h"
#include "rating/rating.h"

namespace teklor {

enum class Stage {
    Start,
    OperatingData,
    Materials,
    TaskBranch,
    GearData,
    RatioTest,
    CheckSummary,
    // A result screen: the state's screen is its index in kResultScreens
    // (src/screens/screens.h).
    Result,
    // After the last result screen or a search: the gear data for the next
    // check, or the solution list of a sizing.
    GearDataOrSolutionList,
    Sizing,  // the sizing limits form
    Search,  // the search over the standard series
    SolutionList,
};

// A state of the screen flow: its stage, and for a result screen which one.
struct State {
    constexpr State(Stage s, size_t k = 0) : stage(s), screen(s == Stage::Result ? k : 0) {}
    Stage stage;
    size_t screen;
    friend constexpr auto operator<=>(const State&, const State&) = default;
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
