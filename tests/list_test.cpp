// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <ostream>
#include <vector>

#include <lista/list/list.hpp>

#include "case_names.hpp"
#include "list_assertions.hpp"
#include "support/lists.hpp"

namespace lista {
namespace {

using support::keeps_invariants;
using support::kMax;
using support::kMin;
using support::make_list;
using support::nodes_of;
using support::values_of;
using Values = std::vector<std::int32_t>;

TEST(CreateList, GivesAnEmptyList) {
    const support::OwnedList list{create_list()};
    // Asserted rather than expected, because the lines below read through the pointer and a failed
    // EXPECT would carry on into a null dereference.
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->head, nullptr);
    EXPECT_EQ(list->tail, nullptr);
    EXPECT_EQ(list->size, 0);
    EXPECT_TRUE(keeps_invariants(list.get()));
}

TEST(CreateNode, HoldsTheValueAndLinksNothing) {
    // The marker and both ends of the range go in with ordinary numbers: a new node may hold
    // NO_VALUE as its value.
    for (const std::int32_t value : {0, -1, 42, kMin, kMax, NO_VALUE}) {
        Node* node = create_node(value);
        EXPECT_EQ(node->value, value);
        EXPECT_EQ(node->next, nullptr);
        // No list ever takes this node over, so the test frees it itself on each round.
        delete node;
    }
}

TEST(PushBack, FirstValueBecomesBothHeadAndTail) {
    const support::OwnedList list{create_list()};
    push_back(list.get(), 7);
    // Stops the test before head->value is read from a list that the append left empty or broken.
    ASSERT_TRUE(keeps_invariants(list.get()));
    // Compares addresses, not values: with one node, both ends must be the very same node.
    EXPECT_EQ(list->head, list->tail);
    EXPECT_EQ(list->head->value, 7);
    EXPECT_EQ(list->size, 1);
}

TEST(PushBack, LinksEachValueAfterTheTailInOrder) {
    const support::OwnedList list{create_list()};
    Values expected;
    // The second 3 shows that a repeated value gets a node of its own: after three rounds the list
    // must read {3, -8, 3}.
    for (const std::int32_t value : {3, -8, 3, kMin, kMax, 0}) {
        // Read before the append, since push_back moves tail. It is null on the first round, when
        // the list is still empty and there is no earlier node whose link could be checked.
        const Node* old_tail = list->tail;
        push_back(list.get(), value);
        expected.push_back(value);
        ASSERT_TRUE(keeps_invariants(list.get()));
        if (old_tail != nullptr) {
            EXPECT_EQ(old_tail->next, list->tail);
        }
        // push_back moved tail on from old_tail, which cppcheck cannot see.
        // cppcheck-suppress nullPointerRedundantCheck
        EXPECT_EQ(list->tail->value, value);
        // The whole list is compared on each round, so an append that disturbs an earlier node
        // fails at the value that caused it.
        EXPECT_EQ(values_of(*list), expected);
    }
}

// A one-node chain whose count claims one less than the largest int32: the
// last append the count can take must succeed.
TEST(PushBack, AppendsAtTheLargestCountButOne) {
    // The node lives on the stack and the count is simply claimed, so the limit is reached without
    // building that many nodes. The chain does not match its count, which is why keeps_invariants
    // is not used here, and the record must not go to destroy_list.
    Node only{1, nullptr};
    List list{&only, &only, kMax - 1};
    push_back(&list, 2);
    const Node* appended = only.next;
    // The new node is read and later deleted through this pointer, so a failed append has to stop
    // the test here.
    ASSERT_NE(appended, nullptr);
    EXPECT_EQ(appended->value, 2);
    EXPECT_EQ(list.tail, appended);
    EXPECT_EQ(list.size, kMax);
    EXPECT_EQ(get_size(&list), kMax);
    // Only the node that push_back made is on the heap; deleting it leaves the stack node's next
    // dangling, so this comes after the last use of the list.
    delete appended;
}

// NO_VALUE is also what get returns for a missing index, but when stored it takes a node and
// counts towards the size: three appends give size 3, not 2.
TEST(PushBack, StoresNoValueLikeAnyOtherValue) {
    const auto list = make_list({1, NO_VALUE, 2});
    ASSERT_TRUE(keeps_invariants(list.get()));
    EXPECT_EQ(values_of(*list), (Values{1, NO_VALUE, 2}));
    EXPECT_EQ(get_size(list.get()), 3);
}

struct IndexCase {
    const char* name;
    Values contents;
    std::int32_t index;
    std::int32_t expected;
};

// GoogleTest prints a parameter through this operator when a case fails; without it the message
// would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const IndexCase& c) {
    return out << c.name;
}

