// SPDX-License-Identifier: MIT
// Allocation failure, injected at every allocation the list makes.
//
// This binary replaces the global operator new with one that counts the
// allocations made while a FaultPlan is active and can be told to fail the
// N-th of them (allocation_log.hpp). Only the code under test runs while a
// plan is active, so the counts are exactly the allocations of that code.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <lista/list/checks.hpp>
#include <lista/list/iterator.hpp>
#include <lista/list/list.hpp>
#include <lista/list/owner.hpp>
#include <lista/list/values.hpp>

#include "allocation_log.hpp"
#include "case_names.hpp"
#include "list_assertions.hpp"
#include "lista/driver/report.hpp"
#include "support/lists.hpp"
#include "support/operations.hpp"
#include "support/recording_buffer.hpp"
#include "support/report.hpp"

namespace lista {
namespace {

using support::allocation_log;
using support::AllocationLog;
using support::keeps_invariants;
using support::make_list;
using support::nodes_of;
using support::values_of;

constexpr std::size_t kNeverFail = 0;

// Counts the allocations made while it lives; fails the fail_at-th of them.
class FaultPlan {
public:
    explicit FaultPlan(std::size_t fail_at) {
        allocation_log = AllocationLog{};
        allocation_log.fail_at = fail_at;
        allocation_log.active = true;
    }
    FaultPlan(const FaultPlan&) = delete;
    FaultPlan& operator=(const FaultPlan&) = delete;
    ~FaultPlan() { allocation_log.active = false; }

    [[nodiscard]] static std::size_t made() { return allocation_log.made; }
    [[nodiscard]] static std::size_t live() { return allocation_log.made - allocation_log.freed; }
    // The block of the first allocation that succeeded, or null.
    [[nodiscard]] static void* first_block() { return allocation_log.first; }
};

// What a test can tell about a list from the outside: its record and nodes.
struct Snapshot {
    Node* head;
    Node* tail;
    std::int32_t size;
    std::vector<const Node*> nodes;
    std::vector<std::int32_t> values;

    explicit Snapshot(const List& list)
        : head{list.head},
          tail{list.tail},
          size{list.size},
          nodes{nodes_of(list)},
          values{values_of(list)} {}

