// SPDX-License-Identifier: MIT
#include <limits>

#include <lista/list/checks.hpp>
#include <lista/list/list.hpp>

#include "record_checks.hpp"

namespace lista {

namespace {

bool in_range(const List* list, std::int32_t index) {
    // With size 0 no index passes, so callers that got past this test can follow links from head
    // without testing for null.
    return index >= 0 && index < list->size;
}

}  // namespace

List* create_list() {
    return new List{nullptr, nullptr, 0};
}

Node* create_node(std::int32_t value) {
    return new Node{value, nullptr};
}

void push_back(List* list, std::int32_t value) {
    detail::expect_record("push_back", list);
    // At the largest int32, the increment at the end would be signed overflow, which is undefined
    // behaviour.
    if (list->size == std::numeric_limits<std::int32_t>::max()) {
        checks::length_exceeded("lista::push_back: the list holds the largest count");
    }
    // Allocate before touching any link: if this throws, head, tail and size still agree.
    Node* node = create_node(value);
    if (list->head == nullptr) {
        list->head = node;
    } else {
        list->tail->next = node;
    }
    list->tail = node;
    ++list->size;
}

std::int32_t get(const List* list, std::int32_t index) {
    detail::expect_record("get", list);
    if (!in_range(list, index)) {
        return NO_VALUE;
    }
    const Node* node = list->head;
    // Index 2 follows next twice, from the head to the third node.
    for (std::int32_t step = 0; step < index; ++step) {
        node = node->next;
    }
    return node->value;
}

std::int32_t remove_at(List* list, std::int32_t index) {
    detail::expect_record("remove_at", list);
    if (!in_range(list, index)) {
        return NO_VALUE;
    }
    // Stays null only for index 0, where head itself is the link to rewrite.
    Node* before = nullptr;
    Node* node = list->head;
    for (std::int32_t step = 0; step < index; ++step) {
        before = node;
        node = node->next;
    }
    if (before == nullptr) {
        list->head = node->next;
    } else {
        before->next = node->next;
    }
    // Removing index 0 of a one-node list leaves before null, so tail becomes null together with
    // head.
    if (node->next == nullptr) {
        list->tail = before;
    }
    // Copied out first, because the node is gone after the delete.
    const std::int32_t value = node->value;
    --list->size;
    delete node;
    return value;
}

std::int32_t get_size(const List* list) {
    // Must come before expect_record, which aborts on a null list where checks are on.
    if (list == nullptr) {
        return NO_VALUE;
    }
    detail::expect_record("get_size", list);
    return list->size;
}

Node* node_after(const List* list, std::int32_t value) {
    detail::expect_record("node_after", list);
    const Node* node = list->head;
    for (std::int32_t seen = 0; node != nullptr && seen < list->size; ++seen) {
        if (node->value == value) {
            return node->next;
        }
        node = node->next;
    }
    return nullptr;
}

void destroy_list(List* list) {
    if (list == nullptr) {
        return;
    }
    detail::expect_record("destroy_list", list);
    Node* node = list->head;
    while (node != nullptr) {
        // Read next while the node still exists; after the delete it can't be reached.
        Node* next = node->next;
        delete node;
        node = next;
    }
    delete list;
}

}  // namespace lista
