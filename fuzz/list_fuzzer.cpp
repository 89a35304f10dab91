// SPDX-License-Identifier: MIT
// Differential fuzz target: the list against the models of the table of
// operations (support/operations.hpp).
//
// The input is read as a sequence of steps, each an opcode byte and the
// bytes of its arguments. An opcode (the byte modulo kOpcodes) names the
// row of the table that has it, or one of two steps of the iterators
// (advance one, drop one); any other opcode is skipped, its byte read and
// nothing done, so that a row added later changes no input that does not
// use its opcode. Each row's call is compared with its model
// (support/differential.hpp): its result, the list's invariants and its
// values, and, where its row says it never alters the list, every node kept
// in place. After every step the list's invariants, its contents (read node
// by node, and through values() as a standard range) and the place of every
// live iterator are checked.
// Up to four iterators walk the list while it changes; the harness never
// removes the node one of them stands on, as the list's contract requires,
// and drops them before a call that alters the list other than push_back and
// remove_at, since which nodes such a call keeps is not known here.
// Any difference aborts, which the fuzzer reports as a crash.

#include "list_fuzzer.hpp"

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
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <lista/list/iterator.hpp>
#include <lista/list/list.hpp>
#include <lista/list/values.hpp>

#include "support/differential.hpp"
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

    // Takes one step of the input and names it: the row of its operation,
    // an iterator step, or kSkipped for an opcode of neither.
    std::string_view step(Input& in) {
        const auto opcode = static_cast<std::uint8_t>(in.byte() % lista::support::kOpcodes);
        std::string_view name = kSkipped;
        if (opcode == lista::support::kAdvanceIteratorOpcode) {
            step_walker(in.below(kWalkers));
            name = kAdvanceIterator;
        } else if (opcode == lista::support::kDropIteratorOpcode) {
            walkers_.at(in.below(kWalkers)).reset();
            name = kDropIterator;
        } else if (const Operation* row = row_of(opcode)) {
            apply(*row, in);
            name = row->name;
        }
        check();
        return name;
    }

    static constexpr std::string_view kAdvanceIterator = "advance_iterator";
    static constexpr std::string_view kDropIterator = "drop_iterator";
    static constexpr std::string_view kSkipped = "skipped";

private:
    static const Operation* row_of(std::uint8_t opcode) {
        const auto* row = std::find_if(kOperations.begin(), kOperations.end(),
                                       [opcode](const Operation& r) { return r.opcode == opcode; });
        return row == kOperations.end() ? nullptr : row;
    }

    // The row's call on the list against its model, with arguments read
    // from the input. The walkers stay through a call that keeps every node
    // but the one it removes, which none of them may stand on; any other
    // call that alters the list drops them first, as which nodes it keeps is
    // not known here.
    void apply(const Operation& row, Input& in) {
        InputArguments source{*this, in};
        lista::support::Expectation expected = lista::support::modelled(row, model_, source);
        const std::optional<std::size_t> removed = removed_by(row, expected);
        if (removed && a_walker_stands_on(*removed)) {
            return;
        }
        if (row.change != Change::kNone && !removed && row.name != "push_back") {
            drop_walkers();
        }
        const std::string difference = lista::support::difference(row, list_, expected);
        if (!difference.empty()) {
            fail(difference);
        }
        model_ = std::move(expected.contents);
        if (removed) {
            for (std::optional<Walker>& walker : walkers_) {
                if (walker) {
                    walker->node_removed(*removed);
                }
            }
        }
        if (row.name == "make_iterator") {
            make_walker(in.below(kWalkers));
        }
    }

    // The index of the node a call of remove_at removes, if any.
    [[nodiscard]] std::optional<std::size_t> removed_by(
        const Operation& row, const lista::support::Expectation& expected) const {
        if (row.name != "remove_at") {
            return std::nullopt;
        }
        const std::int32_t index = expected.arguments.at(0).number;
        if (!lista::support::in_range(model_, index)) {
            return std::nullopt;
        }
        return static_cast<std::size_t>(index);
    }

    // The arguments of a call, read from the input.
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

    [[nodiscard]] bool a_walker_stands_on(std::size_t index) const {
        return std::any_of(walkers_.begin(), walkers_.end(),
                           [index](const std::optional<Walker>& walker) {
                               return walker && walker->position == index;
                           });
    }

    // A new iterator in slot, where make_iterator's row has just checked
    // what one is made as.
    void make_walker(std::size_t slot) {
        const std::optional<std::size_t> position =
            model_.empty() ? std::nullopt : std::optional<std::size_t>{0};
        walkers_.at(slot) = Walker{lista::make_iterator(list_), position};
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

    void check() const {
        expect_invariants();
        expect(lista::support::holds(*list_, model_), "contents");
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

std::vector<std::string_view> lista::fuzz::steps_of(std::span<const std::uint8_t> input) {
    Input in{input};
    Harness harness;
    std::vector<std::string_view> steps;
    while (!in.done()) {
        steps.push_back(harness.step(in));
    }
    return steps;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in{std::span<const std::uint8_t>{data, size}};
    Harness harness;
    while (!in.done()) {
        harness.step(in);
    }
    return 0;
}
