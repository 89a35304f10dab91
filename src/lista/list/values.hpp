// SPDX-License-Identifier: MIT
#pragma once

/// \file
/// A standard range over the values of a List: range-for, `<algorithm>` and
/// `<ranges>` walk it as they walk a std::forward_list, and so do range-v3
/// (with `<lista/list/range_v3.hpp>`) and Boost.Range.
///
///     for (std::int32_t& value : values(list)) {
///         value *= 2;  // writes through to the node
///     }
///     const auto view = values(list);
///     const bool has_seven = std::find(view.begin(), view.end(), 7) != view.end();
///
/// (std::ranges::find(values(list), 7) as well, where the standard library
/// has the std::ranges algorithms: the libc++ 14 of Debian 12 does not, the
/// libc++ 19 of Debian 13 does.)
///
/// values(list) is a view: it holds only the list pointer, copies in O(1),
/// and yields every stored value from head to tail, a stored NO_VALUE
/// included (the walk of iterator.hpp stops early at one). Each ValueIterator
/// holds only the node it stands on, so iterators stay valid after the view
/// object is gone (a borrowed range), as long as the list and that node do.
///
///     operation               cost   note
///     values(list)            O(1)   nothing is allocated; never throws
///     begin(), end()          O(1)   begin() reads head at the time of the call
///     ++it, *it, it == other  O(1)   end() is the iterator past the tail (null)
///     empty(), front()        O(1)   as std::ranges::view_interface has them
///
/// What the caller may change while walking is the rule for changing a list
/// during a walk, stated in `<lista/list/iterator.hpp>`. A ValueIterator
/// stands on the node of the value *it reads (in range-for, the node of the
/// current value), and dangles once that node is removed, as a
/// std::forward_list iterator does after erase. The Iterator of
/// iterator.hpp stands one node further on, so removing the value just read
/// is safe there and not here, and a value appended on reading the last one
/// is yielded here and not there.
///
/// Unlike the compiled operations of list.hpp, these are compiled in the
/// caller's code, so the caller's flags decide their checks
/// (`<lista/list/checks.hpp>`). "Requires" below names what a checked build
/// catches.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <type_traits>

#include <lista/list/checks.hpp>
#include <lista/list/list.hpp>

namespace lista {

/// Other is the writable value type of which Value is the read-only one.
template <typename Other, typename Value>
concept WritableOf = std::is_const_v<Value> && std::is_same_v<Other, std::remove_const_t<Value>>;

/// A forward iterator over the values of a chain of nodes. Value is
/// std::int32_t (writes through) or const std::int32_t (read only); the
/// first converts to the second. A value-initialised iterator is end().
template <typename Value>
struct ValueIterator {
    /// The node pointer that Value allows: read-only for a const Value.
    using NodePointer = std::conditional_t<std::is_const_v<Value>, const Node*, Node*>;

    /// The standard's description of the iterator: a forward iterator whose
    /// reference is Value& into the node, and whose value_type is always the
    /// plain std::int32_t.
    using iterator_category = std::forward_iterator_tag;
    using iterator_concept = std::forward_iterator_tag;  ///< See iterator_category.
    using value_type = std::int32_t;                     ///< See iterator_category.
    using difference_type = std::ptrdiff_t;              ///< See iterator_category.
    using pointer = Value*;                              ///< See iterator_category.
    using reference = Value&;                            ///< See iterator_category.

    /// The node whose value *it reads; null at end().
    NodePointer node = nullptr;

    /// Makes end().
    ValueIterator() = default;
    /// Makes an iterator standing on at; null makes end().
    explicit ValueIterator(NodePointer at) noexcept : node{at} {}
    /// Makes the read-only iterator standing where other stands.
    template <WritableOf<Value> Other>
    // cppcheck-suppress noExplicitConstructor ; implicit, as a container's iterator is
    ValueIterator(ValueIterator<Other> other) noexcept : node{other.node} {}

