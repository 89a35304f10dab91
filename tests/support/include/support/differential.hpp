// SPDX-License-Identifier: MIT
#pragma once

// A row of the table of operations against its model: its call on a list and
// its model on the list's values, given the same arguments, must give the
// same result and leave the same values, and the call must keep the list's
// invariants (and, where its row says it never alters the list, every node in
// place). The fuzzer compares each of its calls so; differences_from_model
// drives a row from many lists and arguments, for the unit tests and the
// planted faults.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <lista/list/list.hpp>

#include "support/lists.hpp"
#include "support/operations.hpp"

namespace lista::support {

// An argument drawn for a call.
struct Drawn {
    enum class Kind : std::uint8_t { kValue, kIndex };

    Kind kind;
    std::int32_t number;
};

// Draws from source, and keeps what it drew, in order.
class RecordedArguments final : public Arguments {
public:
    explicit RecordedArguments(Arguments& source) : source_{source} {}

    std::int32_t value() override { return kept(Drawn::Kind::kValue, source_.value()); }
    std::int32_t index() override { return kept(Drawn::Kind::kIndex, source_.index()); }

    [[nodiscard]] std::vector<Drawn> drawn() && { return std::move(drawn_); }

private:
    std::int32_t kept(Drawn::Kind kind, std::int32_t number) {
        drawn_.push_back(Drawn{kind, number});
        return number;
    }

    Arguments& source_;
    std::vector<Drawn> drawn_;
};

// Gives back what was drawn, in order; matched() tells whether every draw
// asked for the kind drawn there and every one drawn was asked for.
class ReplayedArguments final : public Arguments {
public:
    explicit ReplayedArguments(const std::vector<Drawn>& drawn) : drawn_{drawn} {}

    std::int32_t value() override { return next(Drawn::Kind::kValue); }
    std::int32_t index() override { return next(Drawn::Kind::kIndex); }

    [[nodiscard]] bool matched() const { return matched_ && at_ == drawn_.size(); }

private:
    std::int32_t next(Drawn::Kind kind) {
        if (at_ == drawn_.size() || drawn_.at(at_).kind != kind) {
            matched_ = false;
            return 0;
        }
        return drawn_.at(at_++).number;
    }

