#pragma once
#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>

namespace zeltra::test {

template <typename Case>
concept NamedCase = requires(const Case& named) {
    { named.name } -> std::convertible_to<std::string>;
};

// Names each instance of a parameterised test after its case's `name` field.
struct CaseName {
    template <NamedCase Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& instance) const {
        return instance.param.name;
    }
};

// Prints a case by its name in test output, where a test brings it into the case's namespace
// (`using test::operator<<;`).
template <NamedCase Case>
std::ostream& operator<<(std::ostream& out, const Case& named) {
    return out << named.name;
}

}  // namespace zeltra::test
