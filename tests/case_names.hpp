// SPDX-License-Identifier: MIT
#pragma once

// Names parameterised tests after the name field of their case, in the
// CamelCase GoogleTest asks for, so that a failure reads as the case it is:
// "list shorter" gives Cases/CheckList.X/ListShorter, "index -1" gives
// IndexMinus1.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace lista::support {

inline std::string camel_case(std::string_view words) {
    std::string name;
    bool word_start = true;
    for (std::size_t at = 0; at < words.size(); ++at) {
        const auto c = static_cast<unsigned char>(words[at]);
        if (std::isalnum(c) != 0) {
            name += static_cast<char>(word_start ? std::toupper(c) : c);
            word_start = false;
        } else {
            if (c == '-' && at + 1 < words.size() &&
                std::isdigit(static_cast<unsigned char>(words[at + 1])) != 0) {
                name += "Minus";
            }
            word_start = true;
        }
    }
    return name;
}

struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return camel_case(info.param.name);
    }
};

}  // namespace lista::support