// Each value is its index plus 10, so code that returned the index, or the value of a neighbour,
// could not pass: index 2 must give 12.
const Values kFive{10, 11, 12, 13, 14};

class Get : public ::testing::TestWithParam<IndexCase> {};

TEST_P(Get, GivesTheValueAtTheIndexOrNoValue) {
    const IndexCase& c = GetParam();
    const auto list = make_list(c.contents);
    // Taken before the call so that get can be shown to leave the chain alone. Node addresses are
    // compared as well as values, because a node swapped for an equal one would leave the values
    // unchanged.
    const auto nodes_before = nodes_of(*list);
    EXPECT_EQ(get(list.get(), c.index), c.expected);
    EXPECT_EQ(nodes_of(*list), nodes_before);
    EXPECT_EQ(values_of(*list), c.contents);
}

// With five values, 4 is the last valid index and 5 the first one past the end. The stored marker
// gives NO_VALUE at a valid index, so the result alone does not tell a caller whether the index
// was in range.
INSTANTIATE_TEST_SUITE_P(Indices, Get,
                         ::testing::Values(IndexCase{"empty list index 0", {}, 0, NO_VALUE},
                                           IndexCase{"empty list index 1", {}, 1, NO_VALUE},
                                           IndexCase{"empty list index -1", {}, -1, NO_VALUE},
                                           IndexCase{"first", kFive, 0, 10},
                                           IndexCase{"middle", kFive, 2, 12},
                                           IndexCase{"last", kFive, 4, 14},
                                           IndexCase{"index equal to size", kFive, 5, NO_VALUE},
                                           IndexCase{"index past size", kFive, 6, NO_VALUE},
                                           IndexCase{"index -1", kFive, -1, NO_VALUE},
                                           IndexCase{"smallest index", kFive, kMin, NO_VALUE},
                                           IndexCase{"largest index", kFive, kMax, NO_VALUE},
                                           IndexCase{"stored marker", {NO_VALUE}, 0, NO_VALUE}),
                         support::CaseName{});

// The removes flag cannot be worked out from returned: taking a stored marker out gives NO_VALUE,
// just as an index out of range does, yet the list gets shorter.
struct RemoveCase {
    const char* name;
    Values contents;
    std::int32_t index;
    std::int32_t returned;
    Values after;
    bool removes;  // false: the index is out of range
};

std::ostream& operator<<(std::ostream& out, const RemoveCase& c) {
    return out << c.name;
}

class RemoveAt : public ::testing::TestWithParam<RemoveCase> {};

