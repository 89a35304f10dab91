// SPDX-License-Identifier: MIT
// The list side by side with std::forward_list, which does the same work
// (one heap node per element), and std::vector, for N from 1,000 to
// 1,000,000; and beside GLib's two lists, the usual ones in C: GQueue, which
// keeps a tail as List does, and GSList, built by prepending and reversing
// once, as GLib advises. Each benchmark reports time per element
// ("per_element").
//
// Work that is not being measured (destroying what an append built, building
// what a destroy frees) runs with the timer paused, the same way for every
// container. Both lists are built alike, record first and then the nodes:
// the order in which blocks return to the allocator decides where the next
// nodes land, and so how fast they are walked and freed.
//
// The walks read containers built once, in main, before any benchmark has
// freed a block: every container's nodes then lie one after another in the
// order of the list, and stay there for every repetition. A list built
// afresh for each repetition lands wherever the benchmarks before it left
// free blocks, and its walk then measures that placement (it varied by up
// to twice the time) more than the loop.

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <forward_list>
#include <glib.h>
#include <map>
#include <memory>
#include <vector>

#include <lista/list/iterator.hpp>
#include <lista/list/list.hpp>
#include <lista/list/values.hpp>

#include "support/lists.hpp"

namespace {

using lista::List;
using lista::support::OwnedList;

std::int32_t count_of(const benchmark::State& state) {
    return static_cast<std::int32_t>(state.range(0));
}

OwnedList filled_list(std::int32_t count) {
    OwnedList list{lista::create_list()};
    for (std::int32_t value = 0; value < count; ++value) {
        lista::push_back(list.get(), value);
    }
    return list;
}

using ForwardList = std::forward_list<std::int32_t>;

// Like create_list and push_back: the header is allocated first, then the
// nodes in order, so both containers meet the allocator in the same way.
std::unique_ptr<ForwardList> filled_forward_list(std::int32_t count) {
    auto list = std::make_unique<ForwardList>();
    auto end = list->before_begin();
    for (std::int32_t value = 0; value < count; ++value) {
        end = list->insert_after(end, value);
    }
    return list;
}

std::vector<std::int32_t> filled_vector(std::int32_t count) {
    std::vector<std::int32_t> values;
    values.reserve(static_cast<std::size_t>(count));
    for (std::int32_t value = 0; value < count; ++value) {
        values.push_back(value);
    }
    return values;
}

// GLib's lists hold pointers: the value travels in one, as GINT_TO_POINTER
// would carry it.
gpointer as_data(std::int32_t value) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr) ; the value is the pointer, as GLib's own is
    return reinterpret_cast<gpointer>(static_cast<std::intptr_t>(value));
}

std::int32_t as_value(gconstpointer data) {
    return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(data));
}

struct GQueueDeleter {
    void operator()(GQueue* queue) const { g_queue_free(queue); }
};
using OwnedGQueue = std::unique_ptr<GQueue, GQueueDeleter>;

struct GSListDeleter {
    void operator()(GSList* list) const { g_slist_free(list); }
};
using OwnedGSList = std::unique_ptr<GSList, GSListDeleter>;

OwnedGQueue filled_gqueue(std::int32_t count) {
    OwnedGQueue queue{g_queue_new()};
    for (std::int32_t value = 0; value < count; ++value) {
        g_queue_push_tail(queue.get(), as_data(value));
    }
    return queue;
}

GSList* prepended_then_reversed(std::int32_t count) {
    GSList* list = nullptr;
    for (std::int32_t value = 0; value < count; ++value) {
        list = g_slist_prepend(list, as_data(value));
    }
    return g_slist_reverse(list);
}

