#include "driver/flow.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "forms/forms.h"
#include "frame/frame.h"
#include "model/reference.h"
#include "screens/screens.h"
#include "support/form_run.h"
#include "support/screen_table.h"
#include "support/script.h"
#include "support/scripted_console.h"

namespace teklor {
namespace {

using test::enters;
using test::Keys;
using test::retype;
using test::seq;
using enum Stage;

// The first result screens (geometry, its second page, energetics), and
// all of them in their order.
const State Geometry{Result, 0}, Dimensions{Result, 1}, Energetics{Result, 2};
std::vector<State> all_results() {
    std::vector<State> v;
    for (size_t k = 0; k < std::size(kResultScreens); ++k) v.emplace_back(Result, k);
    return v;
}

// A trace joined from its parts.
std::vector<State> trace(std::initializer_list<std::vector<State>> parts) {
    std::vector<State> v;
    for (const std::vector<State>& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

// The start-up record, as every run of the flow begins.
Design start_up() {
    reference_data();
    Design d;
    assign_defaults(d);
    d.efficiency = Efficiency::Earlier;
    return d;
}

// Key scripts of the forms: every field confirmed as it stands, then the
// key at the form's key bar; the fields counted on the forms themselves.
Keys operating(Key bar) {
    return seq(enters(test::fields_of(operating_data_form, start_up())), bar);
}
Keys materials(Key bar) {
    return seq(enters(test::fields_of(materials_form, start_up())), bar);
}
// The task, the last field, typed as 1 (check).
Keys materials_check(Key bar) {
    return seq(enters(test::fields_of(materials_form, start_up()) - 1), retype("1"), bar);
}
Keys gear(Key bar) {
    return seq(enters(test::fields_of(gear_data_form, start_up())), bar);
}
Keys limits(Key bar) {
    return seq(enters(test::fields_of(sizing_limits_form, start_up())), bar);
}
// 500 kW on the default drive: no standard centre distance carries it.
Keys operating_no_solution(Key bar) {
    return seq(retype("500"), enters(test::fields_of(operating_data_form, start_up()) - 1), bar);
}
// Through the result screens, ending with the key at the last one.
Keys results(Key last) {
    return seq(enters(static_cast<int>(std::size(kResultScreens)) - 1), last);
}

const Key kP = keys::character('P');

// A run of the program with its own report file, removed afterwards, so
// that no run finds the file of another.
struct FlowRun {
    FlowRun() { std::filesystem::remove(report); }
    ~FlowRun() { std::filesystem::remove(report); }
    std::string report = ::testing::TempDir() + "/teklor-flow-" + std::to_string(getpid()) + ".txt";
    std::vector<State> trace;
    Design d;
    Session session;
    ScriptedConsole con;
};

// Runs the program from start-up until the keys run out.
void run(FlowRun& r, const Keys& keys) {
    test::feed(r.con, keys);
    reference_data();
    assign_defaults(r.d);
    r.d.efficiency = Efficiency::Earlier;
    r.session.report.path = r.report;
    EXPECT_THROW(run_flow(r.d, r.session, r.con, &r.trace), ScriptEnd);
}

struct FlowCase {
    const char* name;
    Keys keys;
    std::vector<State> trace;  // the states entered, in order
};

void PrintTo(const FlowCase& c, std::ostream* os) {
    *os << c.name;
}

class Flow : public ::testing::TestWithParam<FlowCase> {};

TEST_P(Flow, StatesFollowTheNavigationKeys) {
    FlowRun r;
    run(r, GetParam().keys);
    EXPECT_EQ(r.trace, GetParam().trace);
}

const FlowCase kFlowCases[] = {
    {"enter_through_the_sizing_task",
     seq(operating(keys::kEnter), materials(keys::kEnter), limits(keys::kHome)),
     {Start, OperatingData, Materials, TaskBranch, Sizing, Start, OperatingData}},
    {"space_repeats_the_form_home_starts_again",
     seq(operating(keys::kSpace), operating(keys::kEnter), materials(keys::kSpace),
         materials(keys::kHome)),
     {Start, OperatingData, OperatingData, Materials, Materials, Start, OperatingData}},
    {"p_before_any_navigation_key_goes_on", seq(operating(kP)), {Start, OperatingData, Materials}},
    {"whole_check_back_to_the_gear_data",
     seq(operating(keys::kEnter), materials_check(keys::kEnter), gear(keys::kEnter), keys::kEnter,
         results(keys::kEnter)),
     trace({{Start, OperatingData, Materials, TaskBranch, GearData, RatioTest, CheckSummary},
            all_results(),
            {GearDataOrSolutionList, TaskBranch, GearData}})},
    {"p_after_enter_acts_as_that_enter",
     seq(operating(keys::kEnter), materials_check(keys::kEnter), gear(keys::kEnter), kP, enters(1),
         kP),
     {Start, OperatingData, Materials, TaskBranch, GearData, RatioTest, CheckSummary, Geometry,
      Dimensions, Energetics}},
    {"space_on_the_summary_goes_to_the_operating_data",
     seq(operating(keys::kEnter), materials_check(keys::kEnter), gear(keys::kEnter), keys::kSpace),
     {Start, OperatingData, Materials, TaskBranch, GearData, RatioTest, CheckSummary,
      OperatingData}},
    {"space_and_home_on_result_screens",
     seq(operating(keys::kEnter), materials_check(keys::kEnter), gear(keys::kEnter), keys::kEnter,
         keys::kHome, keys::kSpace, operating(keys::kEnter), materials(keys::kEnter),
         gear(keys::kEnter), keys::kEnter, enters(2), keys::kHome),
     {Start,     OperatingData, Materials,  TaskBranch, GearData,
      RatioTest, CheckSummary,  Geometry,   Dimensions, OperatingData,
      Materials, TaskBranch,    GearData,   RatioTest,  CheckSummary,
      Geometry,  Dimensions,    Energetics, Start,      OperatingData}},
    {"home_and_space_at_the_gear_data",
     seq(operating(keys::kEnter), materials_check(keys::kEnter), gear(keys::kSpace),
         gear(keys::kHome)),
     {Start, OperatingData, Materials, TaskBranch, GearData, GearData, Start, OperatingData}},
    {"ratio_message_leads_back_to_the_gear_data",
     seq(operating(keys::kEnter), materials_check(keys::kEnter), enters(2), retype("44"), enters(2),
         keys::kEnter, keys::kEnter, gear(keys::kEnter), keys::kSpace, gear(keys::kEnter),
         keys::kHome),
     {Start, OperatingData, Materials, TaskBranch, GearData, RatioTest, GearData, RatioTest,
      GearData, RatioTest, Start, OperatingData}},
    {"no_valid_heat_balance_leads_back_to_the_operating_data",
     seq(retype("0.1"), enters(4), retype("-20"), enters(2), keys::kEnter,
         materials_check(keys::kEnter), gear(keys::kEnter), keys::kEnter),
     {Start, OperatingData, Materials, TaskBranch, GearData, RatioTest, CheckSummary,
      OperatingData}},
    {"sizing_task_returns_to_the_solution_list",
     seq(operating(keys::kEnter), materials(keys::kEnter), limits(keys::kEnter), retype("1"),
         results(keys::kEnter), enters(1), results(keys::kSpace)),
     trace({{Start, OperatingData, Materials, TaskBranch, Sizing, Search, GearDataOrSolutionList,
             SolutionList},
            all_results(),
            {GearDataOrSolutionList, SolutionList},
            all_results(),
            {OperatingData}})},
    {"empty_solution_list_leads_back_to_the_limits",
     seq(operating_no_solution(keys::kEnter), materials(keys::kEnter), limits(keys::kEnter),
         keys::kSpace, limits(keys::kEnter), keys::kEnter, limits(keys::kHome)),
     {Start, OperatingData, Materials, TaskBranch, Sizing, Search, GearDataOrSolutionList,
      SolutionList, Sizing, Search, GearDataOrSolutionList, SolutionList, Sizing, Start,
      OperatingData}},
    {"home_at_the_empty_solution_list_starts_again",
     seq(operating_no_solution(keys::kEnter), materials(keys::kEnter), limits(keys::kEnter),
         keys::kHome),
     {Start, OperatingData, Materials, TaskBranch, Sizing, Search, GearDataOrSolutionList,
      SolutionList, Start, OperatingData}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Flow, ::testing::ValuesIn(kFlowCases), test::CaseName{});

// Data no rating is defined for lead back to the form they were entered on.
TEST(FlowStops, EachStopLeadsToItsForm) {
    EXPECT_EQ(state_of_fault(CheckStop::GearData), Stage::GearData);
    EXPECT_EQ(state_of_fault(CheckStop::OperatingData), Stage::OperatingData);
    EXPECT_EQ(state_of_fault(CheckStop::Materials), Stage::Materials);
}

TEST(FlowScreens, DefaultCheckSummaryAndTheRatioMessage) {
    FlowRun r;
    run(r, seq(operating(keys::kEnter), materials_check(keys::kEnter), gear(keys::kEnter)));
    ASSERT_EQ(r.trace.back(), CheckSummary);
    // The summary stands under the title box of the gear data form's screen.
    EXPECT_EQ(r.con.line(2).substr(0, 3), "│");
    for (int row = 5; row <= 23; ++row) {
        EXPECT_EQ(r.con.line(row), test::framed_row(test::table_row("hu", "default.summary", row)))
            << row;
    }
    EXPECT_EQ(r.d.k_cool, 0.8f);
}

// A small, slow, hot drive sized from 500 mm: its thermal factors do not fit
// their column, and every row of the list still keeps the frame whole.
TEST(FlowScreens, WideFactorsInTheSolutionListKeepTheFrame) {
    FlowRun r;
    run(r, seq(retype("0.1"), retype(".4312"), retype("7"), keys::kEnter, retype("81.5"),
               retype("66.9"), retype("1"), retype("1"), keys::kEnter, retype("3"), retype("2"),
               retype("2"), enters(2), enters(5), retype("500"), keys::kEnter));
    ASSERT_EQ(r.trace.back(), SolutionList);
    ASSERT_GT(r.d.sol_count, 0);
    bool wide = false;
    for (int row = 5; row <= 23; ++row) {
        const std::string line = r.con.line(row);
        EXPECT_EQ(line.substr(0, 3), "│") << row;
        EXPECT_TRUE(line.ends_with("│") || line.ends_with("╡")) << row << ": " << line;
        wide = wide || line.find('%', 40) != std::string::npos;
    }
    EXPECT_TRUE(wide) << r.con.screen();
}

TEST(FlowScreens, NothingIsResetWhenTheFlowStartsAgain) {
    FlowRun r;
    run(r, seq(enters(2), retype("25"), enters(5), keys::kHome, enters(2)));
    EXPECT_EQ(r.d.i_nom, 25.0f);
    EXPECT_EQ(r.session.nav, Nav::Home);
    EXPECT_EQ(r.trace.back(), OperatingData);
    // The form shows the value entered on the first pass.
    EXPECT_NE(r.con.line(7).find(" 25_"), std::string::npos);
}

TEST(FlowScreens, ExitFromAnyKeyBarEndsTheRun) {
    FlowRun r;
    test::feed(r.con, seq(operating(keys::kEsc), keys::character('I')));
    reference_data();
    assign_defaults(r.d);
    r.d.efficiency = Efficiency::Earlier;
    EXPECT_THROW(run_flow(r.d, r.session, r.con, &r.trace), ProgramExit);
}

}  // namespace
}  // namespace teklor
