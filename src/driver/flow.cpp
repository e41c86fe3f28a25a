#include "driver/flow.h"

#include <cmath>

#include "console/codepage.h"
#include "console/number_form.h"
#include "driver/check.h"
#include "driver/frame.h"
#include "forms/forms.h"
#include "rating/rating.h"
#include "rating/reference.h"
#include "screens/screens.h"
#include "sizing/sizing.h"

namespace teklor {

namespace {

// The navigation result of the last key bar as the dispatch reads it.
enum class Nav { Home, Space, Enter, Other };

Nav nav_of(const Design& d) {
    if (d.nav == 1) return Nav::Home;
    if (d.nav == 2) return Nav::Space;
    if (d.nav == 3) return Nav::Enter;
    return Nav::Other;
}

// Where each result screen goes on Enter (or a nav left unchanged by P).
State after_result_screen(State s) {
    switch (s) {
        case State::Geometry:
            return State::Energetics;
        case State::Energetics:
            return State::Lubrication;
        case State::Lubrication:
            return State::LoadCapacity;
        default:
            return State::Loads;
    }
}

void show_result_screen(State s, Design& d, Console& con) {
    switch (s) {
        case State::Geometry:
            show_geometry(d, con);
            break;
        case State::Energetics:
            show_energetics(d, con);
            break;
        case State::Lubrication:
            show_lubrication(d, con);
            break;
        case State::LoadCapacity:
            show_load_capacity(d, con);
            break;
        default:
            show_loads(d, con);
            break;
    }
}

// Runs one state and returns the next.
State step(State s, Design& d, Console& con) {
    switch (s) {
        case State::Start:
            draw_title(con);
            return State::OperatingData;

        case State::OperatingData:
            operating_data_form(d, con);
            switch (nav_of(d)) {
                case Nav::Home:
                    return State::Start;
                case Nav::Space:
                    return State::OperatingData;
                default:
                    return State::Materials;
            }

        case State::Materials:
            con.clear();
            materials_form(d, con);
            switch (nav_of(d)) {
                case Nav::Home:
                    return State::Start;
                case Nav::Space:
                    return State::Materials;
                default:
                    return State::TaskBranch;
            }

        case State::TaskBranch:
            return d.task == 2 ? State::Sizing : State::GearData;

        case State::GearData:
            gear_data_form(d, con);
            switch (nav_of(d)) {
                case Nav::Home:
                    return State::Start;
                case Nav::Space:
                    return State::GearData;
                default:
                    return State::RatioTest;
            }

        case State::RatioTest: {
            const CheckStop stop = ratio_test(d, con);
            if (stop == CheckStop::None) return State::CheckSummary;
            // A message stands in the work area: its key bar decides.
            key_bar(d, con);
            const Nav n = nav_of(d);
            if (n == Nav::Home) return State::Start;
            if (stop == CheckStop::Ratio) {
                return n == Nav::Other ? State::CheckSummary : State::GearData;
            }
            return state_of_fault(stop);
        }

        case State::CheckSummary: {
            const bool rated = check_summary(d, con);
            key_bar(d, con);
            const Nav n = nav_of(d);
            if (n == Nav::Home) return State::Start;
            if (n == Nav::Space || !rated) return State::OperatingData;
            return State::Geometry;
        }

        case State::Geometry:
        case State::Energetics:
        case State::Lubrication:
        case State::LoadCapacity:
            show_result_screen(s, d, con);
            key_bar(d, con);
            switch (nav_of(d)) {
                case Nav::Home:
                    return State::Start;
                case Nav::Space:
                    return State::OperatingData;
                default:
                    return after_result_screen(s);
            }

        case State::Loads:
            show_loads(d, con);
            key_bar(d, con);
            switch (nav_of(d)) {
                case Nav::Home:
                    return State::Start;
                case Nav::Space:
                    return State::OperatingData;
                case Nav::Enter:
                    return State::Next;
                default:
                    return State::Sizing;
            }

        case State::Next:
            return d.task == 1 ? State::TaskBranch : State::SolutionList;

        case State::Sizing:
            sizing_search(d, con);
            return nav_of(d) == Nav::Home ? State::Start : State::Next;

        case State::SolutionList:
            choose_solution(d, con);
            return State::Geometry;
    }
    return State::Start;
}

}  // namespace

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
