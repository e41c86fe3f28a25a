#include "driver/flow.h"

#include "forms/forms.h"
#include "frame/frame.h"
#include "model/reference.h"
#include "screens/check_screens.h"
#include "screens/screens.h"
#include "screens/sizing_screens.h"
#include "search/search.h"

namespace teklor {

namespace {

// Where the flow goes after a key bar, by its navigation result; `other` is
// taken when P left nav as it was (0 before the first navigation key).
struct Dispatch {
    State home, space, enter, other;
};

State dispatch(const Design& d, const Dispatch& to) {
    if (d.nav == 1) return to.home;
    if (d.nav == 2) return to.space;
    if (d.nav == 3) return to.enter;
    return to.other;
}

}  // namespace

State state_of_fault(CheckStop stop) {
    switch (stop) {
        case CheckStop::OperatingData:
            return State::OperatingData;
        case CheckStop::Materials:
            return State::Materials;
        default:
            return State::GearData;
    }
}

namespace {

// Runs one state and returns the next.
State step(State s, Design& d, Console& con) {
    using enum State;
    switch (s) {
        case Start:
            draw_title(con);
            return OperatingData;

        case OperatingData:
            operating_data_form(d, con);
            return dispatch(d, {Start, OperatingData, Materials, Materials});

        case Materials:
            con.clear();
            materials_form(d, con);
            return dispatch(d, {Start, Materials, TaskBranch, TaskBranch});

        case TaskBranch:
            return d.task == 2 ? Sizing : GearData;

        case GearData:
            gear_data_form(d, con);
            return dispatch(d, {Start, GearData, RatioTest, RatioTest});

        case RatioTest: {
            const CheckStop stop = ratio_test(d, con);
            if (stop == CheckStop::None) return CheckSummary;
            // A message stands in the work area: its key bar decides.
            key_bar(d, con);
            if (stop == CheckStop::Ratio)
                return dispatch(d, {Start, GearData, GearData, CheckSummary});
            const State form = state_of_fault(stop);
            return dispatch(d, {Start, form, form, form});
        }

        case CheckSummary: {
            const bool rated = check_summary(d, con);
            key_bar(d, con);
            if (!rated) return dispatch(d, {Start, OperatingData, OperatingData, OperatingData});
            return dispatch(d, {Start, OperatingData, Geometry, Geometry});
        }

        case Geometry:
            show_geometry(d, con);
            key_bar(d, con);
            return dispatch(d, {Start, OperatingData, Energetics, Energetics});

        case Energetics:
            show_energetics(d, con);
            key_bar(d, con);
            return dispatch(d, {Start, OperatingData, Lubrication, Lubrication});

        case Lubrication:
            show_lubrication(d, con);
            key_bar(d, con);
            return dispatch(d, {Start, OperatingData, LoadCapacity, LoadCapacity});

        case LoadCapacity:
            show_load_capacity(d, con);
            key_bar(d, con);
            return dispatch(d, {Start, OperatingData, Loads, Loads});

        case Loads:
            show_loads(d, con);
            key_bar(d, con);
            return dispatch(d, {Start, OperatingData, Next, Sizing});

        case Next:
            return d.task == 1 ? TaskBranch : SolutionList;

        case Sizing: {
            // Space at the limits form shows it again; Home starts again.
            const bool possible = sizing_limits_form(d, con);
            if (!possible) return Next;
            return dispatch(d, {Start, Sizing, Search, Search});
        }

        case Search: {
            SearchProgress progress(con);
            search_standard_series(d, &progress);
            return Next;
        }

        case SolutionList:
            choose_solution(d, con);
            // An empty list ends at a key bar without a solution: back to
            // the sizing limits, or to the start on Home.
            if (d.sol_chosen == 0) return dispatch(d, {Start, Sizing, Sizing, Sizing});
            return Geometry;
    }
    return Start;
}

}  // namespace

void sizing_search(Design& d, Console& con) {
    State s = State::Sizing;
    while (s == State::Sizing || s == State::Search) s = step(s, d, con);
}

void run_flow(Design& d, Console& con, std::vector<State>* trace) {
    State s = State::Start;
    for (;;) {
        if (trace != nullptr) trace->push_back(s);
        s = step(s, d, con);
    }
}

void run_program(Design& d, Console& con) {
    reference_data();  // the tables are built before the first screen
    assign_defaults(d);
    run_flow(d, con);
}

}  // namespace teklor
