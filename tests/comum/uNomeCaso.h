#pragma once
// Names the cases of a value-parameterised suite by the Nome field of its case
// table, so that CTest lists them by a readable name that is the same from one
// build to the next:
//     INSTANTIATE_TEST_SUITE_P(Casos, Suite, testing::ValuesIn(casos), NomeDoCaso());
// Names hold letters, digits and "_" only.

#include <gtest/gtest.h>

#include <string>

struct NomeDoCaso {
    template <typename Caso>
    std::string operator()(const testing::TestParamInfo<Caso>& info) const {
        return info.param.Nome;
    }
};
