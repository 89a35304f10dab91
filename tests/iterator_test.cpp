// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include <lista/list/iterator.hpp>
#include <lista/list/list.hpp>

#include "support/lists.hpp"

namespace lista {
namespace {

using support::make_list;
using Values = std::vector<std::int32_t>;

// Calls next_value until it gives NO_VALUE, at most limit times.
Values walk(Iterator& iterator, std::size_t limit = 64) {
    // A stored NO_VALUE ends the walk just as the end of the list does. When limit stops it, one
    // further value has already been taken from the iterator and is dropped.
    Values values;
    for (std::int32_t value = next_value(iterator); value != NO_VALUE && values.size() < limit;
         value = next_value(iterator)) {
        values.push_back(value);
    }
    return values;
}

TEST(MakeIterator, StandsOnTheHeadAtPositionZero) {
    const auto list = make_list({5, 6});
    const auto iter = make_iterator(list.get());
    ASSERT_NE(iter, nullptr);
    EXPECT_EQ(iter->list, list.get());
    EXPECT_EQ(iter->current, list->head);
    EXPECT_EQ(iter->position, 0);
}

TEST(MakeIterator, OverAnEmptyListIsExhaustedFromTheStart) {
    const auto list = make_list({});
    const auto iter = make_iterator(list.get());
    EXPECT_EQ(iter->current, nullptr);
    EXPECT_EQ(next_value(*iter), NO_VALUE);
}

TEST(NextValue, YieldsEveryValueInOrderThenNoValueForever) {
    const auto list = make_list({0, 1, 3, 4, 6, 7});
    const auto iter = make_iterator(list.get());
    for (const std::int32_t expected : {0, 1, 3, 4, 6, 7}) {
        EXPECT_EQ(next_value(*iter), expected);
    }
    // Repeated calls show that the exhausted state holds and does not start over at the head.
    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(next_value(*iter), NO_VALUE);
        EXPECT_EQ(iter->current, nullptr);
    }
    // Progress is kept in current alone; position is expected to stay 0 even after six values.
    EXPECT_EQ(iter->position, 0);
    EXPECT_EQ(support::values_of(*list), (Values{0, 1, 3, 4, 6, 7}));
}

TEST(NextValue, YieldsAValueAppendedWhileStillWalking) {
    const auto list = make_list({1, 2});
    const auto iter = make_iterator(list.get());
    EXPECT_EQ(next_value(*iter), 1);
    // The iterator now stands on the node holding 2, so the new node is reached through that
    // node's next link.
    push_back(list.get(), 3);
    EXPECT_EQ(walk(*iter), (Values{2, 3}));
}

TEST(NextValue, YieldsAValueAppendedWhileStandingOnTheTail) {
    const auto list = make_list({1});
    const auto iter = make_iterator(list.get());
    // The tail has not been yielded yet. Its next link is read when the iterator moves on, after
    // the append has set it.
    push_back(list.get(), 2);
    EXPECT_EQ(walk(*iter), (Values{1, 2}));
}

TEST(NextValue, DoesNotYieldAValueAppendedAfterTheWalkEnded) {
    const auto list = make_list({1});
    const auto iter = make_iterator(list.get());
    EXPECT_EQ(walk(*iter), (Values{1}));
    // Once the walk has ended current is null, which leaves no link to the new node.
    push_back(list.get(), 2);
    EXPECT_EQ(next_value(*iter), NO_VALUE);
}

TEST(NextValue, IteratorOverAnEmptyListMissesLaterAppends) {
    const auto list = make_list({});
    const auto iter = make_iterator(list.get());
    // current was taken from the head when the iterator was made, and was null then; a later
    // change of head does not reach it.
    push_back(list.get(), 1);
    EXPECT_EQ(next_value(*iter), NO_VALUE);
}

TEST(NextValue, RemovalBeyondCurrentShortensTheWalk) {
    const auto list = make_list({0, 1, 2, 3, 4});
    const auto iter = make_iterator(list.get());
    EXPECT_EQ(next_value(*iter), 0);
    // The iterator stands on 1, which must survive because current points at it. Removing index 2
    // leaves 0, 1, 3, 4, so index 3 then holds 4.
    EXPECT_EQ(remove_at(list.get(), 2), 2);
    EXPECT_EQ(remove_at(list.get(), 3), 4);
    EXPECT_EQ(walk(*iter), (Values{1, 3}));
}

TEST(NextValue, RemovalOfNodesAlreadyPassedLeavesTheWalkAsItWas) {
    const auto list = make_list({0, 1, 2, 3});
    const auto iter = make_iterator(list.get());
    EXPECT_EQ(next_value(*iter), 0);
    EXPECT_EQ(next_value(*iter), 1);
    // Both removals take the head, first 0 and then 1, while current already points at the node
    // holding 2. Removing the node under current instead would leave the iterator with a dangling
    // pointer.
    EXPECT_EQ(remove_at(list.get(), 0), 0);
    EXPECT_EQ(remove_at(list.get(), 0), 1);
    EXPECT_EQ(walk(*iter), (Values{2, 3}));
}

TEST(NextValue, StopsEarlyAtAStoredNoValue) {
    const auto list = make_list({1, NO_VALUE, 2});
    const auto iter = make_iterator(list.get());
    // walk cannot tell the stored marker from the end, but the iterator has moved past it, so the
    // next call gives 2.
    EXPECT_EQ(walk(*iter), (Values{1}));
    EXPECT_EQ(next_value(*iter), 2);
}

TEST(NextValue, IteratorsWalkTheSameListIndependently) {
    const auto list = make_list({1, 2, 3});
    const auto first = make_iterator(list.get());
    const auto second = make_iterator(list.get());
    EXPECT_EQ(next_value(*first), 1);
    // The second walk runs to its end between two steps of the first, which shows that the
    // iterators share no progress.
    EXPECT_EQ(walk(*second), (Values{1, 2, 3}));
    EXPECT_EQ(walk(*first), (Values{2, 3}));
}

}  // namespace
}  // namespace lista
