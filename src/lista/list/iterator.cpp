// SPDX-License-Identifier: MIT
#include <lista/list/iterator.hpp>

#include "record_checks.hpp"

namespace lista {

std::unique_ptr<Iterator> make_iterator(List* list) {
    detail::expect_record("make_iterator", list);
    return std::make_unique<Iterator>(Iterator{list, list->head, 0});
}

std::int32_t next_value(Iterator& iterator) {
    const Node* node = iterator.current;
    if (node == nullptr) {
        return NO_VALUE;
    }
    // Advance before returning, so current never rests on the node just read and the caller may
    // free that node with remove_at and walk on.
    iterator.current = node->next;
    return node->value;
}

}  // namespace lista
