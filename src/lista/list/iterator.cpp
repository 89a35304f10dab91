// SPDX-License-Identifier: MIT
#include <lista/list/checks.hpp>
#include <lista/list/iterator.hpp>

namespace lista {

std::unique_ptr<Iterator> make_iterator(List* list) {
    LISTA_EXPECT("make_iterator", list != nullptr);
    return std::make_unique<Iterator>(Iterator{list, list->head, 0});
}

std::int32_t next_value(Iterator& iterator) {
    const Node* node = iterator.current;
    if (node == nullptr) {
        return NO_VALUE;
    }
    iterator.current = node->next;
    return node->value;
}

}  // namespace lista
