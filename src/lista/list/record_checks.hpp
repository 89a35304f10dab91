// SPDX-License-Identifier: MIT
#pragma once

// The checks that the compiled operations start with; not installed.

#include <lista/list/checks.hpp>
#include <lista/list/list.hpp>

namespace lista::detail {

// Checks that list is non-null and that its record keeps the invariants that
// cost O(1) to see; function names the operation in a failure's message.
inline void expect_record([[maybe_unused]] const char* function,
                          [[maybe_unused]] const List* list) {
    LISTA_EXPECT(function, list != nullptr);
    LISTA_EXPECT(function, list->size >= 0);
    LISTA_EXPECT(function, (list->head == nullptr) == (list->tail == nullptr));
    LISTA_EXPECT(function, (list->head == nullptr) == (list->size == 0));
}

}  // namespace lista::detail
