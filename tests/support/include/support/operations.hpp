// SPDX-License-Identifier: MIT
#pragma once

// The list's operations, one row each: what the checked-build death tests,
// the allocation-failure tests and the fuzzer run, so that an operation with
// a row gets all three. Every exported function that takes a List* or a
// const List* must have a row here, and every row must be such a function:
// Operations.TableHasARowForEveryExportedOperationOfAList compares the rows
// with tests/data/exports_list.txt.

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <string_view>
#include <vector>

#include <lista/list/iterator.hpp>
#include <lista/list/list.hpp>

namespace lista::support {

// Where a call takes its arguments beyond the list: fixed ones in the unit
// tests, ones read from the input in the fuzzer.
class Arguments {
public:
    Arguments() = default;
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;
    virtual ~Arguments() = default;

    // A value to store or to look for.
    virtual std::int32_t value() = 0;
    // An index, not always in range.
    virtual std::int32_t index() = 0;
};

// What a checked build checks of the list an operation is given: a failed
// check writes "lista::<name>: precondition failed: <condition>" and aborts.
enum class Checked : std::uint8_t {
    kListAndRecord,    // a null list, and then the record (record_checks.hpp)
    kRecordIfNotNull,  // a null list is allowed; a non-null one's record is checked
};

// What an operation does to the list.
enum class Change : std::uint8_t {
    kNone,    // never alters it: nodes, values, head, tail and size stay
    kAlters,  // may add, remove or change nodes
    kFrees,   // frees it: the list is gone afterwards
};

// Where keep hands on what a call returns.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
inline const void* volatile kept = nullptr;

// Hands on what a call returns, so that the block behind it counts: an
// optimiser may drop a new whose block is freed unread, and with it the
// allocation a test is to fail.
inline void keep(const void* result) {
    kept = result;
}

struct Operation {
    std::string_view name;  // as declared in namespace lista
    // Calls the operation on list, which it may be given null, taking its
    // other arguments from arguments, and drops what it returns.
    void (*call)(List* list, Arguments& arguments);
    Checked checked;
    bool allocates;  // whether a call may allocate (so may throw std::bad_alloc)
    Change change;
};

// A new row goes at the end: the fuzzer's opcodes follow the rows' order,
// and the committed corpus relies on those of the rows before it.
inline constexpr auto kOperations = std::to_array<Operation>({
    {"push_back", [](List* list, Arguments& a) { push_back(list, a.value()); },
     Checked::kListAndRecord, true, Change::kAlters},
    {"get", [](List* list, Arguments& a) { static_cast<void>(get(list, a.index())); },
     Checked::kListAndRecord, false, Change::kNone},
    {"remove_at", [](List* list, Arguments& a) { remove_at(list, a.index()); },
     Checked::kListAndRecord, false, Change::kAlters},
    {"get_size", [](List* list, Arguments& /*a*/) { static_cast<void>(get_size(list)); },
     Checked::kRecordIfNotNull, false, Change::kNone},
    {"node_after", [](List* list, Arguments& a) { static_cast<void>(node_after(list, a.value())); },
     Checked::kListAndRecord, false, Change::kNone},
    {"make_iterator", [](List* list, Arguments& /*a*/) { keep(make_iterator(list).get()); },
     Checked::kListAndRecord, true, Change::kNone},
    {"destroy_list", [](List* list, Arguments& /*a*/) { destroy_list(list); },
     Checked::kRecordIfNotNull, false, Change::kFrees},
});

// Names a row where a test prints it.
inline std::ostream& operator<<(std::ostream& out, const Operation& operation) {
    return out << operation.name;
}

// The rows for which keep(row) holds, in the table's order.
template <typename Keep>
std::vector<Operation> operations_where(Keep keep) {
    std::vector<Operation> rows;
    std::copy_if(kOperations.begin(), kOperations.end(), std::back_inserter(rows), keep);
    return rows;
}

// Arguments that are the same at every call.
class FixedArguments final : public Arguments {
public:
    FixedArguments(std::int32_t value, std::int32_t index) : value_{value}, index_{index} {}

    std::int32_t value() override { return value_; }
    std::int32_t index() override { return index_; }

private:
    std::int32_t value_;
    std::int32_t index_;
};

}  // namespace lista::support
