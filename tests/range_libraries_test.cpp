// SPDX-License-Identifier: MIT
// values() under range-v3 and Boost.Range, the two range libraries that
// take a std::forward_list and so should take a list.

#include <gtest/gtest.h>

#include <boost/range/adaptor/filtered.hpp>
#include <boost/range/adaptor/transformed.hpp>
#include <boost/range/algorithm/copy.hpp>
#include <boost/range/algorithm/count.hpp>
#include <boost/range/algorithm/fill.hpp>
#include <boost/range/algorithm/find.hpp>
#include <boost/range/algorithm/max_element.hpp>
#include <boost/range/algorithm/replace.hpp>
#include <boost/range/distance.hpp>
#include <boost/range/iterator.hpp>
#include <boost/range/numeric.hpp>
#include <cstdint>
#include <functional>
#include <iterator>
#include <ostream>
#include <range/v3/algorithm/count.hpp>
#include <range/v3/algorithm/fill.hpp>
#include <range/v3/numeric/accumulate.hpp>
#include <range/v3/range/conversion.hpp>
#include <range/v3/view/drop.hpp>
#include <range/v3/view/filter.hpp>
#include <range/v3/view/take.hpp>
#include <range/v3/view/transform.hpp>
#include <type_traits>
#include <vector>

#include <lista/list/list.hpp>
#include <lista/list/range_v3.hpp>
#include <lista/list/values.hpp>

#include "case_names.hpp"
#include "list_assertions.hpp"
#include "support/lists.hpp"

