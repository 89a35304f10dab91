// SPDX-License-Identifier: MIT
// What a breached precondition does in a checked build: exactly one line on
// standard error, naming the operation and the condition, and then abort.
// The compiled operations are taken from the table of operations
// (support/operations.hpp), the header-only ones are listed here.
// These death tests run where checks are on (LISTA_CHECKS_ON of
// <lista/list/checks.hpp>) and are skipped elsewhere.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <lista/list/checks.hpp>
#include <lista/list/list.hpp>
#include <lista/list/values.hpp>

#include "case_names.hpp"
#include "support/operations.hpp"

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

// The breaches of the header-only parts, values() and its iterators; those
// of the compiled operations follow from the table of operations below.

// An empty list whose end() is dereferenced or stepped past.
ValueIterator<std::int32_t> end_of_empty() {
    static List empty{nullptr, nullptr, 0};
    return values(&empty).end();
}

INSTANTIATE_TEST_SUITE_P(
    Breaches, PreconditionDeathTest,
    ::testing::Values(
        BreachCase{"values of a null list",
                   [] { static_cast<void>(values(static_cast<List*>(nullptr))); },
                   "lista::values: precondition failed: list != nullptr"},
        BreachCase{"values of a null const list",
                   [] { static_cast<void>(values(static_cast<const List*>(nullptr))); },
                   "lista::values: precondition failed: list != nullptr"},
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

std::vector<support::Operation> operations_checked(std::initializer_list<support::Checked> kinds) {
    return support::operations_where([kinds](const support::Operation& operation) {
        return std::find(kinds.begin(), kinds.end(), operation.checked) != kinds.end();
    });
}

std::string qualified_name(const support::Operation& operation) {
    return "lista::" + std::string{operation.name};
}

// Arguments of no consequence: each check comes before they are used.
support::FixedArguments some_arguments() {
    return support::FixedArguments{2, 0};
}

struct OperationName {
    std::string operator()(const ::testing::TestParamInfo<support::Operation>& info) const {
        return support::camel_case(info.param.name);
    }
};

class NullListDeathTest : public ::testing::TestWithParam<support::Operation> {};

TEST_P(NullListDeathTest, OperationThatRequiresAListAbortsNamingItself) {
    if constexpr (LISTA_CHECKS_ON == 0) {
        GTEST_SKIP() << "checks are off in this build";
    }
    const support::Operation& operation = GetParam();
    auto arguments = some_arguments();
    EXPECT_DEATH(operation.call(nullptr, arguments),
                 one_line(qualified_name(operation) + ": precondition failed: list != nullptr"));
}

INSTANTIATE_TEST_SUITE_P(
    Operations, NullListDeathTest,
    ::testing::ValuesIn(operations_checked({support::Checked::kListAndRecord})), OperationName{});

// The operations that allow a null list do nothing with it, checks on or off.
class NullListAllowed : public ::testing::TestWithParam<support::Operation> {};

TEST_P(NullListAllowed, OperationReturnsWithoutTouchingIt) {
    auto arguments = some_arguments();
    GetParam().call(nullptr, arguments);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, NullListAllowed,
    ::testing::ValuesIn(operations_checked({support::Checked::kRecordIfNotNull})), OperationName{});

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

using BrokenRecord = std::tuple<RecordCase, support::Operation>;

class BrokenRecordDeathTest : public ::testing::TestWithParam<BrokenRecord> {};

// Every operation that reads the record checks it before using it.
TEST_P(BrokenRecordDeathTest, OperationThatReadsTheRecordAbortsNamingTheCondition) {
    if constexpr (LISTA_CHECKS_ON == 0) {
        GTEST_SKIP() << "checks are off in this build";
    }
    const auto& [c, operation] = GetParam();
    Node node{1, nullptr};
    List record{c.has_head ? &node : nullptr, c.has_tail ? &node : nullptr, c.size};
    auto arguments = some_arguments();
    EXPECT_DEATH(operation.call(&record, arguments),
                 one_line(qualified_name(operation) + ": precondition failed: " + c.condition));
}

INSTANTIATE_TEST_SUITE_P(
    Records, BrokenRecordDeathTest,
    ::testing::Combine(
        ::testing::Values(RecordCase{"negative size", false, false, -1, "list->size >= 0"},
                          RecordCase{"head without tail", true, false, 1,
                                     "(list->head == nullptr) == (list->tail == nullptr)"},
                          RecordCase{"tail without head", false, true, 1,
                                     "(list->head == nullptr) == (list->tail == nullptr)"},
                          RecordCase{"count without nodes", false, false, 1,
                                     "(list->head == nullptr) == (list->size == 0)"},
                          RecordCase{"nodes counted as none", true, true, 0,
                                     "(list->head == nullptr) == (list->size == 0)"}),
        ::testing::ValuesIn(operations_checked({support::Checked::kListAndRecord,
                                                support::Checked::kRecordIfNotNull}))),
    [](const ::testing::TestParamInfo<BrokenRecord>& info) {
        return support::camel_case(std::get<0>(info.param).name) + "_" +
               support::camel_case(std::get<1>(info.param).name);
    });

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
