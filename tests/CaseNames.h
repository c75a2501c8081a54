// Rows of parameterized tables carry a `name`. Tests are named after it, and gtest
// prints a row as that name: printed as raw bytes it would hold addresses, so the
// test list would be wide and differ from build to build.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace wf::test {

struct NamedCase {
    const char* name;
};

inline std::ostream& operator<<(std::ostream& os, const NamedCase& row) { return os << row.name; }

// The name generator of INSTANTIATE_TEST_SUITE_P for rows with a `name`.
struct CaseName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};

}  // namespace wf::test
