// SPDX-License-Identifier: MIT
#include "lista/driver/report.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <lista/list/list.hpp>

#include "case_names.hpp"
#include "support/lists.hpp"
#include "support/recording_buffer.hpp"
#include "support/report.hpp"

namespace lista {
namespace {

using support::kFailedVerdict;
using support::make_list;
using support::report_line;
using support::with_failed_verdict;
using Values = std::vector<std::int32_t>;

// The sound report's line for an empty list, and its iterator line.
constexpr std::size_t kEmptyListLine = 2;
// Counted from 1, as report_line counts.
constexpr std::size_t kIteratorLine = 17;

// Puts back the line end that report_lines strips, so that an expected line can be compared with
// the written text.
std::string ended(std::string_view line) {
    return std::string{line} + '\n';
}

// Built from the sound report's own line, so only the verdict differs between the passing and the
// failing text.
std::string iterator_failed() {
    return ended(with_failed_verdict(report_line(kIteratorLine)));
}

// A stream whose text and flushes the test can inspect.
struct Capture {
    // Declared before out, which points to it: members are built in this order and destroyed in
    // reverse, so the stream never outlives its buffer.
    support::RecordingBuffer buffer;
    std::ostream out{&buffer};
};

struct ListPrintCase {
    const char* name;
    Values contents;
    std::string expected;
};

std::ostream& operator<<(std::ostream& out, const ListPrintCase& c) {
    return out << c.name;
}

class PrintList : public ::testing::TestWithParam<ListPrintCase> {};

// Compares the text, then where the flushes fell: each line end needs a flush right after it, so
// output that is flushed once at the end would fail. The last check shows that printing leaves the
// values alone.
TEST_P(PrintList, WritesOneValuePerFlushedLineOrSaysTheListIsEmpty) {
    const auto list = make_list(GetParam().contents);
    Capture capture;
    print_list(list.get(), capture.out);
    EXPECT_EQ(capture.buffer.text(), GetParam().expected);
    EXPECT_TRUE(capture.buffer.lines_end_with_flush());
    EXPECT_EQ(support::values_of(*list), GetParam().contents);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, PrintList,
    ::testing::Values(ListPrintCase{"empty", {}, ended(report_line(kEmptyListLine))},
                      ListPrintCase{"one value", {0}, "0\n"},
                      ListPrintCase{"five values", {0, 1, 2, 3, 4}, "0\n1\n2\n3\n4\n"},
                      ListPrintCase{"negative, marker and largest",
                                    {-7, NO_VALUE, 2147483647},
                                    "-7\n-2000000000\n2147483647\n"}),
    support::CaseName{});

// Whether check_list and check_iterator find a difference. They differ only
// where a stored marker ends the iterator's walk early.
struct CheckCase {
    const char* name;
    Values contents;
    Values tab;
    // Both flags hold the expected return value, where true means that a difference was found.
    bool list_differs;
    bool walk_differs;
};

std::ostream& operator<<(std::ostream& out, const CheckCase& c) {
    return out << c.name;
}

// Both suites run these rows. Only "stored marker" has two different flags: the list does hold
// NO_VALUE and 2, but the walk takes its first value for the end and never yields the 2.
const std::vector<CheckCase> kCheckCases{
    {"equal", {0, 1, 3, 4}, {0, 1, 3, 4}, false, false},
    {"both empty", {}, {}, false, false},
    {"stored marker", {NO_VALUE, 2}, {NO_VALUE, 2}, false, true},
    {"first differs", {9, 1, 3, 4}, {0, 1, 3, 4}, true, true},
    {"second differs", {0, 9, 3, 4}, {0, 1, 3, 4}, true, true},
    {"last differs", {0, 1, 3, 9}, {0, 1, 3, 4}, true, true},
    {"list shorter", {0, 1, 3}, {0, 1, 3, 4}, true, true},
    {"list empty", {}, {0}, true, true},
    {"list longer", {0, 1, 3, 4, 5}, {0, 1, 3, 4}, true, true},
    {"tab empty", {0}, {}, true, true},
    {"same values reordered", {1, 0}, {0, 1}, true, true},
};

class CheckList : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckList, PassesOnlyWhenTheListHoldsExactlyTab) {
    const CheckCase& c = GetParam();
    const auto list = make_list(c.contents);
    Capture capture;
    EXPECT_EQ(check_list(list.get(), c.tab, capture.out), c.list_differs);
    // The passing verdict of check_list has a space on both sides of OK, and the line end comes
    // after the second one.
    EXPECT_EQ(capture.buffer.text(), c.list_differs ? ended(kFailedVerdict) : " OK \n");
    EXPECT_TRUE(capture.buffer.lines_end_with_flush());
    EXPECT_EQ(support::values_of(*list), c.contents);
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckList, ::testing::ValuesIn(kCheckCases), support::CaseName{});

// The second tab is empty on purpose: an empty list matches it, as the "both empty" row shows, but
// a null list must not.
TEST(CheckList, NullListDiffersFromEveryTab) {
    const std::array<std::int32_t, 2> tab{0, 1};
    for (const std::span<const std::int32_t> expected :
         {std::span<const std::int32_t>{tab}, std::span<const std::int32_t>{}}) {
        // A new capture for each round, so that the text of the first does not show up in the
        // second.
        Capture capture;
        EXPECT_TRUE(check_list(nullptr, expected, capture.out));
        EXPECT_EQ(capture.buffer.text(), ended(kFailedVerdict));
    }
}

// tab views only the first four of these values; a check that read past its
// end would find the fifth there and wrongly pass the longer list.
TEST(CheckList, NeverReadsPastTheEndOfTab) {
    const std::array<std::int32_t, 5> storage{0, 1, 3, 4, 5};
    const auto list = make_list(storage);
    Capture capture;
    // The list holds all five stored values and the span shows four of them, so the right answer
    // is a difference in length.
    EXPECT_TRUE(check_list(list.get(), std::span{storage}.first(4), capture.out));
    EXPECT_EQ(capture.buffer.text(), ended(kFailedVerdict));
}

class CheckIterator : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckIterator, PassesOnlyWhenTheWalkYieldsExactlyTab) {
    const CheckCase& c = GetParam();
    const auto list = make_list(c.contents);
    Capture capture;
    EXPECT_EQ(check_iterator(list.get(), c.tab, capture.out), c.walk_differs);
    // On success the text must be the report's line unchanged; on failure, the same line with its
    // verdict turned.
    EXPECT_EQ(capture.buffer.text(),
              c.walk_differs ? iterator_failed() : ended(report_line(kIteratorLine)));
    EXPECT_TRUE(capture.buffer.lines_end_with_flush());
    EXPECT_EQ(support::values_of(*list), c.contents);
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckIterator, ::testing::ValuesIn(kCheckCases),
                         support::CaseName{});

