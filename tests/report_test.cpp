// SPDX-License-Identifier: MIT
#include "lista/driver/report.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <lista/list/list.hpp>

#include "case_names.hpp"
#include "support/lists.hpp"
#include "support/recording_buffer.hpp"

namespace lista {
namespace {

using support::make_list;
using Values = std::vector<std::int32_t>;

// A stream whose text and flushes the test can inspect.
struct Capture {
    support::RecordingBuffer buffer;
    std::ostream out{&buffer};
};

struct PrintCase {
    Values contents;
    std::string expected;
};

std::ostream& operator<<(std::ostream& out, const PrintCase& c) {
    return out << "{list of " << c.contents.size() << "}";
}

class PrintList : public ::testing::TestWithParam<PrintCase> {};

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
    ::testing::Values(PrintCase{{}, "Lista jest pusta\n"}, PrintCase{{0}, "0\n"},
                      PrintCase{{0, 1, 2, 3, 4}, "0\n1\n2\n3\n4\n"},
                      PrintCase{{-7, NO_VALUE, 2147483647}, "-7\n-2000000000\n2147483647\n"}));

struct CheckCase {
    const char* name;
    Values contents;
    Values tab;
    bool differs;
};

std::ostream& operator<<(std::ostream& out, const CheckCase& c) {
    return out << c.name;
}

const std::vector<CheckCase> kCheckCases{
    {"equal", {0, 1, 3, 4}, {0, 1, 3, 4}, false},
    {"both empty", {}, {}, false},
    {"stored marker", {NO_VALUE, 2}, {NO_VALUE, 2}, false},
    {"first differs", {9, 1, 3, 4}, {0, 1, 3, 4}, true},
    {"second differs", {0, 9, 3, 4}, {0, 1, 3, 4}, true},
    {"last differs", {0, 1, 3, 9}, {0, 1, 3, 4}, true},
    {"list shorter", {0, 1, 3}, {0, 1, 3, 4}, true},
    {"list empty", {}, {0}, true},
    {"list longer", {0, 1, 3, 4, 5}, {0, 1, 3, 4}, true},
    {"tab empty", {0}, {}, true},
    {"same values reordered", {1, 0}, {0, 1}, true},
};

class CheckList : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckList, PassesOnlyWhenTheListHoldsExactlyTab) {
    const CheckCase& c = GetParam();
    const auto list = make_list(c.contents);
    Capture capture;
    EXPECT_EQ(check_list(list.get(), c.tab, capture.out), c.differs);
    EXPECT_EQ(capture.buffer.text(), c.differs ? "!!! BLAD !!!\n" : " OK \n");
    EXPECT_TRUE(capture.buffer.lines_end_with_flush());
    EXPECT_EQ(support::values_of(*list), c.contents);
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckList, ::testing::ValuesIn(kCheckCases), support::CaseName{});

TEST(CheckList, NullListDiffersFromEveryTab) {
    const std::array<std::int32_t, 2> tab{0, 1};
    for (const std::span<const std::int32_t> expected :
         {std::span<const std::int32_t>{tab}, std::span<const std::int32_t>{}}) {
        Capture capture;
        EXPECT_TRUE(check_list(nullptr, expected, capture.out));
        EXPECT_EQ(capture.buffer.text(), "!!! BLAD !!!\n");
    }
}

// tab views only the first four of these values; a check that read past its
// end would find the fifth there and wrongly pass the longer list.
TEST(CheckList, NeverReadsPastTheEndOfTab) {
    const std::array<std::int32_t, 5> storage{0, 1, 3, 4, 5};
    const auto list = make_list(storage);
    Capture capture;
    EXPECT_TRUE(check_list(list.get(), std::span{storage}.first(4), capture.out));
    EXPECT_EQ(capture.buffer.text(), "!!! BLAD !!!\n");
}

class CheckIterator : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckIterator, PassesOnlyWhenTheWalkYieldsExactlyTab) {
    const CheckCase& c = GetParam();
    const auto list = make_list(c.contents);
    Capture capture;
    EXPECT_EQ(check_iterator(list.get(), c.tab, capture.out), c.differs);
    EXPECT_EQ(capture.buffer.text(),
              c.differs ? "Test iteratora: !!! BLAD !!!\n" : "Test iteratora: OK\n");
    EXPECT_TRUE(capture.buffer.lines_end_with_flush());
    EXPECT_EQ(support::values_of(*list), c.contents);
}

// The marker stored in the list ends the walk early, so the check sees a
// walk shorter than tab.
std::vector<CheckCase> iterator_cases() {
    auto cases = kCheckCases;
    const auto marker = std::find_if(cases.begin(), cases.end(), [](const CheckCase& c) {
        return std::string_view{c.name} == "stored marker";
    });
    if (marker == cases.end()) {
        throw std::logic_error{"the case table has no case named \"stored marker\""};
    }
    marker->differs = true;
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckIterator, ::testing::ValuesIn(iterator_cases()),
                         support::CaseName{});

TEST(CheckIterator, NeverReadsPastTheEndOfTab) {
    const std::array<std::int32_t, 5> storage{0, 1, 3, 4, 5};
    const auto list = make_list(storage);
    Capture capture;
    EXPECT_TRUE(check_iterator(list.get(), std::span{storage}.first(4), capture.out));
    EXPECT_EQ(capture.buffer.text(), "Test iteratora: !!! BLAD !!!\n");
}

// The second node links to itself, so a walk that went on reading after the
// first difference would never end.
TEST(CheckIterator, StopsReadingAtTheFirstDifference) {
    Node looping{7, nullptr};
    looping.next = &looping;
    Node first{0, &looping};
    List chain{&first, &looping, 2};
    const std::array<std::int32_t, 3> tab{0, 1, 2};
    Capture capture;
    EXPECT_TRUE(check_iterator(&chain, tab, capture.out));
    EXPECT_EQ(capture.buffer.text(), "Test iteratora: !!! BLAD !!!\n");
}

}  // namespace
}  // namespace lista