namespace lista {
namespace {

using support::make_list;
using Values = std::vector<std::int32_t>;
using Writable = ValueView<std::int32_t>;
using ReadOnly = ValueView<const std::int32_t>;

// A range that counts as a view is copied or moved into an adaptor instead of being referred to,
// so a pipeline may start from a temporary.
static_assert(ranges::view_<Writable> && ranges::view_<ReadOnly>);
static_assert(ranges::forward_range<Writable> && ranges::forward_range<ReadOnly>);
// Boost algorithms work on a begin and end of one type, which is what common_range asks for.
// borrowed_range says that iterators stay usable after the view object they came from is gone.
static_assert(ranges::common_range<Writable> && ranges::borrowed_range<ReadOnly>);
static_assert(ranges::viewable_range<Writable> && ranges::viewable_range<ReadOnly>);
// The template argument alone decides whether a value can be written: ValueView<std::int32_t>
// gives a plain reference, ValueView<const std::int32_t> a const one.
static_assert(std::is_same_v<ranges::range_reference_t<Writable>, std::int32_t&>);
static_assert(std::is_same_v<ranges::range_reference_t<ReadOnly>, const std::int32_t&>);
static_assert(std::is_same_v<boost::range_iterator<Writable>::type, ValueIterator<std::int32_t>>);
// Boost looks up the iterator of a const range separately. It must be the writable one here too,
// or boost::fill on a const view would not compile.
static_assert(
    std::is_same_v<boost::range_iterator<const Writable>::type, ValueIterator<std::int32_t>>);
static_assert(
    std::is_same_v<boost::range_iterator<const ReadOnly>::type, ValueIterator<const std::int32_t>>);

// Compared with 0 and not with 1, since the remainder of a negative odd number is -1, as for -7.
// NO_VALUE is even, so a filter on this predicate drops it.
bool is_odd(std::int32_t value) {
    return value % 2 != 0;
}

// Twice the value, in 64 bits so that no stored value overflows.
std::int64_t doubled(std::int32_t value) {
    // The value is widened before the multiplication. Doubling first would leave the 32-bit range
    // for NO_VALUE: -2000000000 becomes -4000000000.
    return std::int64_t{value} * 2;
}

// A pipeline over a read-only list, the same list given to range-v3 and to
// Boost.Range, and the values both must give. Every list holds NO_VALUE
// somewhere: it is a value like any other to both libraries.
struct Pipeline {
    const char* name;
    Values stored;
    // Both functions take the view by value and return 64-bit values, so that cases with doubled
    // values and cases with plain ones share one type.
    std::function<std::vector<std::int64_t>(ReadOnly)> range_v3;
    std::function<std::vector<std::int64_t>(ReadOnly)> boost_range;
    std::vector<std::int64_t> expected;
};

// GoogleTest prints a parameter with this operator; without it a failure would show the raw bytes
// of the struct.
std::ostream& operator<<(std::ostream& out, const Pipeline& pipeline) {
    return out << pipeline.name;
}

// The const reference also binds to a temporary adaptor, which then lives until the copy is done.
// The back inserter lets the result grow, as a filtered range does not know its length beforehand.
template <typename Range>
std::vector<std::int64_t> copied(const Range& range) {
    std::vector<std::int64_t> out;
    boost::copy(range, std::back_inserter(out));
    return out;
}

class RangeLibraryPipeline : public ::testing::TestWithParam<Pipeline> {};

TEST_P(RangeLibraryPipeline, BothLibrariesGiveTheValuesOfTheModel) {
    // The views own nothing, so this handle has to stay in scope for as long as they are read.
    const auto list = make_list(GetParam().stored);
    const List* read_only = list.get();
    EXPECT_EQ(GetParam().range_v3(values(read_only)), GetParam().expected);
    EXPECT_EQ(GetParam().boost_range(values(read_only)), GetParam().expected);
    // Checked after both pipelines have run, to show that neither changed the stored values.
    EXPECT_EQ(support::values_of(*list), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RangeLibraryPipeline,
    ::testing::Values(
        Pipeline{"filter then transform",
                 {1, 2, NO_VALUE, 3, 4, 5},
                 [](ReadOnly view) {
                     // The filter passes 1, 3 and 5, which become 2, 6 and 10. The order matters:
                     // doubled values are all even, so filtering after the transform would leave
                     // nothing.
                     return view | ranges::views::filter(is_odd) |
                            ranges::views::transform(doubled) |
                            ranges::to<std::vector<std::int64_t>>();
                 },
                 [](ReadOnly view) {
                     return copied(view | boost::adaptors::filtered(is_odd) |
                                   boost::adaptors::transformed(doubled));
                 },
                 {2, 6, 10}},
        Pipeline{"transform keeps the stored marker",
                 {NO_VALUE, 0, -7},
                 [](ReadOnly view) {
                     // No filter here, so the marker must come through as -4000000000, with the
                     // values after it still read: 0 stays 0 and -7 becomes -14.
                     return view | ranges::views::transform(doubled) |
                            ranges::to<std::vector<std::int64_t>>();
                 },
                 [](ReadOnly view) { return copied(view | boost::adaptors::transformed(doubled)); },
                 {std::int64_t{NO_VALUE} * 2, 0, -14}},
        Pipeline{"drop then take",
                 {10, 11, NO_VALUE, 13, 14},
                 [](ReadOnly view) {
                     // Dropping one value leaves 11, NO_VALUE, 13 and 14, and take then stops
                     // before 14.
                     return view | ranges::views::drop(1) | ranges::views::take(3) |
                            ranges::to<std::vector<std::int64_t>>();
                 },
                 [](ReadOnly view) {
                     // The same slice as an iterator pair: positions 1 up to, but not including,
                     // 4. Unlike take, std::next does not stop at the end, so the list must hold
                     // at least four values.
                     return std::vector<std::int64_t>(std::next(view.begin(), 1),
                                                      std::next(view.begin(), 4));
                 },
                 {11, NO_VALUE, 13}},
        Pipeline{"take more than there are",
                 {1, NO_VALUE},
                 [](ReadOnly view) {
                     // take(5) ends with the list when only two values are stored, so the result
                     // equals a copy of the whole view.
                     return view | ranges::views::take(5) | ranges::to<std::vector<std::int64_t>>();
                 },
                 [](ReadOnly view) { return copied(view); },
                 {1, NO_VALUE}},
        Pipeline{"drop every value",
                 {1, NO_VALUE, 3},
                 [](ReadOnly view) {
                     // Dropping exactly as many values as are stored must give an empty range, not
                     // a step past the end.
                     return view | ranges::views::drop(3) | ranges::to<std::vector<std::int64_t>>();
                 },
                 [](ReadOnly view) {
                     // Reaches the same empty result another way: every value is visited and
                     // rejected.
                     return copied(view |
                                   boost::adaptors::filtered([](std::int32_t) { return false; }));
                 },
                 {}}),
    support::CaseName{});

// A temporary view pipes into every adaptor, as a std::forward_list held in
// a variable does; that needs <lista/list/range_v3.hpp>.
TEST(RangeV3, TemporaryViewsOfMutableAndConstListsPipe) {
    const auto list = make_list({5, 6, 7, 8});
    const List* read_only = list.get();
    EXPECT_EQ(values(list.get()) | ranges::views::drop(2) | ranges::to<std::vector>(),
              (Values{7, 8}));
    EXPECT_EQ(values(read_only) | ranges::views::take(2) | ranges::to<std::vector>(),
              (Values{5, 6}));
    // 5 + 6 + 7 + 8 is 26; the type of the initial value sets the type of the sum.
    EXPECT_EQ(ranges::accumulate(values(read_only), std::int64_t{0}), 26);
    // Only 5 and 7 pass the filter, hence 12.
    EXPECT_EQ(ranges::accumulate(values(list.get()) | ranges::views::filter(is_odd), 0), 12);
}

// The initial value is -3 and not 0, so that a sum which ignored it would be noticed.
TEST(RangeV3, AccumulateOfAnEmptyListIsTheInitialValue) {
    const support::OwnedList list{create_list()};
    const List* read_only = list.get();
    EXPECT_EQ(ranges::accumulate(values(read_only), std::int64_t{-3}), -3);
    EXPECT_TRUE((values(read_only) | ranges::to<std::vector>()).empty());
}

TEST(RangeV3, WritesThroughAFilteredViewOfAMutableList) {
    const auto list = make_list({1, 2, 3, NO_VALUE});
    // Taken before the writes, so that the later comparison shows whether values were changed in
    // place or nodes replaced.
    const auto nodes = support::nodes_of(*list);
    for (std::int32_t& value : values(list.get()) | ranges::views::filter(is_odd)) {
        // cppcheck-suppress useStlAlgorithm ; the loop through the filtered view is what is tested
        value = 0;
    }
    // 1 and 3 were odd and are now 0; 2 and the marker are even and were passed over.
    EXPECT_EQ(support::values_of(*list), (Values{0, 2, 0, NO_VALUE}));
    // The fill reaches only the first two nodes, through the view and into the list; the third
    // keeps the 0 from the loop.
    ranges::fill(values(list.get()) | ranges::views::take(2), 9);
    EXPECT_EQ(support::values_of(*list), (Values{9, 9, 0, NO_VALUE}));
    EXPECT_EQ(support::nodes_of(*list), nodes);
    ASSERT_TRUE(support::keeps_invariants(list.get()));
}

TEST(BoostRange, AlgorithmsReadMutableAndConstLists) {
    const auto list = make_list({4, NO_VALUE, 7, 4, 9});
    const List* read_only = list.get();
    const Writable writable = values(list.get());
    EXPECT_EQ(boost::count(writable, 4), 2);
    EXPECT_EQ(boost::count(values(read_only), NO_VALUE), 1);
    EXPECT_EQ(boost::distance(values(read_only)), 5);
    // Dereferencing the result is allowed only because the list is not empty; for an empty range
    // max_element returns the end.
    EXPECT_EQ(*boost::max_element(values(read_only)), 9);
    // The other values add up to 24. The 64-bit initial value keeps the whole sum in 64 bits.
    EXPECT_EQ(boost::accumulate(values(read_only), std::int64_t{0}), std::int64_t{NO_VALUE} + 24);
    const auto seven = boost::find(writable, 7);
    // An assertion that stops the test, since the next check reads the node of the iterator and
    // needs one that is not at the end.
    ASSERT_NE(seven, writable.end());
    // 7 is the third value, so the iterator must stand on the list's own third node, two links
    // after head.
    EXPECT_EQ(seven.node, list->head->next->next);
    // 5 is not stored, so the search gives the end, which must equal the end of a second view made
    // from the same list.
    EXPECT_EQ(boost::find(values(read_only), 5), values(read_only).end());
}

TEST(BoostRange, AlgorithmsWriteThroughAMutableList) {
    const auto list = make_list({3, 1, 2, 1});
    const auto nodes = support::nodes_of(*list);
    Writable view = values(list.get());
    // Both 1s are replaced, the one in the last node included.
    boost::replace(view, 1, NO_VALUE);
    EXPECT_EQ(support::values_of(*list), (Values{3, NO_VALUE, 2, NO_VALUE}));
    // A view held const still writes: its constness does not reach the values.
    const Writable held = view;
    boost::fill(held, 0);
    EXPECT_EQ(support::values_of(*list), (Values{0, 0, 0, 0}));
    EXPECT_EQ(support::nodes_of(*list), nodes);
    ASSERT_TRUE(support::keeps_invariants(list.get()));
}

}  // namespace
}  // namespace lista
