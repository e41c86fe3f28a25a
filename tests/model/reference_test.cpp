#include "model/reference.h"

#include <gtest/gtest.h>

#include <string>

namespace teklor {
namespace {

TEST(ReferenceData, MaterialTablesHoldTheirConvertedValues) {
    const ReferenceData& ref = reference_data();
    struct Entry {
        const char* what;
        float value;
        float expected;
    };
    const Entry entries[] = {
        {"mat_b(1,1)", ref.mat_b[1][1], 7.84532f},   {"mat_b(2,2)", ref.mat_b[2][2], 2.4516625f},
        {"mat_c(2,1)", ref.mat_c[2][1], 29.41995f},  {"mat_c(1,1)", ref.mat_c[1][1], 23.535961f},
        {"mat_c(3,3)", ref.mat_c[3][3], 14.709975f}, {"mat_a(2,3)", ref.mat_a[2][3], 1.8f},
        {"mat_a(1,3)", ref.mat_a[1][3], 1.1f},       {"mat_a(3,1)", ref.mat_a[3][1], 1.2f},
    };
    for (const Entry& e : entries) EXPECT_FLOAT_EQ(e.value, e.expected) << e.what;
}

}  // namespace
}  // namespace teklor
