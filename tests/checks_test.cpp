// SPDX-License-Identifier: MIT
// What a breached precondition does in a checked build: exactly one line on
// standard error, naming the operation and the condition, and then abort.
// These death tests run where checks are on (LISTA_CHECKS_ON of
// <lista/list/checks.hpp>) and are skipped elsewhere.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include <lista/list/checks.hpp>
#include <lista/list/iterator.hpp>
#include <lista/list/list.hpp>
#include <lista/list/values.hpp>

#include "case_names.hpp"

namespace lista {
namespace {

// The whole of what the dying process writes to standard error.
::testing::Matcher<const std::string&> one_line(const std::string& line) {
    return ::testing::Matcher<const std::string&>{line + "\n"};
}

struct BreachCase {
    const char* name;
    void (*breach)();
    const char* line;
};

std::ostream& operator<<(std::ostream& out, const BreachCase& c) {
    return out << c.name;
}

class PreconditionDeathTest : public ::testing::TestWithParam<BreachCase> {};

TEST_P(PreconditionDeathTest, WritesOneLineNamingTheOperationAndTheConditionThenAborts) {
    if constexpr (LISTA_CHECKS_ON == 0) {
        GTEST_SKIP() << "checks are off in this build";
    }
    const BreachCase& c = GetParam();
    EXPECT_DEATH(c.breach(), one_line(c.line));
}

// An empty list whose end() is dereferenced or stepped past.
ValueIterator<std::int32_t> end_of_empty() {
    static List empty{nullptr, nullptr, 0};
    return values(&empty).end();
}

INSTANTIATE_TEST_SUITE_P(
    Breaches, PreconditionDeathTest,
    ::testing::Values(
        BreachCase{"push_back of a null list", [] { push_back(nullptr, 1); },
                   "lista::push_back: precondition failed: list != nullptr"},
        BreachCase{"get of a null list", [] { static_cast<void>(get(nullptr, 0)); },
                   "lista::get: precondition failed: list != nullptr"},
        BreachCase{"remove_at of a null list", [] { remove_at(nullptr, 0); },
                   "lista::remove_at: precondition failed: list != nullptr"},
        BreachCase{"node_after of a null list", [] { static_cast<void>(node_after(nullptr, 0)); },
                   "lista::node_after: precondition failed: list != nullptr"},
        BreachCase{"make_iterator of a null list",
                   [] { static_cast<void>(make_iterator(nullptr)); },
                   "lista::make_iterator: precondition failed: list != nullptr"},
        BreachCase{"values of a null list",
                   [] { static_cast<void>(values(static_cast<List*>(nullptr))); },
                   "lista::values: precondition failed: list != nullptr"},
        BreachCase{"values of a null const list",
                   [] { static_cast<void>(values(static_cast<const List*>(nullptr))); },
                   "lista::values: precondition failed: list != nullptr"},
        BreachCase{"get_size of a negative size",
                   [] {
                       const List broken{nullptr, nullptr, -1};
                       static_cast<void>(get_size(&broken));
                   },
                   "lista::get_size: precondition failed: list == nullptr || list->size >= 0"},
        BreachCase{"dereference of end", [] { static_cast<void>(*end_of_empty()); },
                   "lista::ValueIterator::operator*: precondition failed: node != nullptr"},
        BreachCase{"member access through end",
                   [] { static_cast<void>(end_of_empty().operator->()); },
                   "lista::ValueIterator::operator->: precondition failed: node != nullptr"},
        BreachCase{"increment of end",
                   [] {
                       auto end = end_of_empty();
                       ++end;
                   },
                   "lista::ValueIterator::operator++: precondition failed: node != nullptr"},
        BreachCase{"post-increment of end",
                   [] {
                       auto end = end_of_empty();
                       end++;
                   },
                   "lista::ValueIterator::operator++(int): precondition failed: node != nullptr"},
        BreachCase{"dereference of a read-only end",
                   [] {
                       const ValueIterator<const std::int32_t> end = end_of_empty();
                       static_cast<void>(*end);
                   },
                   "lista::ValueIterator::operator*: precondition failed: node != nullptr"},
        BreachCase{"front of an empty list",
                   [] {
                       List empty{nullptr, nullptr, 0};
                       static_cast<void>(values(&empty).front());
                   },
                   "lista::ValueView::front: precondition failed: !empty()"},
        BreachCase{"front of a read-only view of no list",
                   [] { static_cast<void>(ValueView<const std::int32_t>{}.front()); },
                   "lista::ValueView::front: precondition failed: !empty()"}),
    support::CaseName{});

// A record broken by its caller in one of the ways that cost O(1) to see,
// over a real one-node chain.
struct RecordCase {
    const char* name;
    bool has_head;
    bool has_tail;
    std::int32_t size;
    const char* condition;
};

std::ostream& operator<<(std::ostream& out, const RecordCase& c) {
    return out << c.name;
}

class BrokenRecordDeathTest : public ::testing::TestWithParam<RecordCase> {};

// Every operation that reads the record checks it before using it.
TEST_P(BrokenRecordDeathTest, EveryOperationThatReadsTheRecordAbortsNamingTheCondition) {
    if constexpr (LISTA_CHECKS_ON == 0) {
        GTEST_SKIP() << "checks are off in this build";
    }
    const RecordCase& c = GetParam();
    Node node{1, nullptr};
    List record{c.has_head ? &node : nullptr, c.has_tail ? &node : nullptr, c.size};
    const std::string condition = std::string{": precondition failed: "} + c.condition;
    EXPECT_DEATH(push_back(&record, 2), one_line("lista::push_back" + condition));
    EXPECT_DEATH(static_cast<void>(get(&record, 0)), one_line("lista::get" + condition));
    EXPECT_DEATH(remove_at(&record, 0), one_line("lista::remove_at" + condition));
    EXPECT_DEATH(static_cast<void>(node_after(&record, 1)),
                 one_line("lista::node_after" + condition));
    EXPECT_DEATH(static_cast<void>(make_iterator(&record)),
                 one_line("lista::make_iterator" + condition));
    EXPECT_DEATH(destroy_list(&record), one_line("lista::destroy_list" + condition));
}

INSTANTIATE_TEST_SUITE_P(
    Records, BrokenRecordDeathTest,
    ::testing::Values(RecordCase{"negative size", false, false, -1, "list->size >= 0"},
                      RecordCase{"head without tail", true, false, 1,
                                 "(list->head == nullptr) == (list->tail == nullptr)"},
                      RecordCase{"tail without head", false, true, 1,
                                 "(list->head == nullptr) == (list->tail == nullptr)"},
                      RecordCase{"count without nodes", false, false, 1,
                                 "(list->head == nullptr) == (list->size == 0)"},
                      RecordCase{"nodes counted as none", true, true, 0,
                                 "(list->head == nullptr) == (list->size == 0)"}),
    support::CaseName{});

// Without exceptions, the append that would overflow the count cannot
// throw std::length_error: it writes the error's text as one line and aborts.
// With exceptions, lista_alloc_failure_tests checks the throw.
TEST(PushBackAtTheLargestCountDeathTest, WithoutExceptionsWritesOneLineAndAborts) {
    if constexpr (LISTA_EXCEPTIONS_ON == 1) {
        GTEST_SKIP() << "push_back throws std::length_error in a build with exceptions";
    }
    Node only{1, nullptr};
    List full{&only, &only, std::numeric_limits<std::int32_t>::max()};
    EXPECT_DEATH(push_back(&full, 2),
                 one_line("lista::push_back: the list holds the largest count"));
}

}  // namespace
}  // namespace lista
