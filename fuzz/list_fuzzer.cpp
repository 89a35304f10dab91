// SPDX-License-Identifier: MIT
// Differential fuzz target: the list against a std::vector model.
//
// The input is read as a sequence of steps, each an opcode byte and the
// bytes of its arguments. The steps are the operations of the table of
// operations (support/operations.hpp), in its order, and two steps of the
// iterators (advance one, drop one) at opcodes 6 and 7, where the committed
// corpus has them. An operation with a model here is applied both to a List
// and to the model and its result compared; one without is called with
// arguments read from the input and checked for what its row says (an
// operation that never alters the list leaves every node in place), and the
// model then takes the list's values. After every step the list's
// invariants, its contents (read node by node, and through values() as a
// standard range) and the place of every live iterator are checked.
// Up to four iterators walk the list while it changes; the harness never
// removes the node one of them stands on, as the list's contract requires,
// and drops them before an operation without a model alters the list.
// Any difference aborts, which the fuzzer reports as a crash.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <lista/list/iterator.hpp>
#include <lista/list/list.hpp>
#include <lista/list/values.hpp>

#include "support/lists.hpp"
#include "support/operations.hpp"

namespace {

using lista::List;
using lista::NO_VALUE;
using lista::Node;
using lista::support::Change;
using lista::support::kOperations;
using lista::support::Operation;

[[noreturn]] void fail(std::string_view what) {
    static_cast<void>(std::fprintf(stderr, "list differs from its model: %.*s\n",
                                   static_cast<int>(what.size()), what.data()));
    std::abort();
}

void expect(bool holds, std::string_view what) {
    if (!holds) {
        fail(what);
    }
}

// Reads the input front to back; past its end every read gives zero.
class Input {
public:
    explicit Input(std::span<const std::uint8_t> bytes) : bytes_{bytes} {}

    [[nodiscard]] bool done() const { return at_ >= bytes_.size(); }

    std::uint8_t byte() { return done() ? std::uint8_t{0} : bytes_[at_++]; }

    // A number below bound, which must not be 0.
    std::size_t below(std::size_t bound) { return static_cast<std::size_t>(byte()) % bound; }

    std::int32_t int32() {
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            bits |= static_cast<std::uint32_t>(byte()) << shift;
        }
        std::int32_t value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// An iterator and where the model says it stands: the index of the node
// under current, or nothing once it has passed the tail.
struct Walker {
    std::unique_ptr<lista::Iterator> iter;
    std::optional<std::size_t> position;

    // The node at index was removed; nodes after it moved one place down.
    void node_removed(std::size_t index) {
        if (position && *position > index) {
            --*position;
        }
    }

    // next_value yielded the value under current: move to the next index,
    // or past the tail when that was the last of size values.
    void advanced(std::size_t size) {
        if (!position) {
            fail("a walker past the tail advanced");
        }
        ++*position;
        if (*position == size) {
            position.reset();
        }
    }
};

constexpr std::size_t kWalkers = 4;

class Harness {
public:
    Harness() = default;
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;
    ~Harness() {
        drop_walkers();
        lista::destroy_list(list_);
    }

    void step(Input& in) {
        const std::size_t opcode = in.below(kOperations.size() + 2);
        if (opcode == kIteratorStepsAt) {
            step_walker(in.below(kWalkers));
        } else if (opcode == kIteratorStepsAt + 1) {
            walkers_.at(in.below(kWalkers)).reset();
        } else {
            const std::size_t row = opcode < kIteratorStepsAt ? opcode : opcode - 2;
            const Model model = models().at(row);
            if (model != nullptr) {
                (this->*model)(in);
            } else {
                unmodelled(kOperations.at(row), in);
            }
        }
        check();
    }

private:
    static constexpr std::size_t kIteratorStepsAt = 6;
    static_assert(kOperations.size() >= kIteratorStepsAt);

    using Model = void (Harness::*)(Input&);

