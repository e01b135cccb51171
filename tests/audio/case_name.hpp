#pragma once
#include <gtest/gtest.h>

#include <string>

namespace zeltra::test {

// Names each instance of a parameterised test after its case's `name` field.
struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& instance) const {
        return instance.param.name;
    }
};

}  // namespace zeltra::test