    /// Returns the value of the node stood on. Requires: not end().
    reference operator*() const noexcept {
        LISTA_EXPECT("ValueIterator::operator*", node != nullptr);
        return node->value;
    }
    /// Returns the address of the value of the node stood on. Requires: not
    /// end().
    pointer operator->() const noexcept {
        LISTA_EXPECT("ValueIterator::operator->", node != nullptr);
        return &node->value;
    }

    /// Moves to the next node (end() after the tail) and returns *this.
    /// Requires: not end().
    ValueIterator& operator++() noexcept {
        LISTA_EXPECT("ValueIterator::operator++", node != nullptr);
        node = node->next;
        return *this;
    }
    /// Moves to the next node and returns the iterator as it was. Not for
    /// end(), as operator*.
    ValueIterator operator++(int) noexcept {
        LISTA_EXPECT("ValueIterator::operator++(int)", node != nullptr);
        ValueIterator before = *this;
        node = node->next;
        return before;
    }

    /// Returns true when both stand on the same node, or both are end().
    friend bool operator==(ValueIterator, ValueIterator) = default;
};

/// The view that values() returns; a value-initialised one is empty. Beside
/// begin() and end() it has what std::ranges::view_interface gives a forward
/// view: empty(), operator bool and front(). They are written out here, since
/// the libc++ 14 of Debian 12 has no view_interface.
template <typename Value>
struct ValueView {
    /// The list pointer that Value allows: read-only for a const Value.
    using ListPointer = std::conditional_t<std::is_const_v<Value>, const List*, List*>;
    /// What begin() and end() return.
    using iterator = ValueIterator<Value>;
    /// The same as iterator: a view's constness does not reach the values,
    /// as with std::span; values() of a const List is what reads only.
    using const_iterator = iterator;

    /// The list walked; null walks nothing.
    ListPointer list = nullptr;

    /// Returns an iterator on the list's head as it is now, or end() when the
    /// list is empty or null.
    [[nodiscard]] ValueIterator<Value> begin() const noexcept {
        // Read through an empty list rather than a null constant, which an
        // optimiser would see flow into *begin() and warn about.
        static constexpr List no_list{};
        return ValueIterator<Value>{(list == nullptr ? &no_list : list)->head};
    }
    /// Returns the iterator past the tail, the value-initialised one.
    [[nodiscard]] ValueIterator<Value> end() const noexcept { return {}; }

    /// Returns true when the list is empty or null. Never fails.
    [[nodiscard]] bool empty() const noexcept { return begin() == end(); }
    /// Returns true when the list holds a value, as !empty() does.
    explicit operator bool() const noexcept { return !empty(); }
    /// Returns the head's value, through which a writable view writes.
    /// Requires: a view that is not empty.
    [[nodiscard]] Value& front() const noexcept {
        LISTA_EXPECT("ValueView::front", !empty());
        return list->head->value;
    }
};

/// Returns a view of list's values that writes through to its nodes; list
/// is never altered by the view itself. Requires: list non-null.
[[nodiscard]] inline ValueView<std::int32_t> values(List* list) noexcept {
    LISTA_EXPECT("values", list != nullptr);
    return ValueView<std::int32_t>{list};
}

/// Returns a read-only view of list's values; list is never altered.
/// Requires: list non-null.
[[nodiscard]] inline ValueView<const std::int32_t> values(const List* list) noexcept {
    LISTA_EXPECT("values", list != nullptr);
    return ValueView<const std::int32_t>{list};
}

}  // namespace lista

// A view, and a borrowed one: its iterators point into the list, not into
// the view object. The standard invites these two specialisations, which
// the API reference leaves to the prose at the top.
/// \cond
// NOLINTNEXTLINE(cert-dcl58-cpp)
namespace std::ranges {
template <typename Value>
inline constexpr bool enable_view<lista::ValueView<Value>> = true;
template <typename Value>
inline constexpr bool enable_borrowed_range<lista::ValueView<Value>> = true;
}  // namespace std::ranges
/// \endcond
