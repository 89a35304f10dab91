// SPDX-License-Identifier: MIT
#pragma once

/// @file
/// A singly linked list of 32-bit signed integers.
///
/// A List is a record (a plain struct on the heap, made by create_list) that
/// holds a chain of heap Nodes: a pointer to the first node (head), a pointer
/// to the last node (tail) and a count of nodes (size). Values are
/// appended at the tail only, so nodes stay in the order they were appended;
/// they are read and removed by 0-based index counted from the head.
///
/// Invariants, kept by every operation below:
///   - head is null exactly when tail is null, and exactly when size is 0;
///   - tail->next is null;
///   - size equals the number of nodes reached from head by following next.
///
/// Cost of each operation (n = size, i = index, k = position of a match):
///
///     create_list   O(1)   one allocation
///     create_node   O(1)   one allocation
///     push_back     O(1)   one allocation, linked after tail
///     get           O(i)   walks from head
///     remove_at     O(i)   walks from head, frees one node
///     get_size      O(1)   reads size, counts nothing
///     node_after    O(k)   walks from head to the first match
///     destroy_list  O(n)   iterative, frees every node and the record
///
/// No position is cached: every indexed access walks from head.
///
/// Where an operation has nothing to give it returns NO_VALUE (integers) or
/// null (pointers). NO_VALUE is an ordinary int32 that can be stored; a stored
/// -2000000000 reads back exactly like an absent value.
///
/// Lists and nodes are allocated with new, so an allocation failure throws
/// std::bad_alloc out of the operation, and the list is left as it was; in a
/// build without exceptions it ends the program as the standard library
/// does. What lista throws itself becomes one line and an abort without
/// exceptions (`<lista/list/checks.hpp>`).
///
/// Threads: no operation locks, and none keeps state beyond the list it is
/// given. Separate lists may be used from separate threads at the same time,
/// and the operations that never alter a list (get, get_size, node_after,
/// make_iterator and next_value, each thread with an iterator of its own,
/// and reading through values() of `<lista/list/values.hpp>`) may run on one
/// list from several threads at once. An operation that alters a
/// list (push_back, remove_at, destroy_list, writing through values()) needs a
/// lock of the caller's that keeps every other use of that list out.
///
/// Every operation given a list requires a valid record, and all but
/// get_size and destroy_list a non-null one: "Requires" below says which. A
/// checked build (`<lista/list/checks.hpp>`: which flags make one, and what a
/// failed check does) catches, at the start of every operation, a null list
/// where one is not allowed, and in any non-null list a negative size or
/// head, tail and size disagreeing on emptiness; elsewhere a breach is
/// undefined behaviour.
///
/// LISTA_LIST_EXPORT (`<lista/list/export.hpp>`, one header for the static
/// and the shared library alike) marks the functions a shared build exports, and only them.

#include <cstdint>

#include <lista/list/export.hpp>

namespace lista {

/// The result that stands for no value: -2000000000, an ordinary int32 that
/// a list may also store.
inline constexpr std::int32_t NO_VALUE = -2'000'000'000;

/// One element of a list, on the heap: owned by the list that links it, and
/// until then by the caller of create_node.
struct Node {
    std::int32_t value;  ///< The stored value.
    Node* next;          ///< The following node; null in the last node.
};

/// The list record: its chain of nodes and their count. Made by create_list
/// and freed, with every node, by destroy_list.
struct List {
    Node* head;         ///< The first node; null when the list is empty.
    Node* tail;         ///< The last node; null when the list is empty.
    std::int32_t size;  ///< The count of nodes, never negative.
};

/// Returns a new empty list (head and tail null, size 0), owned by the caller
/// until passed to destroy_list. Throws std::bad_alloc when out of memory.
[[nodiscard]] LISTA_LIST_EXPORT List* create_list();

/// Returns a new node holding value, with next null. The caller owns it until
/// it is linked into a list; a node it never links it frees with delete.
/// Throws std::bad_alloc when out of memory.
[[nodiscard]] LISTA_LIST_EXPORT Node* create_node(std::int32_t value);

/// Appends value after the last node; size grows by 1. Throws
/// std::length_error, before allocating, when size is already the largest
/// int32 (as std::vector does past its max_size), and std::bad_alloc when out
/// of memory; either way the list is left unaltered. Requires: list non-null.
LISTA_LIST_EXPORT void push_back(List* list, std::int32_t value);

/// Returns the value at index, or NO_VALUE when index is negative or not
/// below size. Never alters the list. Requires: list non-null.
[[nodiscard]] LISTA_LIST_EXPORT std::int32_t get(const List* list, std::int32_t index);

/// Unlinks and frees the node at index and returns its value; when it was the
/// last node, tail moves back to the node before it. Returns NO_VALUE and
/// leaves the list unaltered when index is negative or not below size.
/// Requires: list non-null.
LISTA_LIST_EXPORT std::int32_t remove_at(List* list, std::int32_t index);

/// Returns size, or NO_VALUE for a null list. Never alters the list.
/// Requires: a non-null list's record valid.
[[nodiscard]] LISTA_LIST_EXPORT std::int32_t get_size(const List* list);

/// Returns the node that follows the first node holding value: a pointer into
/// the list, still owned by it. Returns null when no node holds value and
/// also when the first match is the last node. Looks at no more than size
/// nodes, so a chain that is longer than its count, or that loops back, is
/// never followed past the count. Never alters the list. Requires: list
/// non-null.
[[nodiscard]] LISTA_LIST_EXPORT Node* node_after(const List* list, std::int32_t value);

/// Frees every node and then the list record. Does nothing for a null list.
/// Requires: a non-null list's record valid.
LISTA_LIST_EXPORT void destroy_list(List* list);

}  // namespace lista
