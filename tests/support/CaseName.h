#pragma once

#include <gtest/gtest.h>

#include <string>

// Names each row of a case table after its pszName field.
struct CaseName {
    template<typename Row> std::string operator()(const testing::TestParamInfo<Row>& row) const
    {
        return row.param.pszName;
    }
};
