/*
 * Applies small changes to the default drive and checks what the ratings make of them: either the
 * input is refused and the form at fault is named, or it is rated and the results hold no NaN or
 * infinity. One table of changes feeds four of the tests, so a new row is checked for its form,
 * for its gear condition and, depending on its expected fault, for refusal or for finite results.
 * The last two tests go beyond that table, to magnitudes near the ends of single precision and to
 * the corners of the form ranges. Most cases start from a fresh drive, but the corners share one
 * record, because there the oil temperature carried between ratings is itself under test.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "rating/rating.h"
#include "support/drives.h"
#include "support/rate_all.h"

namespace teklor {
namespace {

using test::rate_all;

using test::default_drive;
using test::expect_results_finite;

// NaN compares false with every number, so a check written as "refuse if <= 0" would let it
// through; the NaN rows catch that.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// One change to the default drive and the form expected to be named for it. The setter is a plain
// function pointer, so the lambdas in the tables cannot capture anything.
struct FaultCase {
    const char* what;
    void (*set)(Design&);
    // None means accepted, which promises finite results but not a valid thermal balance.
    InputFault fault;
};

// Values outside the ranges of the forms, which only Esc lets past, are
// refused only where a formula is undefined for them.
const FaultCase kFaultCases[] = {
    {"default drive", [](Design&) {}, InputFault::None},
    // Operating data.
    {"P1 0", [](Design& d) { d.P1 = 0; }, InputFault::OperatingData},
    {"P1 negative", [](Design& d) { d.P1 = -2; }, InputFault::OperatingData},
    {"P1 NaN", [](Design& d) { d.P1 = kNaN; }, InputFault::OperatingData},
    {"P1 below the form's range", [](Design& d) { d.P1 = 0.09f; }, InputFault::None},
    {"P1 above the form's range", [](Design& d) { d.P1 = 600; }, InputFault::None},
    {"n1 0", [](Design& d) { d.n1 = 0; }, InputFault::OperatingData},
    {"n1 negative", [](Design& d) { d.n1 = -16; }, InputFault::OperatingData},
    {"n1 infinite", [](Design& d) { d.n1 = kInf; }, InputFault::OperatingData},
    {"i_nom 0", [](Design& d) { d.i_nom = 0; }, InputFault::OperatingData},
    {"life_h 0", [](Design& d) { d.life_h = 0; }, InputFault::OperatingData},
    {"theta_max NaN", [](Design& d) { d.theta_max = kNaN; }, InputFault::OperatingData},
    {"theta_amb -infinity", [](Design& d) { d.theta_amb = -kInf; }, InputFault::OperatingData},
    // No permitted overtemperature: rated, and it overheats.
    {"theta_amb above theta_max",
     [](Design& d) {
         // The permitted rise is 20 - 21 = -1, just below zero.
         d.theta_max = 20;
         d.theta_amb = 21;
     },
     InputFault::None},
    {"k_cool negative", [](Design& d) { d.k_cool = -1; }, InputFault::OperatingData},
    // Materials: table indexes.
    {"worm_mat 0", [](Design& d) { d.worm_mat = 0; }, InputFault::Materials},
    {"wheel_mat 4", [](Design& d) { d.wheel_mat = 4; }, InputFault::Materials},
    {"flank_form -1", [](Design& d) { d.flank_form = -1; }, InputFault::Materials},
    // Gear data.
    {"a 0", [](Design& d) { d.a = 0; }, InputFault::GearData},
    {"z1 0", [](Design& d) { d.z1 = 0; }, InputFault::GearData},
    {"z2 0", [](Design& d) { d.z2 = 0; }, InputFault::GearData},
    {"q 0", [](Design& d) { d.q = 0; }, InputFault::GearData},
    {"m 0", [](Design& d) { d.m = 0; }, InputFault::GearData},
    {"m NaN", [](Design& d) { d.m = kNaN; }, InputFault::GearData},
    {"a 39.9, m 1.9: below the form's range", [](Design& d) { d.a = 39.9f, d.m = 1.9f; },
     InputFault::None},
    {"z1 1, z2 21: below the form's range", [](Design& d) { d.z1 = 1, d.z2 = 21; },
     InputFault::None},
    {"q 2.4: no root diameter", [](Design& d) { d.q = 2.4f; }, InputFault::GearData},
    {"q 2.5: thin, but a root diameter", [](Design& d) { d.q = 2.5f; }, InputFault::None},
    {"a 40, q 25, m 25: a below d1/2", [](Design& d) { d.a = 40, d.q = 25, d.m = 25; },
     InputFault::GearData},
    {"a 40, q 16, m 5: a equal to d1/2", [](Design& d) { d.a = 40, d.q = 16, d.m = 5; },
     InputFault::GearData},
    {"z2 60: d2 above 2a, negative rolling diameter", [](Design& d) { d.z2 = 60; },
     InputFault::GearData},
    {"z2 50: d2 equal to 2a, zero rolling diameter", [](Design& d) { d.z2 = 50; },
     InputFault::None},
    {"z1 30, q 3: self-locking", [](Design& d) { d.z1 = 30, d.q = 3; }, InputFault::GearData},
    {"z1 10, q 6.3: steepest lead of the form", [](Design& d) { d.z1 = 10, d.q = 6.3f; },
     InputFault::None},
    // A ratio deviation beyond single precision: the form whose value
    // carries the quotient furthest is named.
    {"i_nom 1E-45", [](Design& d) { d.i_nom = 1e-45f; }, InputFault::OperatingData},
    {"i_nom 9E-39", [](Design& d) { d.i_nom = 9e-39f; }, InputFault::OperatingData},
    {"i_nom 1E-38", [](Design& d) { d.i_nom = 1e-38f; }, InputFault::OperatingData},
    {"i_nom 1E-36: deviation still finite", [](Design& d) { d.i_nom = 1e-36f; }, InputFault::None},
    {"z1 1E-45", [](Design& d) { d.z1 = 1e-45f; }, InputFault::GearData},
    {"z1 1E-40, i_nom .01", [](Design& d) { d.z1 = 1e-40f, d.i_nom = 0.01f; },
     InputFault::GearData},
    // The form entered first is named first.
    {"P1 0 and a 0", [](Design& d) { d.P1 = 0, d.a = 0; }, InputFault::OperatingData},
    {"worm_mat 9 and m 0", [](Design& d) { d.worm_mat = 9, d.m = 0; }, InputFault::Materials},
};

// Each row gets its own drive, so a fault set by one row cannot hide or cause that of the next.
TEST(InputFault, NamesTheFormOfTheOffendingValue) {
    for (const FaultCase& c : kFaultCases) {
        Design d = default_drive();
        c.set(d);
        EXPECT_EQ(find_input_fault(d), c.fault) << c.what;
    }
}

// The condition named for gear data is there exactly when the gear data are
// refused, and it is the one that fails, with the values it compared.
TEST(InputFault, GearDataNameTheFailedCondition) {
    for (const FaultCase& c : kFaultCases) {
        Design d = default_drive();
        c.set(d);
        // The two sides must agree in both directions. With P1 0 and a 0 the operating data are
        // named first, so no gear condition may be reported although a is 0; the same holds for
        // worm_mat 9 with m 0.
        EXPECT_EQ(find_gear_data_fault(d).condition != GearCondition::None,
                  c.fault == InputFault::GearData)
            << c.what;
    }
    struct ConditionCase {
        const char* what;
        void (*set)(Design&);
        GearCondition condition;
        // The two numbers the condition compared, as the fault reports them.
        float value, limit;
    };
    // The diameter conditions compare with 2a. For the worm, d1 = q m = 16 * 5 = 80 against 2 * 40
    // = 80, and equality is already refused. For the wheel, d2 = z2 m = 60 * 4 = 240 against 2 *
    // 100 = 200; there equality passes, as the row with z2 50 in the table above shows.
    const ConditionCase cases[] = {
        {"m 0", [](Design& d) { d.m = 0; }, GearCondition::NotPositive, 0, 0},
        {"q 2.4", [](Design& d) { d.q = 2.4f; }, GearCondition::RootDiameter, 0, 0},
        {"a equal to d1/2", [](Design& d) { d.a = 40, d.q = 16, d.m = 5; },
         GearCondition::WormDiameter, 80, 80},
        {"d2 above 2a", [](Design& d) { d.z2 = 60; }, GearCondition::WheelDiameter, 240, 200},
        {"self-locking", [](Design& d) { d.z1 = 30, d.q = 3; }, GearCondition::SelfLocking, 0, 1},
        {"deviation beyond single precision", [](Design& d) { d.z1 = 1e-45f; },
         GearCondition::Ratio, 0, 0},
    };
    for (const ConditionCase& c : cases) {
        Design d = default_drive();
        c.set(d);
        const GearDataFault f = find_gear_data_fault(d);
        EXPECT_EQ(f.condition, c.condition) << c.what;
        // The self-locking value comes out of a formula rather than round inputs, so it is held
        // only to reaching the limit of 1; the 0 in its row is not read.
        if (c.condition == GearCondition::SelfLocking) {
            EXPECT_GE(f.value, 1.0f) << c.what;
        } else {
            EXPECT_EQ(f.value, c.value) << c.what;
        }
        EXPECT_EQ(f.limit, c.limit) << c.what;
    }
}

// A refusal must leave the record as it was, since a caller may go on using it for the next drive.
TEST(InputFault, RefusedDataIsNotRated) {
    for (const FaultCase& c : kFaultCases) {
        if (c.fault == InputFault::None) continue;
        Design d = default_drive();
        c.set(d);
        EXPECT_FALSE(rate_all(d)) << c.what;
        // With the default gear data the geometry would store about 0.18 here, so a gamma of 0
        // shows that the refusal came before the first calculation.
        EXPECT_EQ(d.gamma, 0) << c.what << ": geometry computed";
        // 75 is the default drive's starting oil temperature, which one rating hands on to the
        // next.
        EXPECT_EQ(d.theta_oil, 75) << c.what << ": thermal state changed";
    }
}

TEST(InputFault, AcceptedDataRatesToFiniteResults) {
    for (const FaultCase& c : kFaultCases) {
        if (c.fault != InputFault::None) continue;
        Design d = default_drive();
        c.set(d);
        // The returned success is left unchecked: accepted data may still have no valid balance,
        // as with an ambient temperature above the permitted one, and the stored fields must be
        // finite then too.
        rate_all(d);
        expect_results_finite(d, c.what);
    }
}

// Values far outside any drive that the formulas are defined for but single
// precision cannot carry through them.
TEST(InputFault, ExtremeMagnitudesLeaveNoNonFiniteResult) {
    // Each row has to pass the input check and overflow only later. In the lead row d1 = 1e37 * 10
    // = 1e38 stays below 2a = 2e38, while z1 m = 9e38 exceeds the largest float, about 3.4e38.
    const FaultCase cases[] = {
        // The balance is valid; torques and forces overflow.
        {"n1 1e-38", [](Design& d) { d.n1 = 1e-38f; }, InputFault::None},
        {"P1 3e38", [](Design& d) { d.P1 = 3e38f; }, InputFault::None},
        // Idle loss and second moment of area overflow.
        {"a 1e22, m 1e20", [](Design& d) { d.a = 1e22f, d.m = 1e20f; }, InputFault::None},
        // The lead overflows with the balance.
        {"z1 9e37, q 1e37, a 1e38",
         [](Design& d) { d.z1 = 9e37f, d.q = 1e37f, d.a = 1e38f, d.z2 = 1, d.m = 10; },
         InputFault::None},
        {"theta_amb 1e30", [](Design& d) { d.theta_max = d.theta_amb = 1e30f; }, InputFault::None},
    };
    for (const FaultCase& c : cases) {
        Design d = default_drive();
        c.set(d);
        // Stops the test if a row is refused, because an unrated drive would pass the finiteness
        // check without proving anything.
        ASSERT_EQ(find_input_fault(d), InputFault::None) << c.what;
        rate_all(d);
        expect_results_finite(d, c.what);
        // Finite is not enough for the oil temperature: the next rating starts from it, so it must
        // also stay positive.
        EXPECT_GT(d.theta_oil, 0) << c.what;
    }
}

// Every corner of the form ranges, rated one after the other on the same
// record as a search would: the results stay finite whether or not the
// balance is valid, and the carried temperature stays usable.
TEST(InputFault, CornersOfTheRangesNeverLeaveNonFiniteResults) {
    const float P1[] = {0.1f, 500};
    const float n1[] = {0.1f, 200};
    const float theta_amb[] = {-20, 95};
    const float a[] = {40, 500};
    const float z1[] = {1, 10};
    const float z2[] = {29, 200};
    const float q[] = {6.3f, 25};
    const float m[] = {1, 25};
    // Declared outside the loop on purpose, so that each corner starts from the temperature the
    // previous one left.
    Design d = default_drive();
    // Equal to the highest ambient temperature used, so the permitted rise falls to 0 at those
    // corners but does not turn negative.
    d.theta_max = 95;
    int rated = 0;
    // Eight inputs with two values each give 2^8 = 256 corners, one bit per input. Bits 5, binary
    // 101, takes P1 500, n1 0.1 and theta_amb 95, with the rest at their low ends.
    for (int bits = 0; bits < 256; ++bits) {
        d.P1 = P1[bits & 1];
        d.n1 = n1[(bits >> 1) & 1];
        d.theta_amb = theta_amb[(bits >> 2) & 1];
        d.a = a[(bits >> 3) & 1];
        d.z1 = z1[(bits >> 4) & 1];
        d.z2 = z2[(bits >> 5) & 1];
        d.q = q[(bits >> 6) & 1];
        d.m = m[(bits >> 7) & 1];
        // Some corners are impossible gears, for example a 40 with q 25 and m 25, where d1 = 625
        // is far above 2a = 80.
        if (find_input_fault(d) != InputFault::None) continue;
        ++rated;
        rate_all(d);
        expect_results_finite(d, "corner " + std::to_string(bits));
        EXPECT_GT(d.theta_oil, 0) << "corner " << bits;
    }
    // Guards against a check that refuses every corner, which would leave the loop with nothing
    // tested.
    EXPECT_GT(rated, 0);
}

}  // namespace
}  // namespace teklor
