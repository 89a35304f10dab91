// SPDX-License-Identifier: MIT
// Ten million values through one list, on the default stack of the main
// thread: building, walking, removing and destroying must not recurse.

#include <gtest/gtest.h>

#include <cstdint>

#include <lista/list/iterator.hpp>
#include <lista/list/list.hpp>

#include "list_assertions.hpp"
#include "support/lists.hpp"

namespace lista {
namespace {

constexpr std::int32_t kCount = 10'000'000;

TEST(LargeList, TenMillionValuesAreAppendedWalkedRemovedAndDestroyed) {
    const support::OwnedList owned{create_list()};
    List* list = owned.get();
    for (std::int32_t value = 0; value < kCount; ++value) {
        push_back(list, value);
    }
    ASSERT_EQ(get_size(list), kCount);
    ASSERT_TRUE(support::keeps_invariants(list));

    const auto iter = make_iterator(list);
    std::int32_t expected = 0;
    for (std::int32_t value = next_value(*iter); value != NO_VALUE; value = next_value(*iter)) {
        if (value != expected) {
            ADD_FAILURE() << "value " << value << " at position " << expected;
            break;
        }
        ++expected;
    }
    EXPECT_EQ(expected, kCount);

    EXPECT_EQ(get(list, kCount - 1), kCount - 1);
    EXPECT_EQ(remove_at(list, kCount - 1), kCount - 1);
    EXPECT_EQ(get_size(list), kCount - 1);
    EXPECT_EQ(list->tail->value, kCount - 2);
    EXPECT_TRUE(support::keeps_invariants(list));
}

}  // namespace
}  // namespace lista
