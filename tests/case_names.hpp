// SPDX-License-Identifier: MIT
#pragma once

// Names parameterised tests after the name field of their case, so that a
// failure reads as the case it is: Cases/CheckList.X/list_shorter.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace lista::support {

struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        std::string name = info.param.name;
        for (char& c : name) {
            if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
                c = '_';
            }
        }
        return name;
    }
};

}  // namespace lista::support
