#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "console/number_form.h"
#include "driver/flow.h"
#include "model/design.h"
#include "support/form_run.h"
#include "support/screen_table.h"
#include "support/scripted_console.h"
#include "support/sizing_run.h"

// The sizing task's states of the flow: the limits form (again after
// Space), the search with its progress on the screen, the tones.
namespace teklor {
namespace {

using namespace test;

// ---- the whole search ------------------------------------------------------

class Search : public SizingRun {
  protected:
    bool search(const Keys& keys) {
        return run([this](Design& dd, Console& c) { sizing_search(dd, session, c); }, keys);
    }
    bool choose(const Keys& keys) {
        return run([this](Design& dd, Console& c) { choose_from_list(dd, session, c); }, keys);
    }
    Session session;
    int tones() const { return static_cast<int>(con.tones().size()); }
};

// The default drive with the default limits: nothing passes below 90 mm.
TEST_F(Search, DefaultDriveStopsAt90WithTwelveSolutions) {
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(search(limits(keys::kEnter)));
    const auto took = std::chrono::steady_clock::now() - start;
    // A few milliseconds in an optimised build; the bound only catches a
    // search gone astray, also under the sanitisers.
    EXPECT_LT(took, std::chrono::seconds(2));

    EXPECT_EQ(d.a, 90.0f);
    EXPECT_EQ(d.sol_count, 12.0f);
    EXPECT_EQ(d.sol_chosen, 0.0f);
    // 40, 45, 50, 56, 63, 71, 80 and 90 mm: one tone each.
    EXPECT_EQ(con.tones(), (std::vector<std::pair<int, int>>(8, {60, 2})));
    EXPECT_EQ(con.line(5), test::table_row("hu", "default.list", 5));
    EXPECT_EQ(text_at(con, 25, 78), "▐");

    // The first solution as the table holds it.
    EXPECT_EQ(d.sol_z1[1], 3.0f);
    EXPECT_EQ(d.sol_z2[1], 57.0f);
    EXPECT_EQ(d.sol_q[1], 14.0f);
    EXPECT_EQ(d.sol_m[1], 2.5f);
    EXPECT_EQ(d.sol_x[1], 0.5f);
    EXPECT_EQ(d.sol_dev[1], 5.0f);
    EXPECT_NEAR(d.sol_eta[1], 0.7585, 0.00005);
    EXPECT_NEAR(d.sol_S_T[1], 1.06, 0.005);
    EXPECT_NEAR(d.sol_S_b[1], 1.28, 0.005);
    EXPECT_NEAR(d.sol_S_f[1], 1.06, 0.005);
}

// Threads descending; within them quotients ascending, modules descending,
// wheel teeth ascending.  Every row passed and needs only a small shift.
struct OrderCase {
    const char* name;
    float i_nom;
    bool two_modules;  // one quotient of one thread count has two modules
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

class SolutionOrder : public Search, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SolutionOrder, InTheOrderFoundAndAllPassing) {
    d.i_nom = GetParam().i_nom;
    ASSERT_TRUE(search(limits(keys::kEnter)));
    ASSERT_GT(d.sol_count, 1.0f);
    const auto key = [&](int k) {
        return std::make_tuple(-d.sol_z1[k], d.sol_q[k], -d.sol_m[k], d.sol_z2[k]);
    };
    for (int k = 1; k <= static_cast<int>(d.sol_count); ++k) {
        if (k > 1) {
            EXPECT_LT(key(k - 1), key(k)) << "solutions " << k - 1 << " and " << k;
        }
        EXPECT_GE(d.sol_S_T[k], 1.0f) << k;
        EXPECT_GE(d.sol_S_b[k], 1.0f) << k;
        EXPECT_GE(d.sol_S_f[k], 1.0f) << k;
        EXPECT_LT(std::fabs(d.sol_x[k]), 0.505f) << k;
    }
    bool two_modules = false;
    for (int k = 2; k <= static_cast<int>(d.sol_count); ++k) {
        two_modules = two_modules || (d.sol_z1[k] == d.sol_z1[k - 1] &&
                                      d.sol_q[k] == d.sol_q[k - 1] && d.sol_m[k] != d.sol_m[k - 1]);
    }
    EXPECT_EQ(two_modules, GetParam().two_modules);
}

// Ratio 20 stops at 90 mm with thread counts 3 and 2; ratio 9 at 90 mm with
// modules 3.15 and 3 for the quotient 22.4.
const OrderCase kOrders[] = {
    {"default_drive", 20, false},
    {"ratio_9", 9, true},
};

INSTANTIATE_TEST_SUITE_P(Search, SolutionOrder, ::testing::ValuesIn(kOrders), CaseName());

// Quotient 16 and 90 mm at least: the first centre distance tried has a
// single solution, and the search ends after it.
TEST_F(Search, SingleSolutionAtTheFirstCentreDistance) {
    ASSERT_TRUE(search(seq(enters(4), retype("16"), retype("90"), keys::kEnter)));
    EXPECT_EQ(d.sol_count, 1.0f);
    EXPECT_EQ(d.a, 90.0f);
    EXPECT_EQ(tones(), 1);
    EXPECT_EQ(d.sol_z1[1], 3.0f);
    EXPECT_EQ(d.sol_z2[1], 57.0f);
    EXPECT_EQ(d.sol_q[1], 16.0f);
    EXPECT_EQ(d.sol_m[1], 2.5f);
}

// A smallest thread count above the largest (Esc): no thread count is tried
// anywhere, every centre distance still gets its tone.
TEST_F(Search, NoThreadCountToTryRunsThroughEveryCentreDistance) {
    ASSERT_TRUE(
        search(seq(enters(2), retype("2"), clear(), "3", keys::kEsc, enters(2), keys::kEnter)));
    EXPECT_EQ(d.z1_min, 3.0f);
    EXPECT_EQ(d.sol_count, 0.0f);
    EXPECT_EQ(d.a, 500.0f);
    EXPECT_EQ(tones(), 23);
}

// 500 kW: every candidate up to 500 mm is rated and fails.
TEST_F(Search, NoSolutionUpTo500) {
    d.P1 = 500;
    ASSERT_TRUE(search(limits(keys::kEnter)));
    EXPECT_EQ(d.sol_count, 0.0f);
    EXPECT_EQ(d.a, 500.0f);
    EXPECT_EQ(tones(), 23);
    expect_head(text_at(con, 5, 5), "Tengelytávolság = 500 ");
}

// Where the largest tooth count lies below the nominal ratio, one thread
// still reaches it within the ratio tolerance (69 and 70 teeth for 72).
TEST_F(Search, OneThreadBelowTheRatio) {
    d.i_nom = 72;
    ASSERT_TRUE(search(seq(retype("70"), enters(1), retype("1"), enters(3), keys::kEnter)));
    ASSERT_GT(d.sol_count, 0.0f);
    for (int k = 1; k <= static_cast<int>(d.sol_count); ++k) {
        EXPECT_EQ(d.sol_z1[k], 1.0f);
        EXPECT_GE(d.sol_z2[k], 69.0f);
        EXPECT_LE(d.sol_z2[k], 70.0f);
    }
}

TEST_F(Search, HomeAtTheLimitsFormSearchesNothing) {
    d.sol_count = 4;
    ASSERT_TRUE(search(limits(keys::kHome)));
    EXPECT_EQ(session.nav, Nav::Home);
    EXPECT_EQ(d.sol_count, 0.0f);
    EXPECT_EQ(tones(), 0);
}

// Space shows the form again: the largest thread count opens with 4, every
// other field with the entry before.
TEST_F(Search, SpaceShowsTheFormAgain) {
    EXPECT_FALSE(search(seq(retype("90"), retype("35"), retype("3"), retype("2"), retype("8"),
                            retype("100"), keys::kSpace, enters(6))));
    EXPECT_EQ(tones(), 0);
    EXPECT_EQ(work_rows(con, 5, 9),
              " Csigakerék fogszám maximuma = 90\n"
              " Csigakerék fogszám minimuma = 35\n"
              "\n"
              " Csigafogszám maximuma       = 4\n"
              " Csigafogszám minimuma       = 2");
    EXPECT_NE(inner(con, 11).find("= 8 "), std::string::npos);
    EXPECT_NE(inner(con, 13).find("= 100 "), std::string::npos);
}

TEST_F(Search, CentreDistanceAbove500SearchesNothing) {
    ASSERT_TRUE(search(seq(enters(5), clear(), "501", keys::kEsc)));
    EXPECT_EQ(d.sol_count, 0.0f);
    EXPECT_EQ(tones(), 0);
    EXPECT_EQ(con.keys_left(), 0u);
}

// ---- heat balances at their limits -----------------------------------------

// Limits typed into the form and the solutions the search stores.  A balance
// is judged by how it ends, not by a count of passes, and a settled oil
// temperature carries over to the next candidate even where the drive gives
// no output power.
struct BalanceSearch {
    const char* name;
    std::function<void(Design&)> operating;
    Keys limits;
    float a;
    std::vector<std::tuple<float, float, float, float>> z1_z2_q_m;
    const char* eta_first;  // efficiency column of the first row
};

void PrintTo(const BalanceSearch& c, std::ostream* os) {
    *os << c.name;
}

class SearchThroughBalances : public Search, public ::testing::WithParamInterface<BalanceSearch> {};

TEST_P(SearchThroughBalances, FindsTheSolutions) {
    const BalanceSearch& c = GetParam();
    c.operating(d);
    ASSERT_TRUE(search(c.limits));
    EXPECT_EQ(d.a, c.a);
    ASSERT_EQ(d.sol_count, static_cast<float>(c.z1_z2_q_m.size()));
    for (size_t k = 1; k <= c.z1_z2_q_m.size(); ++k) {
        EXPECT_EQ(std::make_tuple(d.sol_z1[k], d.sol_z2[k], d.sol_q[k], d.sol_m[k]),
                  c.z1_z2_q_m[k - 1])
            << "solution " << k;
    }
    if (c.eta_first) {
        EXPECT_EQ(format_number(d.sol_eta[1] * 100, "##.##"), c.eta_first);
    }
}

const BalanceSearch kBalanceSearches[] = {
    // Both solutions at 500 mm need about 2200 passes to settle.
    {"slow_balance",
     [](Design& d) {
         d.P1 = 9;
         d.n1 = 11;
         d.i_nom = 36;
         d.theta_amb = 0;
         d.cooling = 1;
         d.k_cool = 0.14f;
     },
     seq(enters(2), retype("2"), retype("2"), retype("20"), retype("494.5"), keys::kEnter),
     500,
     {{2, 74, 25, 10}, {2, 75, 25, 10}},
     "61.38"},
    // The candidates before the first solution give no output power; the
    // first solution is rated from the temperature they settled at, not
    // from 75 °C (which would read 16.98).
    {"after_no_output_power",
     [](Design& d) {
         d.P1 = 1.2f;
         d.n1 = 7.6f;
     },
     seq(enters(5), retype("374.6"), keys::kEnter),
     400,
     {{2, 38, 25, 12.5f}, {2, 39, 25, 12.5f}, {2, 41, 25, 12}},
     "17.00"},
    // Idle losses take the input power of every candidate up to 500 mm.
    {"no_output_power_anywhere",
     [](Design& d) {
         d.P1 = 0.1f;
         d.n1 = 200;
     },
     limits(keys::kEnter),
     500,
     {},
     nullptr},
};

INSTANTIATE_TEST_SUITE_P(Search, SearchThroughBalances, ::testing::ValuesIn(kBalanceSearches),
                         CaseName());

// ---- the solution list -------------------------------------------------------

// Choosing after the search of the default drive: the solution is loaded
// and rated afresh at the search's centre distance.
TEST_F(Search, ChosenSolutionIsLoadedAndRated) {
    ASSERT_TRUE(search(limits(keys::kEnter)));
    ASSERT_EQ(d.sol_count, 12.0f);
    d.S_b = 0;
    ASSERT_TRUE(choose(retype("4")));
    EXPECT_EQ(d.sol_chosen, 4.0f);
    EXPECT_EQ(d.a, 90.0f);
    EXPECT_EQ(d.z1, d.sol_z1[4]);
    EXPECT_EQ(d.z2, d.sol_z2[4]);
    EXPECT_EQ(d.m, d.sol_m[4]);
    EXPECT_EQ(d.q, d.sol_q[4]);
    EXPECT_EQ(format_number(d.x, "##.##"), format_number(d.sol_x[4], "##.##"));
    EXPECT_TRUE(d.thermal_valid);
    // Rated again from the oil temperature the search left: the factors
    // may differ from the row in the last digits only.
    EXPECT_NEAR(d.S_T, d.sol_S_T[4], 0.01);
    EXPECT_NEAR(d.S_b, d.sol_S_b[4], 0.01);
    EXPECT_NEAR(d.S_f, d.sol_S_f[4], 0.01);
    EXPECT_NEAR(d.eta, d.sol_eta[4], 0.001);
    EXPECT_GT(d.S_d, 0.0f);
}

TEST_F(Search, EmptyTableReturnsWithoutASolution) {
    d.sol_count = 0;
    d.z1 = 2;
    EXPECT_TRUE(choose(seq(keys::kEnter)));
    EXPECT_EQ(d.sol_chosen, 0.0f);
    EXPECT_EQ(session.nav, Nav::Enter);
    EXPECT_EQ(d.z1, 2.0f);
}

}  // namespace
}  // namespace teklor
