// SPDX-License-Identifier: MIT
#pragma once

/// @file
/// A forward iterator over a List.
///
/// An Iterator yields the list's values from head to tail, one per call of
/// next_value, and NO_VALUE once it has passed the last node. It borrows the
/// list and never alters it; it is handed out in a std::unique_ptr, so it is
/// freed when its holder goes out of scope.
///
/// The usual walk:
///
///     const auto iter = make_iterator(list);
///     for (std::int32_t value = next_value(*iter); value != NO_VALUE;
///          value = next_value(*iter)) {
///         use(value);
///     }
///
/// Changing a list during a walk: the rule for this walk and for the walk of
/// values() in `<lista/list/values.hpp>`. A walk stands on one node: an
/// Iterator on iter->current, the node whose value the next call yields.
/// While a walk is in use, its caller
///   - may append at any time: a value appended before the walk has passed
///     the tail is yielded; one appended after the walk ended is not. An
///     Iterator made on an empty list has passed the end from the start
///     (current is null): it yields no value appended later, not even one
///     appended before its first next_value;
///   - may remove any other node: values already passed, and values not yet
///     reached (which only shortens the walk);
///   - must not remove the node the walk stands on, nor destroy the list:
///     the list must outlive every use of the walk.
///
/// The walk cannot tell a stored NO_VALUE from its end: the loop above stops
/// early at such a value. values() of `<lista/list/values.hpp>` walks every
/// value, and is what range-for and the standard algorithms take.

#include <cstdint>
#include <memory>

#include <lista/list/export.hpp>
#include <lista/list/list.hpp>

namespace lista {

/// A walk over a list, made by make_iterator and advanced by next_value.
struct Iterator {
    /// The list walked, kept for the caller: next_value never reads it.
    List* list;
    /// The node whose value the next call yields, null once the walk has
    /// passed the tail.
    Node* current;
    /// Set to 0 when the iterator is made; no operation reads or changes it.
    std::int32_t position;
};

/// Returns the owning handle of a new iterator standing on list's current
/// head (on none, for an empty list, so that later appends are never
/// yielded), with position 0. Never alters the list. Throws std::bad_alloc when
/// out of memory. Requires: list non-null (checked as in list.hpp).
[[nodiscard]] LISTA_LIST_EXPORT std::unique_ptr<Iterator> make_iterator(List* list);

/// Returns the value under current and moves current to the next node.
/// Returns NO_VALUE, changing nothing, once current is null, as often as it is
/// called.
LISTA_LIST_EXPORT std::int32_t next_value(Iterator& iterator);

}  // namespace lista
