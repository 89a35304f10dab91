// SPDX-License-Identifier: MIT
// Uses the installed list in its owner, its iterator and the utilities.
// Prints the list as an array and exits with 0 when every answer is the one
// expected.

#include <array>
#include <cstdint>
#include <iostream>
#include <vector>

#include <lista/list/iterator.hpp>
#include <lista/list/list.hpp>
#include <lista/list/owner.hpp>
#include <lista/util/util.hpp>

int main() {
    const lista::OwnedList owned = lista::make_list();
    lista::List* list = owned.get();
    for (const std::int32_t value : {3, 1, 4, 1, 5}) {
        lista::push_back(list, value);
    }
    lista::remove_at(list, 3);

    std::vector<std::int32_t> walked;
    const auto iter = lista::make_iterator(list);
    for (std::int32_t value = lista::next_value(*iter); value != lista::NO_VALUE;
         value = lista::next_value(*iter)) {
        walked.push_back(value);
    }

    constexpr std::array<std::int32_t, 4> expected{3, 1, 4, 5};
    const bool sound = lista::arrays_equal(walked, expected) && lista::get_size(list) == 4 &&
                       lista::get(list, 2) == 4 && lista::hash_string("abc") == 20874U;
    lista::print_array(walked, std::cout);
    return sound ? 0 : 1;
}
