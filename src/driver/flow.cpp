#include "driver/flow.h"

#include <cstddef>
#include <iterator>
#include <optional>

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
// taken while no navigation key has been pressed in the run (a P on the
// first key bar).
struct Dispatch {
    State home, space, enter, other;
};

State dispatch(Nav nav, const Dispatch& to) {
    switch (nav) {
        case Nav::Home:
            return to.home;
        case Nav::Space:
            return to.space;
        case Nav::Enter:
            return to.enter;
        case Nav::None:
            break;
    }
    return to.other;
}

// The key bar of a page; a P leaves the navigation key before it standing.
Nav bar(Session& session, Console& con, Page page) {
    const Nav nav = key_bar(con, session.report, page);
    if (nav != Nav::None) session.nav = nav;
    return session.nav;
}

// A result screen and its key bar: Home starts again, Space corrects the
// operating data, Enter goes on to the next screen; after the last, on to
// the next task.
State result_screen(size_t k, Design& d, Session& session, Console& con) {
    using enum Stage;
    const ResultScreen& screen = kResultScreens[k];
    const Nav nav = bar(session, con, show_result(screen, d, con));
    if (k + 1 == std::size(kResultScreens))
        return dispatch(nav, {Start, OperatingData, GearDataOrSolutionList, Sizing});
    const State next{Result, k + 1};
    if (!screen.key_bar_decides) return next;
    return dispatch(nav, {Start, OperatingData, next, next});
}

}  // namespace

State state_of_fault(CheckStop stop) {
    switch (stop) {
        case CheckStop::OperatingData:
            return Stage::OperatingData;
        case CheckStop::Materials:
            return Stage::Materials;
        default:
            return Stage::GearData;
    }
}

namespace {

// The ratio test: passed straight on to the summary, or a message in the
// work area whose key bar decides.
State ratio_test(Design& d, Session& session, Console& con) {
    using enum Stage;
    const CheckStop stop = check_stop(d);
    if (stop == CheckStop::None) return CheckSummary;
    const Nav nav = bar(session, con, show_check_stop(d, con, stop));
    if (stop == CheckStop::Ratio) return dispatch(nav, {Start, GearData, GearData, CheckSummary});
    const State form = state_of_fault(stop);
    return dispatch(nav, {Start, form, form, form});
}

// The check summary, after every rating is computed; a drive whose heat
// balance gave nothing to rate goes back to the operating data.
State check_summary(Design& d, Session& session, Console& con) {
    using enum Stage;
    rate_drive(d);
    const Nav nav = bar(session, con, show_check_summary(d, con));
    if (!d.thermal_valid)
        return dispatch(nav, {Start, OperatingData, OperatingData, OperatingData});
    return dispatch(nav, {Start, OperatingData, Result, Result});
}

// The sizing limits form: Space there shows it again; Home starts again.
State sizing_limits(Design& d, Session& session, Console& con) {
    using enum Stage;
    const std::optional<Page> page = sizing_limits_form(d, con);
    if (!page) return GearDataOrSolutionList;
    return dispatch(bar(session, con, *page), {Start, Sizing, Search, Search});
}

// Runs one state and returns the next.
State step(State s, Design& d, Session& session, Console& con) {
    using enum Stage;
    switch (s.stage) {
        case Start:
            draw_title(con);
            return OperatingData;

        case OperatingData: {
            const Page page = operating_data_form(d, con);
            return dispatch(bar(session, con, page), {Start, OperatingData, Materials, Materials});
        }

        case Materials: {
            con.clear();
            const Page page = materials_form(d, con);
            return dispatch(bar(session, con, page), {Start, Materials, TaskBranch, TaskBranch});
        }

        case TaskBranch:
            return d.task == 2 ? Sizing : GearData;

        case GearData: {
            const Page page = gear_data_form(d, con);
            return dispatch(bar(session, con, page), {Start, GearData, RatioTest, RatioTest});
        }

        case RatioTest:
            return ratio_test(d, session, con);

        case CheckSummary:
            return check_summary(d, session, con);

        case Result:
            return result_screen(s.screen, d, session, con);

        case GearDataOrSolutionList:
            return d.task == 1 ? TaskBranch : SolutionList;

        case Sizing:
            return sizing_limits(d, session, con);

        case Search: {
            SearchProgress progress(con);
            search_standard_series(d, &progress);
            return GearDataOrSolutionList;
        }

        case SolutionList:
            if (choose_from_list(d, session, con)) return Result;
            // An empty list ends at a key bar without a solution: back to the
            // sizing limits, or to the start on Home.
            return dispatch(session.nav, {Start, Sizing, Sizing, Sizing});
    }
    return Start;
}

}  // namespace

bool choose_from_list(Design& d, Session& session, Console& con) {
    if (listed_rows(d) == 0) {
        d.sol_chosen = 0;
        bar(session, con, show_no_solution(d, con));
        return false;
    }
    const int16_t k = choose_solution(d, con);
    d.sol_chosen = k;
    load_solution(d, k);
    rate_drive(d);
    return true;
}

void sizing_search(Design& d, Session& session, Console& con) {
    State s = Stage::Sizing;
    while (s.stage == Stage::Sizing || s.stage == Stage::Search) s = step(s, d, session, con);
}

void run_flow(Design& d, Session& session, Console& con, std::vector<State>* trace) {
    State s = Stage::Start;
    for (;;) {
        if (trace != nullptr) trace->push_back(s);
        s = step(s, d, session, con);
    }
}

void run_program(Design& d, Console& con) {
    reference_data();  // the tables are built before the first screen
    assign_defaults(d);
    Session session;
    run_flow(d, session, con);
}

}  // namespace teklor