// The walk yields a fifth value, 5, which also lies in storage just behind the span; the check
// must report it as one too many and not compare it.
TEST(CheckIterator, NeverReadsPastTheEndOfTab) {
    const std::array<std::int32_t, 5> storage{0, 1, 3, 4, 5};
    const auto list = make_list(storage);
    Capture capture;
    EXPECT_TRUE(check_iterator(list.get(), std::span{storage}.first(4), capture.out));
    EXPECT_EQ(capture.buffer.text(), iterator_failed());
}

// The second node links to itself, so a walk that went on reading after the
// first difference would never end.
TEST(CheckIterator, StopsReadingAtTheFirstDifference) {
    // Linked by hand from local nodes, as push_back cannot make a cycle. Nothing here is
    // allocated, so the chain must not be given to destroy_list.
    Node looping{7, nullptr};
    looping.next = &looping;
    Node first{0, &looping};
    List chain{&first, &looping, 2};
    // 0 matches the first node; the second holds 7 where 1 is expected, so the walk has to end
    // there.
    const std::array<std::int32_t, 3> tab{0, 1, 2};
    Capture capture;
    EXPECT_TRUE(check_iterator(&chain, tab, capture.out));
    EXPECT_EQ(capture.buffer.text(), iterator_failed());
}

}  // namespace
}  // namespace lista