    bool operator==(const Snapshot&) const = default;
};

// Lists of each length an operation treats apart: none, one node, two, more.
const std::vector<std::vector<std::int32_t>> kListsOfEachLength{{}, {1}, {1, 2}, {1, 2, 3}};

// The arguments of the table's calls: a value the lists hold, an index in
// range.
support::FixedArguments some_arguments() {
    return support::FixedArguments{2, 0};
}

// One operation of the table on one of those lists, and its test's name.
using Call = std::tuple<support::Operation, std::vector<std::int32_t>>;

std::string call_name(const ::testing::TestParamInfo<Call>& info) {
    return support::camel_case(std::get<0>(info.param).name) + "_ListOf" +
           std::to_string(std::get<1>(info.param).size());
}

// The tests down to OwnedList watch an exception leave an operation; a build
// without exceptions has none to watch.
#if LISTA_EXCEPTIONS_ON

TEST(CreateListFailure, ThrowsBadAllocAndLeaksNothing) {
    const FaultPlan plan{1};
    EXPECT_THROW(static_cast<void>(create_list()), std::bad_alloc);
    EXPECT_EQ(FaultPlan::made(), 0U);
}

TEST(CreateNodeFailure, ThrowsBadAllocAndLeaksNothing) {
    const FaultPlan plan{1};
    EXPECT_THROW(static_cast<void>(create_node(5)), std::bad_alloc);
    EXPECT_EQ(FaultPlan::made(), 0U);
}

// Each operation of the table that allocates, its first allocation failed,
// on lists of each length.
class OperationFailure : public ::testing::TestWithParam<Call> {};

TEST_P(OperationFailure, ThrowsBadAllocAndLeavesTheListUnalteredAndUsable) {
    const auto& [operation, stored] = GetParam();
    auto list = make_list(stored);
    const Snapshot before{*list};
    auto arguments = some_arguments();
    {
        const FaultPlan plan{1};
        EXPECT_THROW(operation.call(list.get(), arguments), std::bad_alloc);
        EXPECT_EQ(FaultPlan::made(), 0U);
    }
    ASSERT_TRUE(keeps_invariants(list.get()));
    EXPECT_EQ(Snapshot{*list}, before);

    // Afterwards the operation does to the list what it does to a list that
    // saw no failure.
    auto untouched = make_list(stored);
    if (operation.change == support::Change::kFrees) {
        operation.call(list.release(), arguments);
        operation.call(untouched.release(), arguments);
        return;
    }
    operation.call(list.get(), arguments);
    operation.call(untouched.get(), arguments);
    ASSERT_TRUE(keeps_invariants(list.get()));
    EXPECT_EQ(values_of(*list), values_of(*untouched));
}

INSTANTIATE_TEST_SUITE_P(Operations, OperationFailure,
                         ::testing::Combine(::testing::ValuesIn(support::operations_where(
                                                [](const support::Operation& operation) {
                                                    return operation.allocates;
                                                })),
                                            ::testing::ValuesIn(kListsOfEachLength)),
                         call_name);

// A real one-node list whose count claims the largest int32: one more would
// overflow it, so push_back must refuse before it allocates a node.
TEST(PushBackAtTheLargestCount, ThrowsLengthErrorBeforeAllocatingAndLeavesTheListUnaltered) {
    const auto list = make_list({1});
    list->size = std::numeric_limits<std::int32_t>::max();
    const Snapshot before{*list};
    {
        const FaultPlan plan{kNeverFail};
        EXPECT_THROW(push_back(list.get(), 2), std::length_error);
        // The exception may allocate its message; no node is made or kept.
        EXPECT_EQ(FaultPlan::live(), 0U);
    }
    EXPECT_EQ(Snapshot{*list}, before);

    list->size = 1;
    push_back(list.get(), 2);
    ASSERT_TRUE(keeps_invariants(list.get()));
    EXPECT_EQ(values_of(*list), (std::vector<std::int32_t>{1, 2}));
}

// An owned list of count values, made and filled: left by a throw out of
// push_back or make_list, or by the return.
void fill_an_owned_list(std::int32_t count) {
    const OwnedList list = lista::make_list();
    for (std::int32_t value = 0; value < count; ++value) {
        push_back(list.get(), value);
    }
}

// The fill of five values, each of its allocations failed in turn (the
// record, then a node per value): the owner frees all that was made.
TEST(OwnedListFailure, AThrowOutOfTheFillFreesEveryAllocationMadeBeforeIt) {
    constexpr std::int32_t kValues = 5;
    {
        const FaultPlan plan{kNeverFail};
        fill_an_owned_list(kValues);
        ASSERT_EQ(FaultPlan::made(), 1U + kValues);
    }
    for (std::size_t fail_at = 1; fail_at <= 1U + kValues; ++fail_at) {
        SCOPED_TRACE("allocation " + std::to_string(fail_at) + " fails");
        const FaultPlan plan{fail_at};
        EXPECT_THROW(fill_an_owned_list(kValues), std::bad_alloc);
        EXPECT_EQ(FaultPlan::made(), fail_at - 1);
        EXPECT_EQ(FaultPlan::live(), 0U);
    }
}

TEST(OwnedListFailure, ALengthErrorOutOfPushBackFreesTheListAndItsNodes) {
    const FaultPlan plan{kNeverFail};
    {
        const OwnedList list = lista::make_list();
        push_back(list.get(), 1);
        list->size = std::numeric_limits<std::int32_t>::max();
        EXPECT_THROW(push_back(list.get(), 2), std::length_error);
    }
    EXPECT_EQ(FaultPlan::made(), allocation_log.freed);
}

#endif  // LISTA_EXCEPTIONS_ON

// Every operation, values() and the iterator, given an owned list; then the
// values seen.
std::vector<std::int32_t> use_an_owned_list() {
    const OwnedList list = lista::make_list();
    for (const std::int32_t value : {1, 2, 3, 4}) {
        push_back(list.get(), value);
    }
    std::vector<std::int32_t> seen{get(list.get(), 1), remove_at(list.get(), 0),
                                   get_size(list.get()), node_after(list.get(), 2)->value};
    const auto view = values(list.get());
    std::transform(view.begin(), view.end(), view.begin(),
                   [](std::int32_t value) { return value * 10; });
    const auto iter = make_iterator(list.get());
    for (std::int32_t value = next_value(*iter); value != NO_VALUE; value = next_value(*iter)) {
        seen.push_back(value);
    }
    return seen;
}

TEST(OwnedList, ANormalReturnFreesTheListAndEveryNode) {
    const FaultPlan plan{kNeverFail};
    EXPECT_EQ(use_an_owned_list(), (std::vector<std::int32_t>{2, 1, 3, 3, 20, 30, 40}));
    EXPECT_GT(FaultPlan::made(), 5U);
    EXPECT_EQ(FaultPlan::live(), 0U);
}

// A move hands the list on and leaves its source null; a move into an owner
// frees the list it held. Each list is freed once, at its last owner's end.
TEST(OwnedList, AMoveHandsTheListOnAndEachListIsFreedOnce) {
    const FaultPlan plan{kNeverFail};
    {
        OwnedList first = lista::make_list();
        push_back(first.get(), 1);
        const List* const list = first.get();

        OwnedList second{std::move(first)};
        // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
        EXPECT_EQ(first, nullptr);  // cppcheck-suppress accessMoved
        EXPECT_EQ(second.get(), list);
        EXPECT_EQ(FaultPlan::live(), 2U);

        OwnedList third = lista::make_list();
        push_back(third.get(), 2);
        EXPECT_EQ(FaultPlan::live(), 4U);
        third = std::move(second);
        // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
        EXPECT_EQ(second, nullptr);  // cppcheck-suppress accessMoved
        EXPECT_EQ(third.get(), list);
        EXPECT_EQ(FaultPlan::live(), 2U);
        EXPECT_EQ(get_size(third.get()), 1);
        EXPECT_EQ(third->head->value, 1);
    }
    EXPECT_EQ(FaultPlan::made(), 4U);
    EXPECT_EQ(allocation_log.freed, 4U);
}

TEST(Ownership, EachOperationAllocatesAndFreesExactlyWhatItOwns) {
    const FaultPlan plan{kNeverFail};
    List* list = create_list();
    EXPECT_EQ(FaultPlan::live(), 1U);
    for (std::int32_t value = 0; value < 5; ++value) {
        push_back(list, value);
    }
    EXPECT_EQ(FaultPlan::live(), 6U);
    static_cast<void>(get(list, 3));
    static_cast<void>(node_after(list, 2));
    remove_at(list, 7);
    remove_at(list, -1);
    EXPECT_EQ(FaultPlan::live(), 6U);
    remove_at(list, 4);
    remove_at(list, 0);
    EXPECT_EQ(FaultPlan::live(), 4U);
    {
        const auto iter = make_iterator(list);
        EXPECT_EQ(iter->list, list);
        EXPECT_EQ(FaultPlan::live(), 5U);
    }
    EXPECT_EQ(FaultPlan::live(), 4U);
    destroy_list(list);
    EXPECT_EQ(FaultPlan::live(), 0U);
}

// Each operation of the table allocates only where its row says it may, and
// leaves the list as it was where its row says it never alters it. A call
// that allocates where its row says it does not fails that allocation.
class OperationRow : public ::testing::TestWithParam<Call> {};

TEST_P(OperationRow, AllocatesAndAltersTheListOnlyAsItsRowSays) {
    const auto& [operation, stored] = GetParam();
    auto list = make_list(stored);
    const Snapshot before{*list};
    auto arguments = some_arguments();
    std::size_t attempts = 0;
    if (operation.change == support::Change::kFrees) {
        const FaultPlan plan{operation.allocates ? kNeverFail : 1};
        operation.call(list.release(), arguments);
        attempts = allocation_log.attempts;
    } else {
        {
            const FaultPlan plan{operation.allocates ? kNeverFail : 1};
            operation.call(list.get(), arguments);
            attempts = allocation_log.attempts;
        }
        ASSERT_TRUE(keeps_invariants(list.get()));
        if (operation.change == support::Change::kNone) {
            EXPECT_EQ(Snapshot{*list}, before);
        }
    }
    if (!operation.allocates) {
        EXPECT_EQ(attempts, 0U);
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, OperationRow,
                         ::testing::Combine(::testing::ValuesIn(support::kOperations),
                                            ::testing::ValuesIn(kListsOfEachLength)),
                         call_name);

struct Shape {
    const char* name;
    std::vector<std::int32_t> appended;
    std::vector<std::int32_t> removed_at;  // indices, in order, after the appends
};

std::ostream& operator<<(std::ostream& out, const Shape& shape) {
    return out << shape.name;
}

class DestroyList : public ::testing::TestWithParam<Shape> {};

TEST_P(DestroyList, FreesEveryNodeAndTheRecord) {
    const Shape& shape = GetParam();
    const FaultPlan plan{kNeverFail};
    List* list = create_list();
    for (const std::int32_t value : shape.appended) {
        push_back(list, value);
    }
    for (const std::int32_t index : shape.removed_at) {
        remove_at(list, index);
    }
    ASSERT_EQ(FaultPlan::live(), static_cast<std::size_t>(get_size(list)) + 1);
    destroy_list(list);
    EXPECT_EQ(FaultPlan::live(), 0U);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DestroyList,
                         ::testing::Values(Shape{"empty", {}, {}}, Shape{"one node", {1}, {}},
                                           Shape{"three nodes", {1, 2, 3}, {}},
                                           Shape{"emptied by removals", {1, 2}, {0, 0}},
                                           Shape{"head removed", {1, 2, 3}, {0}},
                                           Shape{"tail removed", {1, 2, 3}, {2}}),
                         support::CaseName{});

// The self-test keeps its list until the process ends. Here the list is the
// first block the run allocated; destroying it must free all that is left.
// Until then nothing but the run may allocate: passing checks do not.
void destroy_the_list_under_test() {
    destroy_list(static_cast<List*>(FaultPlan::first_block()));
}

class RunListTestsFailure : public ::testing::Test {
protected:
    void SetUp() override {
        // The first number written through a locale may allocate its cache;
        // that must happen before any allocation is counted.
        support::RecordingBuffer warm_up;
        std::ostream out{&warm_up};
        out << 1 << std::flush;
        report_ = support::report_text();
        ASSERT_FALSE(report_.empty());
    }

    std::string report_;
};

TEST_F(RunListTestsFailure, AFullRunAllocatesTheListEightNodesAndOneIterator) {
    support::RecordingBuffer buffer;
    std::ostream out{&buffer};
    const FaultPlan plan{kNeverFail};
    run_list_tests(out);
    EXPECT_EQ(FaultPlan::made(), 10U);
    EXPECT_EQ(FaultPlan::live(), 7U);  // two nodes were removed, the iterator freed
    EXPECT_EQ(buffer.text(), report_);
    EXPECT_TRUE(buffer.lines_end_with_flush());
    destroy_the_list_under_test();
    EXPECT_EQ(FaultPlan::live(), 0U);
}

// Each failed allocation is watched as the exception it throws.
#if LISTA_EXCEPTIONS_ON
TEST_F(RunListTestsFailure, EveryFailedAllocationEndsTheRunAfterAPrefixOfTheReport) {
    std::size_t allocations = 0;
    {
        support::RecordingBuffer buffer;
        std::ostream out{&buffer};
        const FaultPlan plan{kNeverFail};
        run_list_tests(out);
        allocations = FaultPlan::made();
        destroy_the_list_under_test();
    }
    ASSERT_GT(allocations, 0U);

    for (std::size_t fail_at = 1; fail_at <= allocations; ++fail_at) {
        SCOPED_TRACE("allocation " + std::to_string(fail_at) + " of " +
                     std::to_string(allocations) + " fails");
        support::RecordingBuffer buffer;
        std::ostream out{&buffer};
        const FaultPlan plan{fail_at};
        EXPECT_THROW(run_list_tests(out), std::bad_alloc);
        EXPECT_EQ(FaultPlan::made(), fail_at - 1);
        const std::string_view written = buffer.text();
        EXPECT_LT(written.size(), report_.size());
        EXPECT_EQ(std::string_view{report_}.substr(0, written.size()), written);
        destroy_the_list_under_test();
        EXPECT_EQ(FaultPlan::live(), 0U);
    }
}
#endif  // LISTA_EXCEPTIONS_ON

// A form of the global operator new, and a form of delete that may release
// its blocks. GoogleTest and the standard library take blocks through the
// nothrow and aligned forms too: each form must be the replacement's, or a
// block would be counted by one allocator and freed by another.
struct AllocationForm {
    const char* name;
    void* (*allocate)(std::size_t size);
    void (*release)(void* block, std::size_t size);
    std::size_t alignment;
    bool nothrow;
};

std::ostream& operator<<(std::ostream& out, const AllocationForm& form) {
    return out << form.name;
}

constexpr std::align_val_t kWide{64};
constexpr std::size_t kPlainAlignment = alignof(std::max_align_t);
constexpr std::size_t kWideAlignment = static_cast<std::size_t>(kWide);

// Every form of new, each with each delete that may release its blocks. The
// sized deletes are declared only where the compiler has sized deallocation
// on (clang++ before 19 has it off unless asked).
std::vector<AllocationForm> allocation_forms() {
    std::vector<AllocationForm> forms{
        {"plain", [](std::size_t size) { return ::operator new(size); },
         [](void* block, std::size_t) { ::operator delete(block); }, kPlainAlignment, false},
        {"array", [](std::size_t size) { return ::operator new[](size); },
         [](void* block, std::size_t) { ::operator delete[](block); }, kPlainAlignment, false},
        {"nothrow", [](std::size_t size) { return ::operator new(size, std::nothrow); },
         [](void* block, std::size_t) { ::operator delete(block, std::nothrow); }, kPlainAlignment,
         true},
        {"nothrow released by plain delete",
         [](std::size_t size) { return ::operator new(size, std::nothrow); },
         [](void* block, std::size_t) { ::operator delete(block); }, kPlainAlignment, true},
        {"array nothrow", [](std::size_t size) { return ::operator new[](size, std::nothrow); },
         [](void* block, std::size_t) { ::operator delete[](block, std::nothrow); },
         kPlainAlignment, true},
        {"aligned", [](std::size_t size) { return ::operator new(size, kWide); },
         [](void* block, std::size_t) { ::operator delete(block, kWide); }, kWideAlignment, false},
        {"aligned array", [](std::size_t size) { return ::operator new[](size, kWide); },
         [](void* block, std::size_t) { ::operator delete[](block, kWide); }, kWideAlignment,
         false},
        {"aligned nothrow",
         [](std::size_t size) { return ::operator new(size, kWide, std::nothrow); },
         [](void* block, std::size_t) { ::operator delete(block, kWide, std::nothrow); },
         kWideAlignment, true},
        {"aligned array nothrow",
         [](std::size_t size) { return ::operator new[](size, kWide, std::nothrow); },
         [](void* block, std::size_t) { ::operator delete[](block, kWide, std::nothrow); },
         kWideAlignment, true},
    };
#ifdef __cpp_sized_deallocation
    const std::vector<AllocationForm> sized{
        {"plain sized", [](std::size_t size) { return ::operator new(size); },
         [](void* block, std::size_t size) { ::operator delete(block, size); }, kPlainAlignment,
         false},
        {"array sized", [](std::size_t size) { return ::operator new[](size); },
         [](void* block, std::size_t size) { ::operator delete[](block, size); }, kPlainAlignment,
         false},
        {"aligned sized", [](std::size_t size) { return ::operator new(size, kWide); },
         [](void* block, std::size_t size) { ::operator delete(block, size, kWide); },
         kWideAlignment, false},
        {"aligned array sized", [](std::size_t size) { return ::operator new[](size, kWide); },
         [](void* block, std::size_t size) { ::operator delete[](block, size, kWide); },
         kWideAlignment, false},
    };
    forms.insert(forms.end(), sized.begin(), sized.end());
#endif
    return forms;
}

bool is_aligned(const void* block, std::size_t alignment) {
    return reinterpret_cast<std::uintptr_t>(block) % alignment == 0;
}

// Sets a new handler for its lifetime, and counts the handler's calls.
class NewHandlerScope {
public:
    explicit NewHandlerScope(std::new_handler handler) : previous_{std::set_new_handler(handler)} {
        calls = 0;
    }
    NewHandlerScope(const NewHandlerScope&) = delete;
    NewHandlerScope& operator=(const NewHandlerScope&) = delete;
    ~NewHandlerScope() { std::set_new_handler(previous_); }

    // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
    inline static std::size_t calls = 0;

    // A handler after which the next attempt may succeed.
    static void returns() { ++calls; }

private:
    std::new_handler previous_;
};

class AllocationForms : public ::testing::TestWithParam<AllocationForm> {};

TEST_P(AllocationForms, CountEachBlockAlignItAndReleaseIt) {
    const AllocationForm& form = GetParam();
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{100}}) {
        SCOPED_TRACE("size " + std::to_string(size));
        const FaultPlan plan{kNeverFail};
        void* const block = form.allocate(size);
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(is_aligned(block, form.alignment));
        // The whole block is the caller's: a sanitizer sees any write past it.
        std::memset(block, 0xA5, size);
        EXPECT_EQ(FaultPlan::live(), 1U);
        form.release(block, size);
        EXPECT_EQ(FaultPlan::live(), 0U);
        EXPECT_EQ(FaultPlan::made(), 1U);
        EXPECT_EQ(allocation_log.attempts, 1U);
    }
}

TEST_P(AllocationForms, GiveTheFirstBlockAsTheCallerSeesIt) {
    const AllocationForm& form = GetParam();
    const FaultPlan plan{kNeverFail};
    void* const first = form.allocate(8);
    void* const second = form.allocate(8);
    EXPECT_EQ(FaultPlan::first_block(), first);
    form.release(second, 8);
    form.release(first, 8);
}

TEST_P(AllocationForms, FailAsTheirKindDoes) {
    const AllocationForm& form = GetParam();
    if (!form.nothrow && !LISTA_EXCEPTIONS_ON) {
        // Skipped before the fault is planned: the skip allocates its message.
        GTEST_SKIP() << "a throwing form ends a build without exceptions";
    }
    const FaultPlan plan{1};
    if (form.nothrow) {
        EXPECT_EQ(form.allocate(8), nullptr);
    } else {
#if LISTA_EXCEPTIONS_ON
        EXPECT_THROW(static_cast<void>(form.allocate(8)), std::bad_alloc);
#endif
    }
    EXPECT_EQ(allocation_log.attempts, 1U);
    EXPECT_EQ(FaultPlan::made(), 0U);
}

TEST_P(AllocationForms, AfterAFailedAttemptCallTheNewHandlerAndTryAgain) {
    const AllocationForm& form = GetParam();
    const NewHandlerScope handler{NewHandlerScope::returns};
    const FaultPlan plan{1};
    void* const block = form.allocate(8);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(NewHandlerScope::calls, 1U);
    EXPECT_EQ(allocation_log.attempts, 2U);
    EXPECT_EQ(FaultPlan::live(), 1U);
    form.release(block, 8);
}

#if LISTA_EXCEPTIONS_ON
TEST_P(AllocationForms, GiveUpWhenTheNewHandlerThrowsBadAlloc) {
    const AllocationForm& form = GetParam();
    const NewHandlerScope handler{[] { throw std::bad_alloc{}; }};
    const FaultPlan plan{1};
    if (form.nothrow) {
        EXPECT_EQ(form.allocate(8), nullptr);
    } else {
        EXPECT_THROW(static_cast<void>(form.allocate(8)), std::bad_alloc);
    }
    EXPECT_EQ(allocation_log.attempts, 1U);
    EXPECT_EQ(FaultPlan::made(), 0U);
}
#endif  // LISTA_EXCEPTIONS_ON

INSTANTIATE_TEST_SUITE_P(Forms, AllocationForms, ::testing::ValuesIn(allocation_forms()),
                         support::CaseName{});

TEST(ReleaseOfNull, CountsNothingInAnyForm) {
    const std::vector<AllocationForm> forms = allocation_forms();
    const FaultPlan plan{kNeverFail};
    for (const AllocationForm& form : forms) {
        form.release(nullptr, 0);
    }
    EXPECT_EQ(allocation_log.freed, 0U);
}

}  // namespace
}  // namespace lista
