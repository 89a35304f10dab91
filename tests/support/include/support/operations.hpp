// SPDX-License-Identifier: MIT
#pragma once

// The list's operations, one row each, and what checks each: the
// checked-build death tests, the allocation-failure tests, the differential
// tests and the fuzzer all run from the rows, so that an operation with a
// row gets all of them. Every exported function that takes a List* or a
// const List* must have a row here, and every row must be such a function:
// Operations.TableHasARowForEveryExportedOperationOfAList compares the rows
// with tests/data/exports_list.txt.
//
// A row's model is its operation done on a std::vector of the list's values:
// what the call must give and what the list must hold afterwards. The
// differential tests (support/differential.hpp) and the fuzzer compare
// every call with it. A row's opcode is the fuzzer's step for it, fixed for
// good: the committed corpus names operations by their opcodes. The table
// does not build with a row that lacks either, or with two rows of one
// opcode.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <string_view>
#include <variant>
#include <vector>

#include <lista/list/iterator.hpp>
#include <lista/list/list.hpp>

namespace lista::support {

// The values of a list, head first: what a model works on.
using Values = std::vector<std::int32_t>;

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
    kFrees,   // frees it: the list is gone afterwards, an empty one takes its place
};

// A node a call gives back, by its index from head.
struct NodeAt {
    static constexpr std::int32_t kNull = -1;
    static constexpr std::int32_t kNotLinked = -2;  // a node the list does not link

    std::int32_t index;

    bool operator==(const NodeAt&) const = default;
};

// A new iterator: the node it stands on, and what its other fields say.
struct IteratorAt {
    NodeAt current;
    bool walks_the_list_given;
    std::int32_t position;

    bool operator==(const IteratorAt&) const = default;
};

// What a call gives back, in the terms its model gives it in: nothing, an
// int32, a node, an iterator.
using Result = std::variant<std::monostate, std::int32_t, NodeAt, IteratorAt>;

// Where keep hands on what a call returns.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
inline const void* volatile kept = nullptr;

// Hands on what a call returns, so that the block behind it counts: an
// optimiser may drop a new whose block is freed unread, and with it the
// allocation a test is to fail.
inline void keep(const void* result) {
    kept = result;
}

// Where node stands in list; looks at no more than size nodes.
inline NodeAt node_at(const List& list, const Node* node) {
    if (node == nullptr) {
        return NodeAt{NodeAt::kNull};
    }
    const Node* linked = list.head;
    for (std::int32_t index = 0; linked != nullptr && index < list.size; ++index) {
        if (linked == node) {
            return NodeAt{index};
        }
        linked = linked->next;
    }
    return NodeAt{NodeAt::kNotLinked};
}

// Whether index names one of values.
inline bool in_range(const Values& values, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < values.size();
}

struct Operation {
    std::string_view name;  // as declared in namespace lista
    std::uint8_t opcode;    // the fuzzer's step for it, below kOpcodes; never changed
    // Calls the operation on list, which it may be given null, taking its
    // other arguments from arguments, and gives back what it returned.
    Result (*call)(List* list, Arguments& arguments);
    // Does to values what the call does to the list, taking the same
    // arguments in the same order, and gives back what the call must.
    Result (*model)(Values& values, Arguments& arguments);
    Checked checked;
    bool allocates;  // whether a call may allocate (so may throw std::bad_alloc)
    Change change;
};

// A fuzz step's first byte, modulo kOpcodes, is its opcode; an opcode of no
// row and no iterator step is skipped. Never changed, as the opcodes are not.
inline constexpr std::uint8_t kOpcodes = 32;
// The fuzzer's steps that are no operation of the table: advancing one of
// its iterators, and dropping one.
inline constexpr std::uint8_t kAdvanceIteratorOpcode = 6;
inline constexpr std::uint8_t kDropIteratorOpcode = 7;

