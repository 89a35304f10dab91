#pragma once

// A forward iterator over a List.
//
// An Iterator yields the list's values from head to tail, one per call of
// next_value, and NO_VALUE once it has passed the last node. It borrows the
// list: the list must outlive every use of the iterator, and the node under
// current must stay in the list while the iterator is in use. Appending is
// safe at any time; a value appended while the walk has not yet passed the
// tail is yielded, one appended after the walk ended is not. Removing a node
// beyond current only shortens the walk.
//
// The iterator cannot tell a stored NO_VALUE from the end of the walk.

#include <cstdint>
#include <memory>

#include "list/list.hpp"

namespace lista {

struct Iterator {
    List* list;
    Node* current;
    std::int32_t position;
};

// Returns the owning handle of a new iterator standing on list's current
// head, with position 0. list must be non-null. Throws std::bad_alloc when
// out of memory; the list is never altered.
[[nodiscard]] std::unique_ptr<Iterator> make_iterator(List* list);

// Returns the value under current and moves current to the next node.
// Returns NO_VALUE, changing nothing, once current is null.
std::int32_t next_value(Iterator& iterator);

}  // namespace lista
