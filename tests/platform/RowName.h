#pragma once

#include <gtest/gtest.h>

#include <string>

namespace test {

// Names each row of a parameterised test by its `name` field.
struct RowName {
    template<class Row> std::string operator()(const ::testing::TestParamInfo<Row>& row) const
    {
        return row.param.name;
    }
};

} // namespace test
