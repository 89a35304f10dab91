// SPDX-License-Identifier: MIT
#pragma once

// Lists in checking code: the owning handle, building a list from values,
// reading back its values and nodes, and a check of its invariants.

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include <lista/list/list.hpp>
#include <lista/list/owner.hpp>

namespace lista::support {

// The smallest and the largest value a list stores.
inline constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The owning handle of <lista/list/owner.hpp>, by the name checking code
// has always used.
using lista::OwnedList;

// A list in its owner that holds values, in order.
inline OwnedList make_list(std::span<const std::int32_t> values) {
    OwnedList list = lista::make_list();
    for (const std::int32_t value : values) {
        push_back(list.get(), value);
    }
    return list;
}

inline OwnedList make_list(std::initializer_list<std::int32_t> values) {
    return make_list(std::span<const std::int32_t>{values.begin(), values.size()});
}

// Returns a description of the first invariant that list breaks, or an
// empty view when it keeps them all. Safe on a corrupt chain: it follows at
// most size + 1 links, so a cycle is reported, not followed forever.
inline std::string_view broken_invariant(const List& list) {
    if ((list.head == nullptr) != (list.tail == nullptr)) {
        return "head and tail disagree on whether the list is empty";
    }
    if ((list.head == nullptr) != (list.size == 0)) {
        return "head and size disagree on whether the list is empty";
    }
    if (list.size < 0) {
        return "size is negative";
    }
    if (list.tail != nullptr && list.tail->next != nullptr) {
        return "tail->next is not null";
    }
    std::int32_t reached = 0;
    const Node* last = nullptr;
    for (const Node* node = list.head; node != nullptr; node = node->next) {
        if (reached == list.size) {
            return "more nodes are linked than size counts (or the chain has a cycle)";
        }
        ++reached;
        last = node;
    }
    if (reached != list.size) {
        return "fewer nodes are linked than size counts";
    }
    if (last != list.tail) {
        return "tail is not the last linked node";
    }
    return {};
}

// The values of list from head to tail. The list must keep its invariants.
inline std::vector<std::int32_t> values_of(const List& list) {
    std::vector<std::int32_t> in_order;
    for (const Node* node = list.head; node != nullptr; node = node->next) {
        in_order.push_back(node->value);
    }
    return in_order;
}

// Whether list holds values, in order, as values_of would give them. The
// list must keep its invariants.
inline bool holds(const List& list, std::span<const std::int32_t> values) {
    const Node* node = list.head;
    for (const std::int32_t value : values) {
        if (node == nullptr || node->value != value) {
            return false;
        }
        node = node->next;
    }
    return node == nullptr;
}

// The nodes of list from head to tail, to tell whether an operation kept or
// replaced them. The list must keep its invariants.
inline std::vector<const Node*> nodes_of(const List& list) {
    std::vector<const Node*> nodes;
    for (const Node* node = list.head; node != nullptr; node = node->next) {
        nodes.push_back(node);
    }
    return nodes;
}

}  // namespace lista::support
