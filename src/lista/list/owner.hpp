// SPDX-License-Identifier: MIT
#pragma once

/// @file
/// An owning handle for a List: a std::unique_ptr that calls destroy_list.
///
///     const lista::OwnedList list = lista::make_list();
///     lista::push_back(list.get(), 7);  // a throw here frees the list
///     for (const std::int32_t value : lista::values(list.get())) {
///         use(value);
///     }
///
/// The list is freed, with every node, on every way out of the owner's
/// scope: a return, an exception, or the end of the owner a move left it
/// to. Every operation of `<lista/list/list.hpp>` and
/// `<lista/list/iterator.hpp>`, and values() of `<lista/list/values.hpp>`,
/// takes the list as list.get(); release() hands it back to the caller, who
/// then frees it with destroy_list. The operation destroy_list itself is
/// for lists no owner holds.
///
/// Header-only: the shared library exports nothing for it.

#include <memory>

#include <lista/list/list.hpp>

namespace lista {

/// The deleter of OwnedList: frees a list with destroy_list.
struct ListDeleter {
    /// Calls destroy_list(list): frees every node and the record; does
    /// nothing for a null list. Requires: a non-null list's record valid
    /// and owned by no one else.
    void operator()(List* list) const noexcept { destroy_list(list); }
};

/// A list with one owner, which frees it with destroy_list when it goes out
/// of scope or is reset. Movable, not copyable; a moved-from OwnedList is
/// null and frees nothing.
using OwnedList = std::unique_ptr<List, ListDeleter>;

/// Returns a new empty list (as create_list makes one) already in its
/// owner. Throws std::bad_alloc when out of memory, leaving nothing
/// allocated.
[[nodiscard]] inline OwnedList make_list() {
    return OwnedList{create_list()};
}

}  // namespace lista
