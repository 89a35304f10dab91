// SPDX-License-Identifier: MIT
// Built as every test is, and with ThreadSanitizer by check_threads.cmake.
// Without an argument it uses lists from several threads in the ways lista
// allows and, when every thread saw the right values (separate lists in
// separate threads, and several readers of one list), says so on standard
// output and exits 0, so that an emulator that runs nothing cannot pass it.
// With the argument "race" two threads append to one list with no lock,
// which ThreadSanitizer must report: the proof that it watches.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numeric>
#include <string_view>
#include <thread>
#include <vector>

#include <lista/list/iterator.hpp>
#include <lista/list/list.hpp>
#include <lista/list/values.hpp>

namespace {

constexpr int kThreads = 4;
constexpr std::int32_t kValues = 2000;

// Joins every thread of the group, each running work(its number).
void run_threads(const std::function<void(int)>& work) {
    std::vector<std::thread> threads;
    threads.reserve(kThreads);
    for (int number = 0; number < kThreads; ++number) {
        threads.emplace_back(work, number);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

// Each thread makes, changes and destroys a list of its own.
bool separate_lists() {
    std::vector<std::int64_t> sums(kThreads);
    run_threads([&sums](int number) {
        lista::List* list = lista::create_list();
        for (std::int32_t value = 0; value < kValues; ++value) {
            lista::push_back(list, value);
        }
        while (lista::get_size(list) > kValues / 2) {
            lista::remove_at(list, 0);
        }
        const auto view = lista::values(static_cast<const lista::List*>(list));
        sums.at(static_cast<std::size_t>(number)) = std::accumulate(view.begin(), view.end(), 0LL);
        lista::destroy_list(list);
    });
    constexpr std::int64_t kExpected = std::int64_t{kValues / 2} * (kValues / 2 + kValues - 1) / 2;
    return std::all_of(sums.begin(), sums.end(), [](std::int64_t sum) { return sum == kExpected; });
}

// Several threads read one list at once by every operation that never alters it.
bool readers_of_one_list() {
    lista::List* list = lista::create_list();
    for (std::int32_t value = 0; value < kValues; ++value) {
        lista::push_back(list, value);
    }
    std::vector<int> good(kThreads);
    run_threads([list, &good](int number) {
        const lista::List* shared = list;
        bool ok = lista::get_size(shared) == kValues && lista::get(shared, 7) == 7 &&
                  lista::node_after(shared, 41)->value == 42;
        std::int32_t walked = 0;
        for (const std::int32_t value : lista::values(shared)) {
            ok = ok && value == walked++;
        }
        const auto iter = lista::make_iterator(list);
        std::int32_t expected = 0;
        for (std::int32_t value = lista::next_value(*iter); value != lista::NO_VALUE;
             value = lista::next_value(*iter)) {
            ok = ok && value == expected++;
        }
        good.at(static_cast<std::size_t>(number)) =
            ok && walked == kValues && expected == kValues ? 1 : 0;
    });
    lista::destroy_list(list);
    return std::all_of(good.begin(), good.end(), [](int ok) { return ok == 1; });
}

// Two threads append to one list with no lock: a race, on purpose.
void unlocked_writers() {
    lista::List* list = lista::create_list();
    run_threads([list](int /*number*/) {
        for (std::int32_t value = 0; value < 100; ++value) {
            lista::push_back(list, value);
        }
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view{argv[1]} == "race") {
        unlocked_writers();
        return 0;
    }
    const bool separate = separate_lists();
    const bool readers = readers_of_one_list();
    if (!separate || !readers) {
        static_cast<void>(std::fprintf(stderr, "separate lists: %s, readers of one list: %s\n",
                                       separate ? "right" : "WRONG", readers ? "right" : "WRONG"));
        return 1;
    }
    static_cast<void>(std::puts("separate lists: right, readers of one list: right"));
    return 0;
}