void report_per_element(benchmark::State& state) {
    state.counters["per_element"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetComplexityN(state.range(0));
}

// Append ---------------------------------------------------------------------

void BM_Append_List(benchmark::State& state) {
    const std::int32_t count = count_of(state);
    for (auto _ : state) {
        List* list = lista::create_list();
        for (std::int32_t value = 0; value < count; ++value) {
            lista::push_back(list, value);
        }
        benchmark::DoNotOptimize(list->tail);
        state.PauseTiming();
        lista::destroy_list(list);
        state.ResumeTiming();
    }
    report_per_element(state);
}

void BM_Append_ForwardList(benchmark::State& state) {
    const std::int32_t count = count_of(state);
    for (auto _ : state) {
        auto list = std::make_unique<ForwardList>();
        auto end = list->before_begin();
        for (std::int32_t value = 0; value < count; ++value) {
            end = list->insert_after(end, value);
        }
        benchmark::DoNotOptimize(*end);
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    report_per_element(state);
}

void BM_Append_Vector(benchmark::State& state) {
    const std::int32_t count = count_of(state);
    for (auto _ : state) {
        auto values = std::make_unique<std::vector<std::int32_t>>();
        for (std::int32_t value = 0; value < count; ++value) {
            values->push_back(value);
        }
        benchmark::DoNotOptimize(values->back());
        state.PauseTiming();
        values.reset();
        state.ResumeTiming();
    }
    report_per_element(state);
}

void BM_Append_GQueue(benchmark::State& state) {
    const std::int32_t count = count_of(state);
    for (auto _ : state) {
        GQueue* queue = g_queue_new();
        for (std::int32_t value = 0; value < count; ++value) {
            g_queue_push_tail(queue, as_data(value));
        }
        benchmark::DoNotOptimize(queue->tail);
        state.PauseTiming();
        g_queue_free(queue);
        state.ResumeTiming();
    }
    report_per_element(state);
}

void BM_Append_GSList(benchmark::State& state) {
    const std::int32_t count = count_of(state);
    for (auto _ : state) {
        GSList* list = prepended_then_reversed(count);
        benchmark::DoNotOptimize(list);
        state.PauseTiming();
        g_slist_free(list);
        state.ResumeTiming();
    }
    report_per_element(state);
}

// Walk -----------------------------------------------------------------------

constexpr std::array<std::int32_t, 4> kSizes{1'000, 10'000, 100'000, 1'000'000};

struct WalkedContainers {
    std::map<std::int32_t, OwnedList> lists;
    std::map<std::int32_t, std::unique_ptr<ForwardList>> forward_lists;
    std::map<std::int32_t, std::vector<std::int32_t>> vectors;
    std::map<std::int32_t, OwnedGQueue> gqueues;
    std::map<std::int32_t, OwnedGSList> gslists;
};

// Built at its first call, which main makes before running any benchmark.
const WalkedContainers& walked() {
    static const WalkedContainers containers = [] {
        WalkedContainers built;
        for (const std::int32_t count : kSizes) {
            built.lists.emplace(count, filled_list(count));
            built.forward_lists.emplace(count, filled_forward_list(count));
            built.vectors.emplace(count, filled_vector(count));
            built.gqueues.emplace(count, filled_gqueue(count));
            built.gslists.emplace(count, OwnedGSList{prepended_then_reversed(count)});
        }
        return built;
    }();
    return containers;
}

void BM_Walk_List(benchmark::State& state) {
    List* const list = walked().lists.at(count_of(state)).get();
    for (auto _ : state) {
        const auto iter = lista::make_iterator(list);
        std::int64_t sum = 0;
        for (std::int32_t value = lista::next_value(*iter); value != lista::NO_VALUE;
             value = lista::next_value(*iter)) {
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
    report_per_element(state);
}

template <typename Range>
void walk_with_range_for(benchmark::State& state, const Range& range) {
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (const std::int32_t value : range) {
            // cppcheck-suppress useStlAlgorithm ; the range-for loop is what is measured
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
    report_per_element(state);
}

void BM_Walk_ListValues(benchmark::State& state) {
    const List* const list = walked().lists.at(count_of(state)).get();
    walk_with_range_for(state, lista::values(list));
}

void BM_Walk_ForwardList(benchmark::State& state) {
    walk_with_range_for(state, *walked().forward_lists.at(count_of(state)));
}

void BM_Walk_Vector(benchmark::State& state) {
    walk_with_range_for(state, walked().vectors.at(count_of(state)));
}

// A GLib list is walked by its links, as GLib's own g_slist_foreach does.
template <typename Link>
void walk_links(benchmark::State& state, const Link* head) {
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (const Link* link = head; link != nullptr; link = link->next) {
            sum += as_value(link->data);
        }
        benchmark::DoNotOptimize(sum);
    }
    report_per_element(state);
}

void BM_Walk_GQueue(benchmark::State& state) {
    walk_links(state, walked().gqueues.at(count_of(state))->head);
}

void BM_Walk_GSList(benchmark::State& state) {
    walk_links(state, walked().gslists.at(count_of(state)).get());
}

// Destroy --------------------------------------------------------------------

void BM_Destroy_List(benchmark::State& state) {
    const std::int32_t count = count_of(state);
    for (auto _ : state) {
        state.PauseTiming();
        List* list = filled_list(count).release();
        state.ResumeTiming();
        lista::destroy_list(list);
    }
    report_per_element(state);
}

void BM_Destroy_ForwardList(benchmark::State& state) {
    const std::int32_t count = count_of(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto list = filled_forward_list(count);
        state.ResumeTiming();
        list.reset();
    }
    report_per_element(state);
}

void BM_Destroy_GQueue(benchmark::State& state) {
    const std::int32_t count = count_of(state);
    for (auto _ : state) {
        state.PauseTiming();
        GQueue* queue = filled_gqueue(count).release();
        state.ResumeTiming();
        g_queue_free(queue);
    }
    report_per_element(state);
}

void BM_Destroy_GSList(benchmark::State& state) {
    const std::int32_t count = count_of(state);
    for (auto _ : state) {
        state.PauseTiming();
        GSList* list = prepended_then_reversed(count);
        state.ResumeTiming();
        g_slist_free(list);
    }
    report_per_element(state);
}

// Indexed access and size ----------------------------------------------------

void BM_Get_LastIndex(benchmark::State& state) {
    const std::int32_t count = count_of(state);
    const OwnedList list = filled_list(count);
    for (auto _ : state) {
        benchmark::DoNotOptimize(lista::get(list.get(), count - 1));
    }
    report_per_element(state);
}

// Each iteration removes the last value and appends it again, so the list
// keeps its length; the append is constant time and the walk dominates.
void BM_RemoveAt_LastIndex(benchmark::State& state) {
    const std::int32_t count = count_of(state);
    const OwnedList list = filled_list(count);
    for (auto _ : state) {
        const std::int32_t value = lista::remove_at(list.get(), count - 1);
        lista::push_back(list.get(), value);
        benchmark::DoNotOptimize(list->tail);
    }
    report_per_element(state);
}

void BM_GetSize(benchmark::State& state) {
    const OwnedList list = filled_list(count_of(state));
    for (auto _ : state) {
        benchmark::DoNotOptimize(lista::get_size(list.get()));
    }
    state.SetComplexityN(state.range(0));
}

void sizes(benchmark::internal::Benchmark* benchmark) {
    for (const std::int32_t count : kSizes) {
        benchmark->Arg(count);
    }
}

}  // namespace

BENCHMARK(BM_Append_List)->Apply(sizes);
BENCHMARK(BM_Append_ForwardList)->Apply(sizes);
BENCHMARK(BM_Append_Vector)->Apply(sizes);
BENCHMARK(BM_Append_GQueue)->Apply(sizes);
BENCHMARK(BM_Append_GSList)->Apply(sizes);
BENCHMARK(BM_Walk_List)->Apply(sizes);
BENCHMARK(BM_Walk_ListValues)->Apply(sizes);
BENCHMARK(BM_Walk_ForwardList)->Apply(sizes);
BENCHMARK(BM_Walk_Vector)->Apply(sizes);
BENCHMARK(BM_Walk_GQueue)->Apply(sizes);
BENCHMARK(BM_Walk_GSList)->Apply(sizes);
BENCHMARK(BM_Destroy_List)->Apply(sizes);
BENCHMARK(BM_Destroy_ForwardList)->Apply(sizes);
BENCHMARK(BM_Destroy_GQueue)->Apply(sizes);
BENCHMARK(BM_Destroy_GSList)->Apply(sizes);
BENCHMARK(BM_Get_LastIndex)->Apply(sizes)->Complexity(benchmark::oN);
BENCHMARK(BM_RemoveAt_LastIndex)->Apply(sizes)->Complexity(benchmark::oN);
BENCHMARK(BM_GetSize)->Apply(sizes)->Complexity(benchmark::o1);

int main(int argc, char** argv) {
    static_cast<void>(walked());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
