// SPDX-License-Identifier: MIT
#pragma once

// A standard range over the values of a List: range-for, <algorithm> and
// <ranges> walk it as they walk a std::forward_list.
//
//   for (std::int32_t& value : values(list)) {
//       value *= 2;  // writes through to the node
//   }
//   const bool has_seven = std::ranges::find(values(list), 7) != values(list).end();
//
// values(list) is a view: it holds only the list pointer, copies in O(1),
// and yields every stored value from head to tail, a stored NO_VALUE
// included (the walk of iterator.hpp stops early at one). Each ValueIterator
// holds only the node it stands on, so iterators stay valid after the view
// object is gone (a borrowed range), as long as the list and that node do.
//
//   operation               cost   note
//   values(list)            O(1)   nothing is allocated; never throws
//   begin(), end()          O(1)   begin() reads head at the time of the call
//   ++it, *it, it == other  O(1)   end() is the iterator past the tail (null)
//
// While walking, the caller
//   - may append at any time: a value appended before the walk has passed
//     the tail is yielded; one appended after it reached end() is not;
//   - may remove values already passed, and values not yet reached (which
//     only shortens the walk);
//   - must not remove the node an iterator stands on (in range-for, the
//     node of the current value), nor destroy the list: that iterator then
//     dangles, as a std::forward_list iterator does after erase.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <type_traits>

#include <lista/list/checks.hpp>
#include <lista/list/list.hpp>

namespace lista {

// Other is the writable value type of which Value is the read-only one.
template <typename Other, typename Value>
concept WritableOf = std::is_const_v<Value> && std::is_same_v<Other, std::remove_const_t<Value>>;

// A forward iterator over the values of a chain of nodes. Value is
// std::int32_t (writes through) or const std::int32_t (read only); the
// first converts to the second. A value-initialised iterator is end().
template <typename Value>
struct ValueIterator {
    using NodePointer = std::conditional_t<std::is_const_v<Value>, const Node*, Node*>;

    using iterator_category = std::forward_iterator_tag;
    using iterator_concept = std::forward_iterator_tag;
    using value_type = std::int32_t;
    using difference_type = std::ptrdiff_t;
    using pointer = Value*;
    using reference = Value&;

    NodePointer node = nullptr;

    ValueIterator() = default;
    explicit ValueIterator(NodePointer at) noexcept : node{at} {}
    // The read-only iterator from a writable one.
    template <WritableOf<Value> Other>
    // cppcheck-suppress noExplicitConstructor ; implicit, as a container's iterator is
    ValueIterator(ValueIterator<Other> other) noexcept : node{other.node} {}

    reference operator*() const noexcept {
        LISTA_EXPECT("ValueIterator::operator*", node != nullptr);
        return node->value;
    }
    pointer operator->() const noexcept {
        LISTA_EXPECT("ValueIterator::operator->", node != nullptr);
        return &node->value;
    }

    ValueIterator& operator++() noexcept {
        LISTA_EXPECT("ValueIterator::operator++", node != nullptr);
        node = node->next;
        return *this;
    }
    ValueIterator operator++(int) noexcept {
        LISTA_EXPECT("ValueIterator::operator++(int)", node != nullptr);
        ValueIterator before = *this;
        node = node->next;
        return before;
    }

    friend bool operator==(ValueIterator, ValueIterator) = default;
};

// The view that values() returns; a value-initialised one is empty.
template <typename Value>
struct ValueView {
    using ListPointer = std::conditional_t<std::is_const_v<Value>, const List*, List*>;

    ListPointer list = nullptr;

    [[nodiscard]] ValueIterator<Value> begin() const noexcept {
        return ValueIterator<Value>{list == nullptr ? nullptr : list->head};
    }
    [[nodiscard]] ValueIterator<Value> end() const noexcept { return {}; }
};

// Returns a view of list's values that writes through to its nodes. list
// must be non-null; it is never altered by the view itself.
[[nodiscard]] inline ValueView<std::int32_t> values(List* list) noexcept {
    LISTA_EXPECT("values", list != nullptr);
    return ValueView<std::int32_t>{list};
}

// Returns a read-only view of list's values. list must be non-null.
[[nodiscard]] inline ValueView<const std::int32_t> values(const List* list) noexcept {
    LISTA_EXPECT("values", list != nullptr);
    return ValueView<const std::int32_t>{list};
}

}  // namespace lista

// A view, and a borrowed one: its iterators point into the list, not into
// the view object. The standard invites these two specialisations.
// NOLINTNEXTLINE(cert-dcl58-cpp)
namespace std::ranges {
template <typename Value>
inline constexpr bool enable_view<lista::ValueView<Value>> = true;
template <typename Value>
inline constexpr bool enable_borrowed_range<lista::ValueView<Value>> = true;
}  // namespace std::ranges