// A new row takes the lowest opcode that no row and no iterator step has.
inline constexpr auto kOperations = std::to_array<Operation>({
    {.name = "push_back",
     .opcode = 0,
     .call = [](List* list, Arguments& a) -> Result {
         push_back(list, a.value());
         return {};
     },
     .model = [](Values& values, Arguments& a) -> Result {
         values.push_back(a.value());
         return {};
     },
     .checked = Checked::kListAndRecord,
     .allocates = true,
     .change = Change::kAlters},
    {.name = "get",
     .opcode = 1,
     .call = [](List* list, Arguments& a) -> Result { return get(list, a.index()); },
     .model = [](Values& values, Arguments& a) -> Result {
         const std::int32_t index = a.index();
         return in_range(values, index) ? values.at(static_cast<std::size_t>(index)) : NO_VALUE;
     },
     .checked = Checked::kListAndRecord,
     .allocates = false,
     .change = Change::kNone},
    {.name = "remove_at",
     .opcode = 2,
     .call = [](List* list, Arguments& a) -> Result { return remove_at(list, a.index()); },
     .model = [](Values& values, Arguments& a) -> Result {
         const std::int32_t index = a.index();
         if (!in_range(values, index)) {
             return NO_VALUE;
         }
         const std::int32_t removed = values.at(static_cast<std::size_t>(index));
         values.erase(values.begin() + index);
         return removed;
     },
     .checked = Checked::kListAndRecord,
     .allocates = false,
     .change = Change::kAlters},
    {.name = "get_size",
     .opcode = 3,
     .call = [](List* list, Arguments& /*a*/) -> Result { return get_size(list); },
     .model = [](Values& values, Arguments& /*a*/) -> Result {
         return static_cast<std::int32_t>(values.size());
     },
     .checked = Checked::kRecordIfNotNull,
     .allocates = false,
     .change = Change::kNone},
    {.name = "node_after",
     .opcode = 4,
     .call = [](List* list, Arguments& a) -> Result {
         const Node* found = node_after(list, a.value());
         return node_at(*list, found);
     },
     .model = [](Values& values, Arguments& a) -> Result {
         const auto match = std::find(values.begin(), values.end(), a.value());
         if (match == values.end() || match + 1 == values.end()) {
             return NodeAt{NodeAt::kNull};
         }
         return NodeAt{static_cast<std::int32_t>(match - values.begin()) + 1};
     },
     .checked = Checked::kListAndRecord,
     .allocates = false,
     .change = Change::kNone},
    {.name = "make_iterator",
     .opcode = 5,
     .call = [](List* list, Arguments& /*a*/) -> Result {
         const auto iter = make_iterator(list);
         keep(iter.get());
         return IteratorAt{node_at(*list, iter->current), iter->list == list, iter->position};
     },
     .model = [](Values& values, Arguments& /*a*/) -> Result {
         return IteratorAt{NodeAt{values.empty() ? NodeAt::kNull : 0}, true, 0};
     },
     .checked = Checked::kListAndRecord,
     .allocates = true,
     .change = Change::kNone},
    {.name = "destroy_list",
     .opcode = 8,
     .call = [](List* list, Arguments& /*a*/) -> Result {
         destroy_list(list);
         return {};
     },
     .model = [](Values& values, Arguments& /*a*/) -> Result {
         values.clear();
         return {};
     },
     .checked = Checked::kRecordIfNotNull,
     .allocates = false,
     .change = Change::kFrees},
});

consteval bool every_row_has_its_call_and_model() {
    return std::all_of(kOperations.begin(), kOperations.end(), [](const Operation& row) {
        return row.call != nullptr && row.model != nullptr;
    });
}

consteval bool every_opcode_is_one_steps() {
    std::array<bool, kOpcodes> taken{};
    taken.at(kAdvanceIteratorOpcode) = true;
    taken.at(kDropIteratorOpcode) = true;
    for (const Operation& row : kOperations) {
        if (row.opcode >= kOpcodes || taken.at(row.opcode)) {
            return false;
        }
        taken.at(row.opcode) = true;
    }
    return true;
}

static_assert(every_row_has_its_call_and_model(),
              "every row of kOperations needs its call and its model");
static_assert(every_opcode_is_one_steps(),
              "every row of kOperations needs an opcode below kOpcodes that no row and no "
              "iterator step has");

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
