// SPDX-License-Identifier: MIT
// The list operations the self-test and the table of operations call, each
// sound unless the planted fault concerns it. Records are laid out exactly as the list's own,
// because the self-test reads head, next and value directly.

#include "faulty_list.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include <lista/list/iterator.hpp>
#include <lista/list/list.hpp>

namespace lista {

namespace faults {
namespace {

// One shared record links the operations below: plant sets the fault they consult, create_list and
// remove_at register what they leave behind, and next_value counts its calls here. Being global,
// it carries over from one run to the next until plant and release_all reset their parts.
struct Plan {
    Fault fault = Fault::none;
    // Counted across iterators since the last plant, not per iterator, so a second iterator in the
    // same run continues the first one's count.
    int values_yielded = 0;
    std::vector<List*> lists;   // every list made, to free after the run
    std::vector<Node*> strays;  // nodes a fault cut loose, with what hangs on them
};

Plan plan;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

void free_chain(Node* node) {
    while (node != nullptr) {
        // The link is read before the delete, since node->next is gone afterwards.
        Node* next = node->next;
        delete node;
        node = next;
    }
}

}  // namespace

// Lists and strays stay registered here; freeing them is left to release_all.
void plant(Fault fault) {
    plan.fault = fault;
    plan.values_yielded = 0;
}

void release_all() {
    for (List* list : std::exchange(plan.lists, {})) {
        destroy_list(list);
    }
    for (Node* node : plan.strays) {
        free_chain(node);
    }
    plan.strays.clear();
}

}  // namespace faults

namespace {

using faults::Fault;

bool planted(Fault fault) {
    return faults::plan.fault == fault;
}

// The node at index, or null when the chain is shorter.
Node* node_at(const List* list, std::int32_t index) {
    Node* node = list->head;
    // A negative index would give the head, so callers rule it out first.
    for (std::int32_t step = 0; node != nullptr && step < index; ++step) {
        node = node->next;
    }
    return node;
}

}  // namespace

List* create_list() {
    auto owned = std::make_unique<List>(List{nullptr, nullptr, 0});
    // The unique_ptr still owns the list here, so a throwing vector push_back does not leak it.
    faults::plan.lists.push_back(owned.get());
    return owned.release();
}

void push_back(List* list, std::int32_t value) {
    if (value == 5 && planted(Fault::push_back_drops_five)) {
        return;
    }
    auto* node = new Node{value, nullptr};
    // Counted before linking; the misplacing branch below depends on it. Appending 5 to 0, 1, 2,
    // 3, 4 makes size 6, so index 3 is the node before the tail and the chain becomes 0, 1, 2, 3,
    // 5, 4.
    ++list->size;
    if (value == 5 && planted(Fault::push_back_puts_five_before_the_tail) &&
        list->head != list->tail) {
        Node* before_tail = node_at(list, list->size - 3);
        node->next = list->tail;
        before_tail->next = node;
        return;
    }
    if (list->head == nullptr) {
        list->head = node;
    } else {
        list->tail->next = node;
    }
    list->tail = node;
}

std::int32_t get(const List* list, std::int32_t index) {
    if (planted(Fault::get_reads_one_past_the_end) && index == list->size && list->tail) {
        return list->tail->value;
    }
    if (planted(Fault::get_loses_the_last_value) && index == list->size - 1) {
        return NO_VALUE;
    }
    const Node* node = index < 0 || index >= list->size ? nullptr : node_at(list, index);
    if (node == nullptr) {
        return NO_VALUE;
    }
    if (planted(Fault::get_answers_one_more)) {
        // One more, the largest int32 wrapping round to the smallest.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(node->value) + 1U);
    }
    return node->value;
}

std::int32_t remove_at(List* list, std::int32_t index) {
    if (planted(Fault::remove_takes_the_next_node) &&
        index < std::numeric_limits<std::int32_t>::max()) {
        ++index;
    }
    if (index < 0) {
        return NO_VALUE;
    }
    Node* before = nullptr;
    Node* node = list->head;
    if (index != 0) {
        before = node_at(list, index - 1);
        node = before == nullptr ? nullptr : before->next;
    }
    if (node == nullptr) {
        return NO_VALUE;
    }
    const std::int32_t value = node->value;
    if (planted(Fault::remove_removes_nothing)) {
        return value;
    }
    (before == nullptr ? list->head : before->next) = node->next;
    if (!planted(Fault::remove_keeps_the_count)) {
        --list->size;
    }
    if (node->next == nullptr && planted(Fault::remove_leaves_tail_behind)) {
        // tail still designates the node, so it is kept alive, not freed.
        faults::plan.strays.push_back(node);
        return value;
    }
    if (node->next == nullptr) {
        list->tail = before;
    }
    delete node;
    return value;
}

std::int32_t get_size(const List* list) {
    return list == nullptr ? NO_VALUE : list->size;
}

Node* node_after(const List* list, std::int32_t value) {
    const Node* node = list->head;
    for (std::int32_t seen = 0; node != nullptr && seen < list->size; ++seen) {
        if (node->value == value) {
            return node->next;
        }
        node = node->next;
    }
    return nullptr;
}

// A list destroyed here is no longer release_all's to free.
void destroy_list(List* list) {
    if (list != nullptr) {
        auto& lists = faults::plan.lists;
        lists.erase(std::remove(lists.begin(), lists.end(), list), lists.end());
        faults::free_chain(list->head);
        delete list;
    }
}

std::unique_ptr<Iterator> make_iterator(List* list) {
    return std::make_unique<Iterator>(Iterator{list, list->head, 0});
}

std::int32_t next_value(Iterator& iterator) {
    const int yielded = faults::plan.values_yielded;
    if (iterator.current == nullptr ||
        (planted(Fault::iterator_stops_after_five_values) && yielded == 5)) {
        return NO_VALUE;
    }
    if (planted(Fault::iterator_skips_the_third_value) && yielded == 2 &&
        iterator.current->next != nullptr) {
        iterator.current = iterator.current->next;
    }
    const Node* node = iterator.current;
    if (!planted(Fault::iterator_repeats_the_first_value) || yielded != 0) {
        iterator.current = node->next;
    }
    ++faults::plan.values_yielded;
    return node->value;
}

}  // namespace lista