    // The model of each row of the table, by its place there; null for a row
    // without one. A model that names no row aborts the run.
    static const std::array<Model, kOperations.size()>& models() {
        static const std::array<Model, kOperations.size()> by_row = [] {
            const auto named = std::to_array<std::pair<std::string_view, Model>>({
                {"push_back", &Harness::model_push_back},
                {"get", &Harness::model_get},
                {"remove_at", &Harness::model_remove_at},
                {"get_size", &Harness::model_get_size},
                {"node_after", &Harness::model_node_after},
                {"make_iterator", &Harness::model_make_iterator},
                {"destroy_list", &Harness::model_destroy_list},
            });
            std::array<Model, kOperations.size()> models{};
            for (const auto& [name, model] : named) {
                std::size_t row = 0;
                while (row < kOperations.size() && kOperations.at(row).name != name) {
                    ++row;
                }
                expect(row < kOperations.size(), "a model names no operation of the table");
                models.at(row) = model;
            }
            return models;
        }();
        return by_row;
    }

    void model_push_back(Input& in) { push_back(choose_value(in)); }
    void model_get(Input& in) { get(choose_index(in)); }
    void model_remove_at(Input& in) { remove_at(choose_index(in)); }
    void model_get_size(Input& /*in*/) { expect(lista::get_size(list_) == size(), "get_size"); }
    void model_node_after(Input& in) { node_after(choose_value(in)); }
    void model_make_iterator(Input& in) { make_walker(in.below(kWalkers)); }
    void model_destroy_list(Input& /*in*/) { replace_list(); }

    // The arguments of an operation without a model, read from the input.
    class InputArguments final : public lista::support::Arguments {
    public:
        InputArguments(Harness& harness, Input& in) : harness_{harness}, in_{in} {}

        std::int32_t value() override { return harness_.choose_value(in_); }
        std::int32_t index() override { return harness_.choose_index(in_); }

    private:
        Harness& harness_;
        Input& in_;
    };

    void expect_invariants() const {
        const std::string_view broken = lista::support::broken_invariant(*list_);
        if (!broken.empty()) {
            fail(broken);
        }
    }

    void unmodelled(const Operation& operation, Input& in) {
        InputArguments arguments{*this, in};
        switch (operation.change) {
            case Change::kNone: {
                const List record = *list_;
                const auto nodes = lista::support::nodes_of(*list_);
                operation.call(list_, arguments);
                expect_invariants();
                expect(list_->head == record.head && list_->tail == record.tail &&
                           list_->size == record.size && lista::support::nodes_of(*list_) == nodes,
                       operation.name);
                break;
            }
            case Change::kAlters:
                // Which nodes it keeps is not known here: no iterator may
                // stand on one it removes.
                drop_walkers();
                operation.call(list_, arguments);
                expect_invariants();
                model_ = lista::support::values_of(*list_);
                break;
            case Change::kFrees:
                drop_walkers();
                operation.call(list_, arguments);
                list_ = lista::create_list();
                model_.clear();
                break;
        }
    }

    [[nodiscard]] std::int32_t size() const { return static_cast<std::int32_t>(model_.size()); }

    // Small values repeat often, so node_after meets duplicates; the marker
    // and values already stored come up too.
    std::int32_t choose_value(Input& in) {
        switch (in.below(4)) {
            case 0:
                return static_cast<std::int8_t>(in.byte());
            case 1:
                return in.int32();
            case 2:
                return NO_VALUE;
            default:
                return model_.empty() ? in.int32() : model_.at(in.below(model_.size()));
        }
    }

    std::int32_t choose_index(Input& in) {
        const std::int32_t n = size();
        switch (in.below(6)) {
            case 0:
                return -1 - static_cast<std::int32_t>(in.byte());
            case 1:
                return std::numeric_limits<std::int32_t>::min();
            case 2:
                return n == 0 ? 0 : static_cast<std::int32_t>(in.below(model_.size()));
            case 3:
                return n + static_cast<std::int32_t>(in.below(3));
            case 4:
                return n - 1;
            default:
                return in.int32();
        }
    }

