// SPDX-License-Identifier: MIT
// The self-test as a fault detector: run against a list with one planted
// fault, it must turn exactly the report lines that the fault reaches, in
// exactly the ways given here, and leave every other line as it is.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <lista/list/list.hpp>

#include "case_names.hpp"
#include "faulty_list.hpp"
#include "lista/driver/report.hpp"
#include "support/differential.hpp"
#include "support/operations.hpp"
#include "support/report.hpp"

namespace lista {
namespace {

using faults::Fault;
using support::report_line;
using support::report_lines;
using support::with_failed_verdict;
using Lines = std::vector<std::string>;

Lines lines_of(const std::string& text) {
    Lines lines;
    std::istringstream in{text};
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// How a fault turns one line of the sound report. A read line writes the
// value read and its flag; a removal line its size flag and the verdict on
// the list; an append line and the iterator's line the verdict alone.
struct Turn {
    std::size_t line;  // numbered from 1 as the report is read
    std::optional<std::int32_t> read = std::nullopt;
    bool size_fails = false;
    bool verdict_fails = true;
};

// The first flag after label, "1" in the sound report, turned to "0".
std::string with_failed_flag(std::string line, std::string_view label) {
    const std::size_t at = line.find(label);
    if (at != std::string::npos && line.compare(at + label.size(), 1, "1") == 0) {
        line[at + label.size()] = '0';
    }
    return line;
}

// The value after "=", up to the next blank, turned to value.
std::string with_value_read(std::string line, std::int32_t value) {
    const std::size_t from = line.find('=') + 1;
    return line.replace(from, line.find(' ', from) - from, std::to_string(value));
}

std::string turned(const Turn& turn) {
    std::string line = report_line(turn.line);
    if (turn.read) {
        return with_failed_flag(with_value_read(line, *turn.read), "Wynik=");
    }
    if (turn.size_fails) {
        line = with_failed_flag(line, "poprawnie: ");
    }
    return turn.verdict_fails ? with_failed_verdict(line) : line;
}

struct FaultCase {
    const char* name;
    Fault fault;
    std::vector<Turn> turned;  // every line that differs from the sound report
    // Every row of the table of operations whose calls differ from its model.
    std::vector<std::string_view> rows;
};

std::ostream& operator<<(std::ostream& out, const FaultCase& c) {
    return out << c.name;
}

// The report's lines 11, 13 and 14 are removals, 12, 15 and 16 appends,
// 17 the iterator's walk.
const std::vector<FaultCase> kFaults{
    {"sound list", Fault::none, {}, {}},
    {"get answers a wrong value",
     Fault::get_answers_one_more,
     {{.line = 8, .read = 3}, {.line = 9, .read = 5}},
     {"get"}},
    {"get reads past the end",
     Fault::get_reads_one_past_the_end,
     {{.line = 10, .read = 4}},
     {"get"}},
    {"get misses the last value",
     Fault::get_loses_the_last_value,
     {{.line = 9, .read = NO_VALUE}},
     {"get"}},
    {"remove_at keeps the count",
     Fault::remove_keeps_the_count,
     {{.line = 11, .size_fails = true},
      {.line = 12},
      {.line = 13},
      {.line = 14, .size_fails = true},
      {.line = 15},
      {.line = 16}},
     {"remove_at"}},
    {"remove_at removes nothing",
     Fault::remove_removes_nothing,
     {{.line = 11, .size_fails = true},
      {.line = 12},
      {.line = 13},
      {.line = 14, .size_fails = true},
      {.line = 15},
      {.line = 16},
      {.line = 17}},
     {"remove_at"}},
    {"remove_at removes the wrong node",
     Fault::remove_takes_the_next_node,
     {{.line = 11},
      {.line = 12},
      {.line = 13},
      {.line = 14, .size_fails = true},
      {.line = 15},
      {.line = 16},
      {.line = 17}},
     {"remove_at"}},
    // The list still reads 0, 1, 3, 4 after the removal; only the next
    // append, linked after the stale tail, shows the fault in the report.
    // The invariant checked after the call shows it at once.
    {"remove_at leaves tail on the removed node",
     Fault::remove_leaves_tail_behind,
     {{.line = 15}, {.line = 16}, {.line = 17}},
     {"remove_at"}},
    // Without the 5, the removal at index 4 finds nothing to remove, which
    // leaves the list as the line expects it but not its size.
    {"push_back drops a value",
     Fault::push_back_drops_five,
     {{.line = 12}, {.line = 13}, {.line = 14, .size_fails = true, .verdict_fails = false}},
     {"push_back"}},
    {"push_back misplaces a value",
     Fault::push_back_puts_five_before_the_tail,
     {{.line = 12}, {.line = 13}, {.line = 14}, {.line = 15}, {.line = 16}, {.line = 17}},
     {"push_back"}},
    // next_value has no row (it takes an iterator, not a list); the iterator
    // tests and the fuzzer's walkers check it.
    {"iterator skips a value", Fault::iterator_skips_the_third_value, {{.line = 17}}, {}},
    {"iterator repeats a value", Fault::iterator_repeats_the_first_value, {{.line = 17}}, {}},
    {"iterator stops early", Fault::iterator_stops_after_five_values, {{.line = 17}}, {}},
};

class SelfTestAgainstAFault : public ::testing::TestWithParam<FaultCase> {
protected:
    void TearDown() override {
        faults::plant(Fault::none);
        faults::release_all();
    }
};

TEST_P(SelfTestAgainstAFault, TurnsExactlyTheLinesTheFaultReaches) {
    const FaultCase& c = GetParam();
    Lines expected = report_lines();
    ASSERT_EQ(expected.size(), 17U);
    for (const Turn& turn : c.turned) {
        const std::string text = turned(turn);
        ASSERT_NE(expected.at(turn.line - 1), text)
            << "line " << turn.line << " of the table repeats the sound report";
        expected.at(turn.line - 1) = text;
    }

    faults::plant(c.fault);
    std::ostringstream out;
    run_list_tests(out);

    EXPECT_EQ(lines_of(out.str()), expected);
}

INSTANTIATE_TEST_SUITE_P(Faults, SelfTestAgainstAFault, ::testing::ValuesIn(kFaults),
                         support::CaseName{});

using RowsAgainstAFault = SelfTestAgainstAFault;

// Each row's differential check (support/differential.hpp) against the list
// with the fault: the rows of the fault's case differ from their models,
// naming themselves, and every other row agrees with its model.
TEST_P(RowsAgainstAFault, DifferFromTheirModelsExactlyWhereTheFaultIs) {
    const FaultCase& c = GetParam();
    for (const support::Operation& row : support::kOperations) {
        faults::plant(c.fault);
        const auto differences = support::differences_from_model(row);
        faults::plant(Fault::none);
        faults::release_all();
        const bool concerned = std::find(c.rows.begin(), c.rows.end(), row.name) != c.rows.end();
        if (concerned) {
            ASSERT_FALSE(differences.empty()) << row.name << " agrees with its model";
            EXPECT_EQ(differences.front().rfind(row.name, 0), 0U) << differences.front();
        } else {
            EXPECT_TRUE(differences.empty())
                << differences.size() << " calls differ, the first: " << differences.front();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, RowsAgainstAFault, ::testing::ValuesIn(kFaults),
                         support::CaseName{});

}  // namespace
}  // namespace lista
