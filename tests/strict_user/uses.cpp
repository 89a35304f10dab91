// SPDX-License-Identifier: MIT
// Every public header, used the ways the README shows, by a user who builds
// with every warning on: compiled by check_strict_user.cmake, never run.
#include <lista/list/checks.hpp>
#include <lista/list/export.hpp>
#include <lista/list/iterator.hpp>
#include <lista/list/list.hpp>
#include <lista/list/owner.hpp>
#include <lista/list/values.hpp>
#include <lista/util/export.hpp>
#include <lista/util/util.hpp>
#if defined(LISTA_WITH_RANGE_V3)
#include <range/v3/algorithm/find.hpp>

#include <lista/list/range_v3.hpp>
#endif

#include <algorithm>
#include <array>
#include <cstdint>
#include <iostream>
#include <ranges>

namespace {

// Reads the first value four ways, so the list must not be empty: begin() is dereferenced without
// a check against end(). With 7 in front the sum is 28.
std::int32_t first_values(lista::List* list) {
    std::int32_t sum = lista::values(list).front();
    sum += *lista::values(list).begin();
    // The pointer to const makes the next two calls use the view of a list that may only be read.
    const lista::List* read_only = list;
    sum += lista::values(read_only).front();
    sum += *lista::values(read_only).begin();
    return sum;
}

std::int32_t walk_values(lista::List* list) {
    std::int32_t sum = 0;
    // The loop variable is a reference, so the increment is stored in the list itself: a 7 becomes
    // 8, which the search below can then find.
    for (std::int32_t& value : lista::values(list)) {
        value += 1;
        sum += value;
    }
    auto it = lista::values(list).begin();
    if (it != lista::values(list).end()) {
        sum += *it++;
    }
    // The view passed in is a temporary. This compiles only if it is a borrowed range; otherwise
    // find returns std::ranges::dangling, which cannot be compared with end().
    if (std::ranges::find(lista::values(list), 8) != lista::values(list).end()) {
        sum += 8;
    }
#if defined(LISTA_WITH_RANGE_V3)
    if (ranges::find(lista::values(list), 9) != lista::values(list).end()) {
        sum += 9;
    }
#endif
    return sum;
}

std::int32_t walk_iterator(lista::List* list) {
    std::int32_t sum = 0;
    const auto iter = lista::make_iterator(list);
    // NO_VALUE ends the walk, so a marker stored in the list would stop it early, before the
    // values behind it.
    for (std::int32_t value = lista::next_value(*iter); value != lista::NO_VALUE;
         value = lista::next_value(*iter)) {
        sum += value;
    }
    return sum;
}

// The C form: a list freed by hand.
std::int32_t use_by_hand() {
    lista::List* list = lista::create_list();
    lista::push_back(list, 3);
    // Read before the list is destroyed, since the pointer is no longer valid afterwards.
    const std::int32_t size = lista::get_size(list);
    lista::destroy_list(list);
    return size;
}

}  // namespace

int main() {
    const lista::OwnedList owned = lista::make_list();
    // A borrowed pointer: owned keeps the list, so unlike in use_by_hand nothing here calls
    // destroy_list.
    lista::List* list = owned.get();
    lista::push_back(list, 7);
    lista::push_back(list, lista::NO_VALUE);
    const std::int32_t sum =
        first_values(list) + walk_values(list) + walk_iterator(list) + use_by_hand();
    const std::array<std::int32_t, 2> pair{sum, lista::get_size(list)};
    lista::print_array(pair);
    lista::print_array(pair, std::cout);
    const bool same = lista::arrays_equal(pair, pair);
    return same && lista::hash_string("lista") != 0 ? 0 : 1;
}
