#include "search/preparation.h"

#include <gtest/gtest.h>

#include "model/design.h"
#include "model/reference.h"

namespace teklor {
namespace {

// Values only Esc lets into the fields.
TEST(StandardValueSnap, BeyondTheSeries) {
    reference_data();
    Design d;
    d.q = 30;
    snap_std_q(d);
    EXPECT_EQ(d.q, 25.0f);
    EXPECT_EQ(d.q_first, 13.0f);
    d.q = 1;
    snap_std_q(d);
    EXPECT_EQ(d.q, 6.3f);
    EXPECT_EQ(d.q_first, 1.0f);
    d.a = -5;
    snap_std_a(d);
    EXPECT_EQ(d.a, 40.0f);
    EXPECT_EQ(d.a_first, 1.0f);
}

// The limits raised to the standard series, and what an earlier search
// left cleared; above the largest centre distance no search.
TEST(SearchPreparation, RaisesTheLimitsAndClearsTheTable) {
    reference_data();
    Design d;
    d.q_min = 11;
    d.a_min = 101;
    d.sol_count = 7;
    d.sol_chosen = 3;
    d.search.tally.searched = 4;
    EXPECT_TRUE(prepare_search(d));
    EXPECT_EQ(d.q, 11.2f);
    EXPECT_EQ(d.q_first, 6.0f);
    EXPECT_EQ(d.a, 112.0f);
    EXPECT_EQ(d.a_first, 10.0f);
    EXPECT_EQ(d.sol_count, 0.0f);
    EXPECT_EQ(d.sol_chosen, 0.0f);
    EXPECT_EQ(d.search.tally.searched, 0);

    d.a_min = 600;
    d.sol_count = 7;
    EXPECT_FALSE(prepare_search(d));
    EXPECT_EQ(d.a, 600.0f);
    EXPECT_EQ(d.sol_count, 0.0f);
}

}  // namespace
}  // namespace teklor
