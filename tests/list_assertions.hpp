// SPDX-License-Identifier: MIT
#pragma once

// GoogleTest assertions about lists.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include <lista/list/list.hpp>

#include "support/lists.hpp"

namespace lista::support {

// Succeeds when list keeps every invariant; use after each change:
// ASSERT_TRUE(keeps_invariants(list.get())).
inline ::testing::AssertionResult keeps_invariants(const List* list) {
    if (list == nullptr) {
        return ::testing::AssertionFailure() << "the list is null";
    }
    const std::string_view broken = broken_invariant(*list);
    if (!broken.empty()) {
        return ::testing::AssertionFailure() << std::string{broken};
    }
    return ::testing::AssertionSuccess();
}

}  // namespace lista::support
