// SPDX-License-Identifier: MIT
// The self-test as a fault detector: run against a list with one planted
// fault, it must turn exactly the report lines that the fault reaches, to
// exactly the texts given here, and leave every other line as it is.

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "case_names.hpp"
#include "faulty_list.hpp"
#include "lista/driver/report.hpp"

namespace lista {
namespace {

using faults::Fault;
using Lines = std::vector<std::string>;

Lines lines_of(const std::string& text) {
    Lines lines;
    std::istringstream in{text};
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

Lines expected_report() {
    std::ifstream file{LISTA_EXPECTED_REPORT, std::ios::binary};
    return lines_of({std::istreambuf_iterator<char>{file}, std::istreambuf_iterator<char>{}});
}

// A report line, numbered from 1 as the report is read.
struct Line {
    std::size_t number;
    std::string text;
};

struct FaultCase {
    const char* name;
    Fault fault;
    std::vector<Line> turned;  // every line that differs from the sound report
};

std::ostream& operator<<(std::ostream& out, const FaultCase& c) {
    return out << c.name;
}

// The append and iterator lines, as they read when their check fails.
constexpr const char* kAppendFails = "Dodanie elementu 5 na koniec: Wynik testu: !!! BLAD !!!";
constexpr const char* kIteratorFails = "Test iteratora: !!! BLAD !!!";

// A removal line reads "Usuwanie elementu o indeksie: <index>", the size
// label (two blanks before it from line 13 on), the size verdict and the
// verdict on the list.
const std::vector<FaultCase> kFaults{
    {"sound list", Fault::none, {}},
    {"get answers a wrong value",
     Fault::get_answers_one_more,
     {{8, "Odczytalem=3 Wynik=0"}, {9, "Odczytalem=5 Wynik=0"}}},
    {"get reads past the end", Fault::get_reads_one_past_the_end, {{10, "Odczytalem=4 Wynik=0"}}},
    {"get misses the last value",
     Fault::get_loses_the_last_value,
     {{9, "Odczytalem=-2000000000 Wynik=0"}}},
    {"remove_at keeps the count",
     Fault::remove_keeps_the_count,
     {{11,
       "Usuwanie elementu o indeksie: 2 Rozmiar zmieni\xB3 sie poprawnie: 0 Wynik testu: "
       "!!! BLAD !!!"},
      {12, kAppendFails},
      {13,
       "Usuwanie elementu o indeksie: 5  Rozmiar zmieni\xB3 sie poprawnie: 1 Wynik testu: "
       "!!! BLAD !!!"},
      {14,
       "Usuwanie elementu o indeksie: 4  Rozmiar zmieni\xB3 sie poprawnie: 0 Wynik testu: "
       "!!! BLAD !!!"},
      {15, kAppendFails},
      {16, kAppendFails}}},
    {"remove_at removes nothing",
     Fault::remove_removes_nothing,
     {{11,
       "Usuwanie elementu o indeksie: 2 Rozmiar zmieni\xB3 sie poprawnie: 0 Wynik testu: "
       "!!! BLAD !!!"},
      {12, kAppendFails},
      {13,
       "Usuwanie elementu o indeksie: 5  Rozmiar zmieni\xB3 sie poprawnie: 1 Wynik testu: "
       "!!! BLAD !!!"},
      {14,
       "Usuwanie elementu o indeksie: 4  Rozmiar zmieni\xB3 sie poprawnie: 0 Wynik testu: "
       "!!! BLAD !!!"},
      {15, kAppendFails},
      {16, kAppendFails},
      {17, kIteratorFails}}},
    {"remove_at removes the wrong node",
     Fault::remove_takes_the_next_node,
     {{11,
       "Usuwanie elementu o indeksie: 2 Rozmiar zmieni\xB3 sie poprawnie: 1 Wynik testu: "
       "!!! BLAD !!!"},
      {12, kAppendFails},
      {13,
       "Usuwanie elementu o indeksie: 5  Rozmiar zmieni\xB3 sie poprawnie: 1 Wynik testu: "
       "!!! BLAD !!!"},
      {14,
       "Usuwanie elementu o indeksie: 4  Rozmiar zmieni\xB3 sie poprawnie: 0 Wynik testu: "
       "!!! BLAD !!!"},
      {15, kAppendFails},
      {16, kAppendFails},
      {17, kIteratorFails}}},
    // The list still reads 0, 1, 3, 4 after the removal; only the next
    // append, linked after the stale tail, shows the fault.
    {"remove_at leaves tail on the removed node",
     Fault::remove_leaves_tail_behind,
     {{15, kAppendFails}, {16, kAppendFails}, {17, kIteratorFails}}},
    // Without the 5, the removal at index 4 finds nothing to remove, which
    // leaves the list as the line expects it but not its size.
    {"push_back drops a value",
     Fault::push_back_drops_five,
     {{12, kAppendFails},
      {13,
       "Usuwanie elementu o indeksie: 5  Rozmiar zmieni\xB3 sie poprawnie: 1 Wynik testu: "
       "!!! BLAD !!!"},
      {14,
       "Usuwanie elementu o indeksie: 4  Rozmiar zmieni\xB3 sie poprawnie: 0 Wynik testu: "
       " OK "}}},
    {"push_back misplaces a value",
     Fault::push_back_puts_five_before_the_tail,
     {{12, kAppendFails},
      {13,
       "Usuwanie elementu o indeksie: 5  Rozmiar zmieni\xB3 sie poprawnie: 1 Wynik testu: "
       "!!! BLAD !!!"},
      {14,
       "Usuwanie elementu o indeksie: 4  Rozmiar zmieni\xB3 sie poprawnie: 1 Wynik testu: "
       "!!! BLAD !!!"},
      {15, kAppendFails},
      {16, kAppendFails},
      {17, kIteratorFails}}},
    {"iterator skips a value", Fault::iterator_skips_the_third_value, {{17, kIteratorFails}}},
    {"iterator repeats a value", Fault::iterator_repeats_the_first_value, {{17, kIteratorFails}}},
    {"iterator stops early", Fault::iterator_stops_after_five_values, {{17, kIteratorFails}}},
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
    Lines expected = expected_report();
    ASSERT_EQ(expected.size(), 17U);
    for (const Line& line : c.turned) {
        ASSERT_NE(expected.at(line.number - 1), line.text)
            << "line " << line.number << " of the table repeats the sound report";
        expected.at(line.number - 1) = line.text;
    }

    faults::plant(c.fault);
    std::ostringstream out;
    run_list_tests(out);

    EXPECT_EQ(lines_of(out.str()), expected);
}

INSTANTIATE_TEST_SUITE_P(Faults, SelfTestAgainstAFault, ::testing::ValuesIn(kFaults),
                         support::CaseName{});

}  // namespace
}  // namespace lista
