#pragma once

// GoogleTest helpers for lists: ownership in tests, and invariant checks.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>

#include "list/list.hpp"
#include "tests/support/list_check.hpp"

namespace lista::testing {

struct ListDeleter {
    void operator()(List* list) const { destroy_list(list); }
};

// A list that a test owns; destroyed with destroy_list at the end of scope.
using OwnedList = std::unique_ptr<List, ListDeleter>;

inline OwnedList make_list(std::span<const std::int32_t> values) {
    OwnedList list{create_list()};
    for (const std::int32_t value : values) {
        push_back(list.get(), value);
    }
    return list;
}

inline OwnedList make_list(std::initializer_list<std::int32_t> values) {
    return make_list(std::span<const std::int32_t>{values.begin(), values.size()});
}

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

}  // namespace lista::testing