    [[nodiscard]] bool in_range(std::int32_t index) const { return index >= 0 && index < size(); }

    void push_back(std::int32_t value) {
        lista::push_back(list_, value);
        model_.push_back(value);
    }

    void get(std::int32_t index) {
        const std::int32_t expected =
            in_range(index) ? model_.at(static_cast<std::size_t>(index)) : NO_VALUE;
        expect(lista::get(list_, index) == expected, "get");
    }

    [[nodiscard]] bool a_walker_stands_on(std::size_t index) const {
        return std::any_of(walkers_.begin(), walkers_.end(),
                           [index](const std::optional<Walker>& walker) {
                               return walker && walker->position == index;
                           });
    }

    void remove_at(std::int32_t index) {
        if (!in_range(index)) {
            expect(lista::remove_at(list_, index) == NO_VALUE, "remove_at out of range");
            return;
        }
        const auto at = static_cast<std::size_t>(index);
        if (a_walker_stands_on(at)) {
            return;
        }
        expect(lista::remove_at(list_, index) == model_.at(at), "remove_at value");
        model_.erase(model_.begin() + index);
        for (std::optional<Walker>& walker : walkers_) {
            if (walker) {
                walker->node_removed(at);
            }
        }
    }

    void node_after(std::int32_t value) {
        const Node* found = lista::node_after(list_, value);
        const auto nodes = lista::support::nodes_of(*list_);
        const Node* expected = nullptr;
        for (std::size_t i = 0; i < model_.size(); ++i) {
            if (model_[i] == value) {
                expected = i + 1 < nodes.size() ? nodes[i + 1] : nullptr;
                break;
            }
        }
        expect(found == expected, "node_after");
    }

    void make_walker(std::size_t slot) {
        auto iter = lista::make_iterator(list_);
        expect(iter->list == list_ && iter->current == list_->head && iter->position == 0,
               "make_iterator");
        const std::optional<std::size_t> position =
            model_.empty() ? std::nullopt : std::optional<std::size_t>{0};
        walkers_.at(slot) = Walker{std::move(iter), position};
    }

    void step_walker(std::size_t slot) {
        std::optional<Walker>& walker = walkers_.at(slot);
        if (!walker) {
            return;
        }
        const std::int32_t value = lista::next_value(*walker->iter);
        if (!walker->position) {
            expect(value == NO_VALUE, "next_value after the walk ended");
            return;
        }
        expect(value == model_.at(*walker->position), "next_value");
        walker->advanced(model_.size());
    }

    void drop_walkers() {
        for (auto& walker : walkers_) {
            walker.reset();
        }
    }

    // Iterators must not outlive the list they walk.
    void replace_list() {
        drop_walkers();
        lista::destroy_list(list_);
        list_ = lista::create_list();
        model_.clear();
    }

    void check() const {
        expect_invariants();
        expect(lista::support::values_of(*list_) == model_, "contents");
        const auto view = lista::values(list_);
        expect(std::equal(view.begin(), view.end(), model_.begin(), model_.end()), "values()");
        const List* read_only = list_;
        const auto read_view = lista::values(read_only);
        expect(std::equal(read_view.begin(), read_view.end(), model_.begin(), model_.end()),
               "values() of a const list");
        const auto nodes = lista::support::nodes_of(*list_);
        for (const auto& walker : walkers_) {
            if (!walker) {
                continue;
            }
            const Node* expected = walker->position ? nodes.at(*walker->position) : nullptr;
            expect(walker->iter->current == expected, "iterator's current node");
            expect(walker->iter->position == 0, "iterator's position field");
        }
    }

    List* list_ = lista::create_list();
    std::vector<std::int32_t> model_;
    std::array<std::optional<Walker>, kWalkers> walkers_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in{std::span<const std::uint8_t>{data, size}};
    Harness harness;
    while (!in.done()) {
        harness.step(in);
    }
    return 0;
}