// Out of range, every node, head, tail and size stay as they were; in range,
// exactly the node at the index is gone and every other node is kept.
TEST_P(RemoveAt, RemovesTheValueAtTheIndexAndRelinksOrLeavesEveryNode) {
    const RemoveCase& c = GetParam();
    const auto list = make_list(c.contents);
    // Copies the record only, that is head, tail and size; the nodes themselves are shared with
    // the list, so the pointers can be compared after the call.
    const List before = *list;
    auto expected_nodes = nodes_of(*list);
    // Erasing at begin() plus an index such as -1 or 5 would be undefined behaviour, so the
    // expected chain is cut only for a valid index. For index 2 of five nodes, those at 0, 1, 3
    // and 4 stay.
    if (c.removes) {
        expected_nodes.erase(expected_nodes.begin() + c.index);
    }
    EXPECT_EQ(remove_at(list.get(), c.index), c.returned);
    ASSERT_TRUE(keeps_invariants(list.get()));
    EXPECT_EQ(values_of(*list), c.after);
    // Values alone could not show which node went: taking index 0, 1 or 2 from {5, 5, 5} leaves
    // {5, 5} each time. Addresses also catch a removal that copies the next value over and frees
    // the wrong node.
    EXPECT_EQ(nodes_of(*list), expected_nodes);
    if (!c.removes) {
        EXPECT_EQ(list->head, before.head);
        EXPECT_EQ(list->tail, before.tail);
        EXPECT_EQ(list->size, before.size);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Indices, RemoveAt,
    ::testing::Values(RemoveCase{"first", kFive, 0, 10, {11, 12, 13, 14}, true},
                      RemoveCase{"middle", kFive, 2, 12, {10, 11, 13, 14}, true},
                      RemoveCase{"last", kFive, 4, 14, {10, 11, 12, 13}, true},
                      RemoveCase{"only element", {5}, 0, 5, {}, true},
                      RemoveCase{"one of equal values", {5, 5, 5}, 1, 5, {5, 5}, true},
                      RemoveCase{"stored marker", {NO_VALUE, 1}, 0, NO_VALUE, {1}, true},
                      RemoveCase{"index equal to size", kFive, 5, NO_VALUE, kFive, false},
                      RemoveCase{"index past size", kFive, 6, NO_VALUE, kFive, false},
                      RemoveCase{"largest index", kFive, kMax, NO_VALUE, kFive, false},
                      RemoveCase{"index -1", kFive, -1, NO_VALUE, kFive, false},
                      RemoveCase{"index -2", kFive, -2, NO_VALUE, kFive, false},
                      RemoveCase{"smallest index", kFive, kMin, NO_VALUE, kFive, false},
                      RemoveCase{"empty list index 0", {}, 0, NO_VALUE, {}, false},
                      RemoveCase{"empty list index -1", {}, -1, NO_VALUE, {}, false}),
    support::CaseName{});

TEST(RemoveAtLastIndex, MovesTailBackSoTheNextAppendLinksAfterIt) {
    const auto list = make_list({0, 1, 3, 4});
    // The node holding 3, at index 2. Once index 3 is removed it must be the tail, and the append
    // of 6 must hang on it; a tail still pointing at the freed node would make that append write
    // to freed memory.
    const Node* before_last = list->head->next->next;
    EXPECT_EQ(remove_at(list.get(), 3), 4);
    ASSERT_TRUE(keeps_invariants(list.get()));
    EXPECT_EQ(list->tail, before_last);
    push_back(list.get(), 6);
    ASSERT_TRUE(keeps_invariants(list.get()));
    EXPECT_EQ(before_last->next, list->tail);
    EXPECT_EQ(values_of(*list), (Values{0, 1, 3, 6}));
}

TEST(RemoveAtOnlyElement, EmptiesTheListAndTheNextAppendBecomesHeadAndTail) {
    const auto list = make_list({9});
    EXPECT_EQ(remove_at(list.get(), 0), 9);
    ASSERT_TRUE(keeps_invariants(list.get()));
    EXPECT_EQ(list->head, nullptr);
    EXPECT_EQ(list->tail, nullptr);
    // An append after the list was emptied must set both ends again. Were tail left stale, the new
    // node would be linked to the old one and head would stay null.
    push_back(list.get(), 8);
    ASSERT_TRUE(keeps_invariants(list.get()));
    EXPECT_EQ(list->head, list->tail);
    EXPECT_EQ(list->head->value, 8);
}

TEST(RemoveAtFirstIndex, MovesHeadOnAndKeepsTail) {
    const auto list = make_list({1, 2, 3});
    const Node* second = list->head->next;
    const Node* tail = list->tail;
    EXPECT_EQ(remove_at(list.get(), 0), 1);
    ASSERT_TRUE(keeps_invariants(list.get()));
    EXPECT_EQ(list->head, second);
    EXPECT_EQ(list->tail, tail);
}

// Each round takes one value from each list: the front gives 1, 2, 3, 4 while the back gives 4, 3,
// 2, 1, which is 5 - expected. In the last round the single node left is both head and tail in
// both lists.
TEST(RemoveAtRepeatedly, DrainsTheListFromEitherEnd) {
    const auto from_front = make_list({1, 2, 3, 4});
    const auto from_back = make_list({1, 2, 3, 4});
    for (std::int32_t expected = 1; expected <= 4; ++expected) {
        EXPECT_EQ(remove_at(from_front.get(), 0), expected);
        ASSERT_TRUE(keeps_invariants(from_front.get()));
        EXPECT_EQ(remove_at(from_back.get(), get_size(from_back.get()) - 1), 5 - expected);
        ASSERT_TRUE(keeps_invariants(from_back.get()));
    }
    EXPECT_EQ(get_size(from_front.get()), 0);
    EXPECT_EQ(get_size(from_back.get()), 0);
}

TEST(GetSize, GivesNoValueForANullList) {
    // A null list is told apart from an empty one, whose size is 0.
    EXPECT_EQ(get_size(nullptr), NO_VALUE);
}

TEST(GetSize, FollowsEveryAppendAndRemoval) {
    const support::OwnedList list{create_list()};
    EXPECT_EQ(get_size(list.get()), 0);
    push_back(list.get(), 1);
    push_back(list.get(), 2);
    EXPECT_EQ(get_size(list.get()), 2);
    // Index 5 is out of range for two values, so the call must leave the count at 2; the next
    // removal, at index 1, is valid and lowers it to 1.
    remove_at(list.get(), 5);
    EXPECT_EQ(get_size(list.get()), 2);
    remove_at(list.get(), 1);
    EXPECT_EQ(get_size(list.get()), 1);
}

// The index is that of the node after the match, not of the match: looking for 2 in {1, 2, 3}
// matches at index 1 and gives 2. Null stands both for no match and for a match in the last node.
struct NodeAfterCase {
    const char* name;
    Values contents;
    std::int32_t value;
    std::int32_t index_of_result;  // -1 when the result is null
};

std::ostream& operator<<(std::ostream& out, const NodeAfterCase& c) {
    return out << c.name;
}

class NodeAfter : public ::testing::TestWithParam<NodeAfterCase> {};

TEST_P(NodeAfter, GivesTheNodeAfterTheFirstMatchOrNull) {
    const NodeAfterCase& c = GetParam();
    const auto list = make_list(c.contents);
    const auto nodes = nodes_of(*list);
    // The sign is tested before the cast, since -1 as a size_t would become a huge index. A wrong
    // index in the table makes at() throw instead of reading past the vector.
    const Node* expected =
        c.index_of_result < 0 ? nullptr : nodes.at(static_cast<std::size_t>(c.index_of_result));
    EXPECT_EQ(node_after(list.get(), c.value), expected);
    EXPECT_EQ(nodes_of(*list), nodes);
}

// The cases with two matches separate the first from the last: for 7 in {7, 1, 7, 2} the last
// match would give index 3 instead of 1, and in {1, 7, 2, 7} it would give null instead of index
// 2.
INSTANTIATE_TEST_SUITE_P(
    Values, NodeAfter,
    ::testing::Values(NodeAfterCase{"match in the first node", {1, 2, 3}, 1, 1},
                      NodeAfterCase{"match in the middle node", {1, 2, 3}, 2, 2},
                      NodeAfterCase{"match in the last node", {1, 2, 3}, 3, -1},
                      NodeAfterCase{"no match", {1, 2, 3}, 4, -1},
                      NodeAfterCase{"first of two matches at the head", {7, 1, 7, 2}, 7, 1},
                      NodeAfterCase{"first of two matches, second at the tail", {1, 7, 2, 7}, 7, 2},
                      NodeAfterCase{"stored marker", {NO_VALUE, 5}, NO_VALUE, 1},
                      NodeAfterCase{"empty list", {}, 0, -1},
                      NodeAfterCase{"match in the only node", {4}, 4, -1}),
    support::CaseName{});

// Chains whose links reach past the count: node_after looks at no more than
// size nodes, so it neither reports a node beyond the count nor follows a
// chain that loops back forever. The records keep every invariant that costs
// O(1) to check, so a checked build lets them through.
TEST(NodeAfterOnAChainPastItsCount, LooksAtNoMoreThanSizeNodes) {
    // Built from the far end backwards, as each node takes the address of the next one. All are on
    // the stack, so neither list is ever freed.
    Node fourth{4, nullptr};
    Node third{3, &fourth};
    Node second{2, &third};
    Node first{1, &second};
    const List longer_than_count{&first, &second, 2};
    Node loop_end{2, nullptr};
    Node loop_start{1, &loop_end};
    loop_end.next = &loop_start;
    const List loops_back{&loop_start, &loop_end, 2};

    EXPECT_EQ(node_after(&longer_than_count, 1), &second);
    EXPECT_EQ(node_after(&longer_than_count, 3), nullptr);
    EXPECT_EQ(node_after(&longer_than_count, 4), nullptr);
    // The limit applies to the nodes examined, not to the pointer returned: the match is in the
    // second and last counted node, and its next leads back to the start.
    EXPECT_EQ(node_after(&loops_back, 2), &loop_start);
    // With no match, only the count can end this walk; following next until null would never
    // return.
    EXPECT_EQ(node_after(&loops_back, 3), nullptr);
}

TEST(DestroyList, AcceptsANullList) {
    // There is nothing to compare: the test passes if the call returns without crashing.
    destroy_list(nullptr);
}

}  // namespace
}  // namespace lista
