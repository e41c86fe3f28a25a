// Test helpers of no layer, shared by the tests of every layer.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace teklor::test {

// Names parameterised cases by their `name` member, so that the test list
// reads "Search/ToothWindowOfRatio.Ends/n_40" rather than raw bytes.
struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& i) const {
        return i.param.name;
    }
};

}  // namespace teklor::test
