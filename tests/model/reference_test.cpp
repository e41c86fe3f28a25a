#include "model/reference.h"

#include <gtest/gtest.h>

#include <string>

namespace teklor {
namespace {

// Characters of a UTF-8 text (continuation bytes do not count).
size_t characters(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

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

TEST(ReferenceData, EveryNameIsTwentySevenCharacters) {
    const ReferenceData& ref = reference_data();
    for (int k = 1; k <= 3; ++k) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(characters(ref.mat_name[k][j]), 27u) << "name " << k << ", group " << j;
        }
    }
    EXPECT_EQ(ref.mat_name[1][2].substr(0, 13), "ARCHIMEDESZI ");
}

}  // namespace
}  // namespace teklor