    const std::vector<Drawn>& drawn_;
    std::size_t at_ = 0;
    bool matched_ = true;
};

// What a row's model gives for one call: the arguments it drew, the result
// and the values the list must hold afterwards.
struct Expectation {
    std::vector<Drawn> arguments;
    Result result;
    Values contents;
};

// The row's model on values, its arguments drawn from source.
inline Expectation modelled(const Operation& row, const Values& values, Arguments& source) {
    RecordedArguments recorded{source};
    Values contents = values;
    const Result result = row.model(contents, recorded);
    return Expectation{std::move(recorded).drawn(), result, std::move(contents)};
}

inline std::string describe(std::int32_t value) {
    return value == NO_VALUE ? std::string{"NO_VALUE"} : std::to_string(value);
}

inline std::string describe(NodeAt node) {
    switch (node.index) {
        case NodeAt::kNull:
            return "null";
        case NodeAt::kNotLinked:
            return "a node the list does not link";
        default:
            return std::string{"the node at "}.append(std::to_string(node.index));
    }
}

inline std::string describe(const Values& values) {
    std::string text = "{";
    for (std::size_t at = 0; at < values.size(); ++at) {
        text += at == 0 ? "" : ", ";
        text += describe(values.at(at));
    }
    return text + "}";
}

inline std::string describe(const Result& result) {
    struct Describe {
        std::string operator()(std::monostate /*nothing*/) const { return "nothing"; }
        std::string operator()(std::int32_t value) const { return describe(value); }
        std::string operator()(NodeAt node) const { return describe(node); }
        std::string operator()(const IteratorAt& iter) const {
            return std::string{"an iterator on "} + describe(iter.current) +
                   (iter.walks_the_list_given ? "" : " of another list") + ", position " +
                   std::to_string(iter.position);
        }
    };
    return std::visit(Describe{}, result);
}

// Calls row on list with the arguments expected drew, and says how the call
// differs from expected, its row named first; empty when it does not. A row
// that frees the list leaves a new empty list in its place.
inline std::string difference(const Operation& row, List*& list, const Expectation& expected) {
    const auto nodes = row.change == Change::kNone ? nodes_of(*list) : std::vector<const Node*>{};
    ReplayedArguments replayed{expected.arguments};
    const Result result = row.call(list, replayed);
    if (row.change == Change::kFrees) {
        list = create_list();
    }
    const std::string name{row.name};
    if (!replayed.matched()) {
        return name + ": its call takes other arguments than its model";
    }
    if (result != expected.result) {
        return name + " gives " + describe(result) + ", its model " + describe(expected.result);
    }
    const std::string_view broken = broken_invariant(*list);
    if (!broken.empty()) {
        return name + " breaks an invariant: " + std::string{broken};
    }
    if (!holds(*list, expected.contents)) {
        return name + " leaves " + describe(values_of(*list)) + ", its model " +
               describe(expected.contents);
    }
    if (row.change == Change::kNone && nodes_of(*list) != nodes) {
        return name + " moves nodes, which its row says it never does";
    }
    return {};
}

// A list that holds values, its nodes linked here rather than appended, so
// that no list code runs before the operation under test.
inline List* linked_list(const Values& values) {
    List* list = create_list();
    for (const std::int32_t value : values) {
        Node* node = new Node{value, nullptr};
        (list->tail == nullptr ? list->head : list->tail->next) = node;
        list->tail = node;
        ++list->size;
    }
    return list;
}

// The lists a row is driven from: empty, one node, several, the marker
// stored alone and among others, values repeated, the extremes.
inline const std::vector<Values>& differential_lists() {
    static const std::vector<Values> lists{
        {}, {7}, {1, 2, 3}, {NO_VALUE}, {3, NO_VALUE, 4}, {5, 8, 5, 8}, {kMin, 0, kMax},
    };
    return lists;
}

// The indexes tried on values: out of range on both sides, each end, and
// just past the last.
inline std::vector<std::int32_t> differential_indexes(const Values& values) {
    const auto size = static_cast<std::int32_t>(values.size());
    return {kMin, -1, 0, 1, size - 1, size, size + 1, kMax};
}

// The values tried on values: each one stored, and ones not stored.
inline Values differential_values(const Values& values) {
    Values tried = values;
    tried.insert(tried.end(), {0, -1, 42, NO_VALUE, kMin, kMax});
    std::sort(tried.begin(), tried.end());
    tried.erase(std::unique(tried.begin(), tried.end()), tried.end());
    return tried;
}

// What a call drew, as a difference names it: "index 3, value 5".
inline std::string describe(const std::vector<Drawn>& arguments) {
    if (arguments.empty()) {
        return "no arguments";
    }
    std::string text;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const Drawn& drawn = arguments.at(at);
        text += std::string{at == 0 ? "" : ", "} +
                (drawn.kind == Drawn::Kind::kIndex ? "index " : "value ") + describe(drawn.number);
    }
    return text;
}

// How many times in a row each list is given the same call.
inline constexpr int kDifferentialCalls = 3;

// The first difference of kDifferentialCalls calls of row in a row, on a
// list that holds start, each with arguments, saying which call it was and
// on what; empty when there is none. A list left broken is not freed.
inline std::string first_difference(const Operation& row, const Values& start,
                                    Arguments& arguments) {
    List* list = linked_list(start);
    Values model = start;
    std::string found;
    for (int call = 1; call <= kDifferentialCalls && found.empty(); ++call) {
        Expectation expected = modelled(row, model, arguments);
        found = difference(row, list, expected);
        if (found.empty()) {
            model = std::move(expected.contents);
        } else {
            found.append(" (call ").append(std::to_string(call)).append(" on ");
            found.append(describe(model)).append(", ").append(describe(expected.arguments));
            found.append(")");
        }
    }
    if (broken_invariant(*list).empty()) {
        destroy_list(list);
    }
    return found;
}

// Row driven from each of differential_lists with each of their indexes and
// values (those the row draws, each once), against its model after every
// call: the first difference of each list and arguments that differ.
inline std::vector<std::string> differences_from_model(const Operation& row) {
    std::vector<std::string> found;
    for (const Values& start : differential_lists()) {
        std::vector<std::string> tried;
        for (const std::int32_t index : differential_indexes(start)) {
            for (const std::int32_t value : differential_values(start)) {
                FixedArguments arguments{value, index};
                const std::string drawn = describe(modelled(row, start, arguments).arguments);
                if (std::find(tried.begin(), tried.end(), drawn) != tried.end()) {
                    continue;
                }
                tried.push_back(drawn);
                std::string differs = first_difference(row, start, arguments);
                if (!differs.empty()) {
                    found.push_back(std::move(differs));
                }
            }
        }
    }
    return found;
}

}  // namespace lista::support
