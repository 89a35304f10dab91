// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <ostream>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include <lista/list/iterator.hpp>
#include <lista/list/list.hpp>
#include <lista/list/values.hpp>

#include "case_names.hpp"
#include "list_assertions.hpp"
#include "support/lists.hpp"

namespace lista {
namespace {

using support::kMax;
using support::kMin;
using support::make_list;
using Values = std::vector<std::int32_t>;
using Writable = ValueView<std::int32_t>;
using ReadOnly = ValueView<const std::int32_t>;
using WritableIterator = ValueIterator<std::int32_t>;
using ReadOnlyIterator = ValueIterator<const std::int32_t>;

// The standard's requirements, checked where the compiler sees them.
static_assert(std::forward_iterator<WritableIterator>);
static_assert(std::forward_iterator<ReadOnlyIterator>);
// The C++20 concept alone does not settle this tag: std::iterator_traits may still name a weaker
// category, and classic algorithms such as std::distance choose their path by it.
static_assert(std::is_same_v<std::iterator_traits<WritableIterator>::iterator_category,
                             std::forward_iterator_tag>);
static_assert(std::is_same_v<std::iterator_traits<ReadOnlyIterator>::iterator_category,
                             std::forward_iterator_tag>);
// Conversion goes one way. A writable position may be read through as const, but the reverse would
// give write access to the values of a const list.
static_assert(std::is_convertible_v<WritableIterator, ReadOnlyIterator>);
static_assert(!std::is_convertible_v<ReadOnlyIterator, WritableIterator>);
static_assert(std::ranges::forward_range<Writable> && std::ranges::forward_range<ReadOnly>);
static_assert(std::ranges::view<Writable> && std::ranges::view<ReadOnly>);
static_assert(std::ranges::borrowed_range<Writable> && std::ranges::borrowed_range<ReadOnly>);
// begin() and end() share one type, which the classic algorithms and the iterator-pair constructor
// of std::vector need, since they take two iterators of the same type.
static_assert(std::ranges::common_range<Writable> && std::ranges::common_range<ReadOnly>);
// The const_iterator of a writable view is still the writable iterator: a const view fixes which
// list is viewed, not the values in it. Tests below write through a const auto view and rely on
// this.
static_assert(std::is_same_v<Writable::iterator, WritableIterator> &&
              std::is_same_v<Writable::const_iterator, WritableIterator>);
static_assert(std::is_same_v<ReadOnly::iterator, ReadOnlyIterator> &&
              std::is_same_v<ReadOnly::const_iterator, ReadOnlyIterator>);
static_assert(std::is_same_v<std::ranges::range_reference_t<Writable>, std::int32_t&>);
static_assert(std::is_same_v<std::ranges::range_reference_t<ReadOnly>, const std::int32_t&>);
// The constness of the List pointer picks the view type. std::declval keeps the call unevaluated,
// so no list is needed.
static_assert(std::is_same_v<decltype(values(std::declval<List*>())), Writable>);
static_assert(std::is_same_v<decltype(values(std::declval<const List*>())), ReadOnly>);
// A const list gives nothing to write through.
static_assert(!std::is_assignable_v<std::ranges::range_reference_t<ReadOnly>, std::int32_t>);
static_assert(
    !std::is_assignable_v<decltype(*values(std::declval<const List*>()).begin()), std::int32_t>);

// A list shape: values appended, then removed at indices, in order. The
// model is what a std::vector holds after the same steps.
struct Shape {
    const char* name;
    Values appended;
    // Each index counts positions in the list as the earlier removals left it, not in appended. It
    // must be below the current size, because model_of passes it to vector::erase unchecked.
    Values removed_at;
};

std::ostream& operator<<(std::ostream& out, const Shape& shape) {
    return out << shape.name;
}

Values model_of(const Shape& shape) {
    Values model = shape.appended;
    for (const std::int32_t index : shape.removed_at) {
        model.erase(model.begin() + index);
    }
    return model;
}

// Builds the real list by the same steps as model_of. The result of remove_at is not looked at
// here; a wrong removal shows up when the walk is compared with the model.
support::OwnedList list_of(const Shape& shape) {
    auto list = make_list(shape.appended);
    for (const std::int32_t index : shape.removed_at) {
        remove_at(list.get(), index);
    }
    return list;
}

class ValuesWalk : public ::testing::TestWithParam<Shape> {};

TEST_P(ValuesWalk, YieldsEveryStoredValueFromHeadToTailLikeTheModel) {
    const auto list = list_of(GetParam());
    // An ASSERT, not an EXPECT, so that a list with a broken structure ends the test before
    // anything walks it.
    ASSERT_TRUE(support::keeps_invariants(list.get()));
    const Values model = model_of(GetParam());

    Values walked;
    for (const std::int32_t value : values(list.get())) {
        // cppcheck-suppress useStlAlgorithm ; the range-for loop is what is tested
        walked.push_back(value);
    }
    EXPECT_EQ(walked, model);

    // The const pointer selects the read-only view, so the checks below cover the other view type
    // on the same list.
    const List* read_only = list.get();
    const auto view = values(read_only);
    EXPECT_EQ(Values(view.begin(), view.end()), model);
    // std::distance gives a signed count, hence std::ssize and not size(), which would mix signed
    // and unsigned in the comparison.
    EXPECT_EQ(std::distance(view.begin(), view.end()), std::ssize(model));
    EXPECT_EQ(view.begin() == view.end(), model.empty());
    EXPECT_TRUE(std::equal(view.begin(), view.end(), model.begin(), model.end()));
}

// The marker shapes matter because a walk that took NO_VALUE for the end would stop early on them.
// EmptiedByRemovals takes index 1 first, then 0, so the tail goes before the head. Long is written
// Values(1000, 3) with parentheses for a thousand threes; braces would make the two values 1000
// and 3. Its removals hit the last, the first and a middle position and leave 997 values.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ValuesWalk,
    ::testing::Values(
        Shape{"Empty", {}, {}}, Shape{"OneValue", {7}, {}},
        Shape{"SeveralValues", {0, 1, 3, 4, 6, 7}, {}},
        Shape{"StoredMarkerInTheMiddle", {1, NO_VALUE, 2}, {}},
        Shape{"StoredMarkerFirstAndLast", {NO_VALUE, 5, NO_VALUE}, {}},
        Shape{"OnlyTheMarker", {NO_VALUE}, {}}, Shape{"Extremes", {kMin, -1, 0, kMax}, {}},
        Shape{"HeadRemoved", {1, 2, 3}, {0}}, Shape{"MiddleRemoved", {1, 2, 3, 4}, {2}},
        Shape{"TailRemoved", {1, 2, 3}, {2}}, Shape{"EmptiedByRemovals", {1, 2}, {1, 0}},
        Shape{"EqualValues", {5, 5, 5, 5}, {1}}, Shape{"Long", Values(1000, 3), {999, 0, 500}}),
    support::CaseName{});

TEST(ValuesWalk, StaysLikeTheModelThroughEveryAppendAndRemoval) {
    const support::OwnedList list{create_list()};
    Values model;
    // Makes a new view on each call and compares lengths as well as values, since the walked
    // values are first copied to a vector.
    const auto same = [&] {
        const auto view = values(list.get());
        return Values(view.begin(), view.end()) == model;
    };
    for (std::int32_t step = 0; step < 200; ++step) {
        // Every seventh step, starting with step 0, stores the marker. The others run from -2963
        // at step 1 to 4363 at step 199, so they cover both signs and do not collide with
        // NO_VALUE.
        const std::int32_t value = step % 7 == 0 ? NO_VALUE : (step * 37) - 3000;
        push_back(list.get(), value);
        model.push_back(value);
        ASSERT_TRUE(same()) << "after appending at step " << step;
        if (step % 3 == 2) {
            // A value was appended just above, so the size is not zero and the modulo is defined.
            // The index moves about: at step 2 it is 26 % 3 = 2, the tail; at step 5 it is 65 % 5
            // = 0, the head; at step 14 it is 182 % 11 = 6, in the middle. It is kept in a
            // variable because the removal changes the size and the model must erase the same
            // position.
            const std::int32_t index = (step * 13) % get_size(list.get());
            remove_at(list.get(), index);
            model.erase(model.begin() + index);
            ASSERT_TRUE(same()) << "after removing index " << index << " at step " << step;
        }
    }
}

TEST(ValuesIterator, ValueInitialisedIteratorsAreEqualAndEqualToEnd) {
    EXPECT_EQ(WritableIterator{}, WritableIterator{});
    EXPECT_EQ(ReadOnlyIterator{}, ReadOnlyIterator{});
    const auto list = make_list({1});
    // The end position carries nothing of its own list: it equals an iterator that was never tied
    // to one.
    EXPECT_EQ(values(list.get()).end(), WritableIterator{});
    EXPECT_NE(values(list.get()).begin(), WritableIterator{});
    const ReadOnly empty{};
    EXPECT_EQ(empty.begin(), empty.end());
}

TEST(ValuesIterator, PostIncrementGivesTheFormerPositionAndReadsAreRepeatable) {
    const auto list = make_list({4, 5});
    auto it = values(list.get()).begin();
    // A forward iterator must allow several passes: moving it on must not disturb this copy, which
    // is read twice below.
    const auto copy = it;
    EXPECT_EQ(*it++, 4);
    EXPECT_EQ(*it, 5);
    EXPECT_EQ(*copy, 4);
    EXPECT_EQ(*copy, 4);
    EXPECT_EQ(++it, values(list.get()).end());
}

TEST(ValuesIterator, WritableIteratorConvertsToReadOnlyAndComparesWithIt) {
    const auto list = make_list({1, 2});
    // One step from the head of a two-value list is the tail, which the node check at the end of
    // this test relies on.
    const WritableIterator writable = std::next(values(list.get()).begin());
    const ReadOnlyIterator read_only = writable;
    EXPECT_EQ(*read_only, 2);
    // The operands differ in type; the comparison works because the writable iterator converts to
    // the read-only one.
    EXPECT_EQ(read_only, writable);
    EXPECT_EQ(read_only.node, list->tail);
}

TEST(ValuesIterator, OutlivesTheViewItCameFrom) {
    const auto list = make_list({8, 9});
    WritableIterator it;
    {
        // The view is gone at the closing brace while the list lives on. The iterator depends on
        // the nodes alone, so reading and advancing it afterwards is valid.
        const auto view = values(list.get());
        it = view.begin();
    }
    EXPECT_EQ(*it, 8);
    EXPECT_EQ(*++it, 9);
}

// empty(), operator bool and front(), as std::ranges::view_interface gives
// them: on a list, a null list (the value-initialised view) and an
// emptied list, and front() writing through.
TEST(ValuesViewInterface, EmptyBoolAndFrontFollowTheHeadOfTheList) {
    // The marker is stored at the head so that empty() and operator bool cannot pass by treating
    // NO_VALUE as a missing value.
    const auto list = make_list({NO_VALUE, 2});
    const auto view = values(list.get());
    EXPECT_FALSE(view.empty());
    EXPECT_TRUE(static_cast<bool>(view));
    EXPECT_EQ(view.front(), NO_VALUE);
    view.front() = 6;
    EXPECT_EQ(list->head->value, 6);
    const List* read_only = list.get();
    EXPECT_EQ(values(read_only).front(), 6);

    // The view was made before this removal and still finds the new head, so it looks the head up
    // on each call and does not remember a node.
    remove_at(list.get(), 0);
    EXPECT_EQ(view.front(), 2);
    remove_at(list.get(), 0);
    // The list is now empty, so front() is no longer called: it would dereference the end
    // position.
    EXPECT_TRUE(view.empty());
    EXPECT_FALSE(static_cast<bool>(values(read_only)));

    const ReadOnly null_list{};
    EXPECT_TRUE(null_list.empty());
    EXPECT_FALSE(static_cast<bool>(null_list));
}

TEST(ValuesWrite, WritesThroughToTheNodesAndKeepsTheChain) {
    const auto list = make_list({1, 2, 3});
    // Taken before the writes, to show afterwards that the loop changed values in place and did
    // not replace or reorder nodes.
    const auto nodes = support::nodes_of(*list);
    // The loop variable has to be a reference; by value, the multiplication would change a copy
    // and leave the list as it was.
    for (std::int32_t& value : values(list.get())) {
        // cppcheck-suppress useStlAlgorithm ; the range-for loop is what is tested
        value *= -10;
    }
    EXPECT_EQ(support::values_of(*list), (Values{-10, -20, -30}));
    EXPECT_EQ(support::nodes_of(*list), nodes);
    ASSERT_TRUE(support::keeps_invariants(list.get()));
    EXPECT_EQ(get(list.get(), 2), -30);
}

TEST(ValuesWrite, StandardAlgorithmsWriteThroughTheView) {
    const auto list = make_list({3, 1, 2, 1});
    const auto view = values(list.get());
    std::replace(view.begin(), view.end(), 1, NO_VALUE);
    EXPECT_EQ(support::values_of(*list), (Values{3, NO_VALUE, 2, NO_VALUE}));
    // Two nodes hold the marker by now, so the fill also shows that writing goes on past a stored
    // NO_VALUE to the tail.
    std::fill(view.begin(), view.end(), 0);
    EXPECT_EQ(support::values_of(*list), (Values{0, 0, 0, 0}));
}

TEST(ValuesAlgorithms, ClassicAlgorithmsSeeEveryValueAStoredMarkerIncluded) {
    const auto list = make_list({4, NO_VALUE, 7, 4, 9});
    const List* read_only = list.get();
    const auto view = values(read_only);
    EXPECT_EQ(std::count(view.begin(), view.end(), 4), 2);
    EXPECT_EQ(std::count(view.begin(), view.end(), NO_VALUE), 1);
    const auto seven = std::find(view.begin(), view.end(), 7);
    ASSERT_NE(seven, view.end());
    // Comparing the node, not just the value, proves that the position found is the third node of
    // the list itself.
    EXPECT_EQ(seven.node, list->head->next->next);
    EXPECT_EQ(std::find(view.begin(), view.end(), 5), view.end());
    // std::max_element keeps an iterator to the largest value so far while another moves on, so it
    // needs the multi-pass guarantee.
    EXPECT_EQ(*std::max_element(view.begin(), view.end()), 9);
    const Values expected{4, NO_VALUE, 7, 4, 9};
    EXPECT_TRUE(std::equal(view.begin(), view.end(), expected.begin(), expected.end()));
}

// libc++ 14 has the range concepts but not yet the range algorithms.
#ifdef __cpp_lib_ranges
TEST(ValuesAlgorithms, RangeAlgorithmsAcceptTheView) {
    const auto list = make_list({4, NO_VALUE, 7, 4, 9});
    EXPECT_EQ(std::ranges::count(values(list.get()), 4), 2);
    // A borrowed range: the iterator found in a temporary view is usable.
    const auto seven = std::ranges::find(values(list.get()), 7);
    // This end() comes from a different view than the one searched. Positions compare across views
    // of one list.
    ASSERT_NE(seven, values(list.get()).end());
    EXPECT_EQ(*seven, 7);
    EXPECT_TRUE(std::ranges::equal(values(list.get()), Values{4, NO_VALUE, 7, 4, 9}));
    // The expected values are a prefix of the list, one short, so the walk must notice the extra
    // value at the end.
    EXPECT_FALSE(std::ranges::equal(values(list.get()), Values{4, NO_VALUE, 7, 4}));
    const List* read_only = list.get();
    EXPECT_EQ(std::ranges::distance(values(read_only)), 5);
    EXPECT_EQ(std::ranges::count(values(read_only), NO_VALUE), 1);
}
#endif

// Walks list with range-for and returns every value it yielded; each time
// the walk yields trigger, change runs before the walk goes on.
template <typename Change>
Values walk_changing_at(List* list, std::int32_t trigger, Change change) {
    Values walked;
    // Range-for takes end() once, before the first step, and advances after the body. So change()
    // may append or remove other nodes, but the node being read must stay in the list, because the
    // next step starts from it. If change() appended trigger each time, the walk would not end.
    for (const std::int32_t value : values(list)) {
        walked.push_back(value);
        if (value == trigger) {
            change();
        }
    }
    return walked;
}

TEST(ValuesWhileChanging, YieldsAValueAppendedBeforeTheWalkPassedTheTail) {
    const auto list = make_list({1, 2});
    // The walk stands on 2, the tail, when 3 is linked behind it; the advance that follows finds
    // 3.
    const Values walked = walk_changing_at(list.get(), 2, [&] { push_back(list.get(), 3); });
    EXPECT_EQ(walked, (Values{1, 2, 3}));
}

TEST(ValuesWhileChanging, RemovalOfValuesNotYetReachedShortensTheWalk) {
    const auto list = make_list({0, 1, 2, 3, 4});
    // Run when 1 is read. Removing index 2 takes the value 2 and leaves {0, 1, 3, 4}, so 4 is now
    // at index 3 for the second removal. The walk then steps from 1 to 3 and ends.
    const Values walked = walk_changing_at(list.get(), 1, [&] {
        EXPECT_EQ(remove_at(list.get(), 2), 2);
        EXPECT_EQ(remove_at(list.get(), 3), 4);
    });
    EXPECT_EQ(walked, (Values{0, 1, 3}));
    ASSERT_TRUE(support::keeps_invariants(list.get()));
}

TEST(ValuesWhileChanging, RemovalOfValuesAlreadyPassedLeavesTheWalkAsItWas) {
    const auto list = make_list({0, 1, 2, 3});
    // Index 0 is removed twice because 1 becomes the head once 0 is gone. The walk stands on 2 and
    // does not look back, so it still yields four values while the list holds two.
    const Values walked = walk_changing_at(list.get(), 2, [&] {
        EXPECT_EQ(remove_at(list.get(), 0), 0);
        EXPECT_EQ(remove_at(list.get(), 0), 1);
    });
    EXPECT_EQ(walked, (Values{0, 1, 2, 3}));
}

// The walk of iterator.hpp with the same loop body as walk_changing_at.
template <typename Change>
Values next_value_changing_at(List* list, std::int32_t trigger, Change change) {
    Values walked;
    const auto iter = make_iterator(list);
    // The loop takes NO_VALUE for the end, so a list with a stored marker would be cut short here;
    // the lists given to it hold none.
    for (std::int32_t value = next_value(*iter); value != NO_VALUE; value = next_value(*iter)) {
        walked.push_back(value);
        if (value == trigger) {
            change();
        }
    }
    return walked;
}

// The two walks stand on different nodes while the loop body runs: a
// range-for on the node just read, next_value already on the next one.
TEST(BothWalksWhileChanging, AValueAppendedOnReadingTheLastIsYieldedByRangeForOnly) {
    const auto ranged = make_list({1, 2, 3});
    const auto stepped = make_list({1, 2, 3});
    EXPECT_EQ(walk_changing_at(ranged.get(), 3, [&] { push_back(ranged.get(), 4); }),
              (Values{1, 2, 3, 4}));
    // On returning 3 the iterator has already moved past the tail, so the 4 appended now comes too
    // late for this walk. The check below shows that it did reach the list.
    EXPECT_EQ(next_value_changing_at(stepped.get(), 3, [&] { push_back(stepped.get(), 4); }),
              (Values{1, 2, 3}));
    EXPECT_EQ(support::values_of(*stepped), (Values{1, 2, 3, 4}));
}

TEST(BothWalksWhileChanging, NextValueLoopMayRemoveTheValueJustRead) {
    const auto list = make_list({1, 2, 3});
    // When 2 is returned the iterator already stands on 3, so unlinking the node of 2 takes
    // nothing from under it.
    const Values walked =
        next_value_changing_at(list.get(), 2, [&] { EXPECT_EQ(remove_at(list.get(), 1), 2); });
    EXPECT_EQ(walked, (Values{1, 2, 3}));
    EXPECT_EQ(support::values_of(*list), (Values{1, 3}));
    ASSERT_TRUE(support::keeps_invariants(list.get()));
}

TEST(BothWalksWhileChanging, RangeForMayRemoveTheValueAfterTheOneJustRead) {
    const auto list = make_list({1, 2, 3});
    // The walk is still on 1 and follows its link after the removal, so it goes straight to 3.
    // This is the opposite of the next_value loop, which would already stand on the removed node.
    const Values walked =
        walk_changing_at(list.get(), 1, [&] { EXPECT_EQ(remove_at(list.get(), 1), 2); });
    EXPECT_EQ(walked, (Values{1, 3}));
    ASSERT_TRUE(support::keeps_invariants(list.get()));
}

TEST(ValuesWhileChanging, BeginOfAViewMadeBeforeTheFirstAppendSeesTheNewHead) {
    const support::OwnedList list{create_list()};
    // Made while the list has no head. begin() reads the head when called, so the later append is
    // seen.
    const auto view = values(list.get());
    push_back(list.get(), 5);
    EXPECT_EQ(Values(view.begin(), view.end()), (Values{5}));
}

}  // namespace
}  // namespace lista
