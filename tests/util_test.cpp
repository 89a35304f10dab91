// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iomanip>
#include <ios>
#include <locale>
#include <ostream>
#include <span>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include <lista/list/checks.hpp>
#include <lista/list/list.hpp>
#include <lista/util/util.hpp>

#include "case_names.hpp"
#include "support/recording_buffer.hpp"

namespace lista {
namespace {

using Values = std::vector<std::int32_t>;

// One pair of arrays and the answer expected for it. Each pair stands in the table once, because
// the test body tries it in both argument orders.
struct EqualCase {
    const char* name;
    Values first;
    Values second;
    bool equal;
};

// GoogleTest prints a parameter with this operator in failure messages; without it, the raw bytes
// of the struct would appear instead of the case name.
std::ostream& operator<<(std::ostream& out, const EqualCase& c) {
    return out << c.name;
}

class ArraysEqual : public ::testing::TestWithParam<EqualCase> {};

TEST_P(ArraysEqual, AnswersTrueOnlyForTheSameValuesInTheSameOrder) {
    const EqualCase& c = GetParam();
    // Both orders are needed for unequal lengths: with {0, 1, 3} and {0, 1, 3, 4}, a comparison
    // bounded by the first length alone would call them equal in one order only.
    EXPECT_EQ(arrays_equal(c.first, c.second), c.equal);
    EXPECT_EQ(arrays_equal(c.second, c.first), c.equal);
}

// The smallest value is spelled -2147483647 - 1 because the literal 2147483648 does not fit a
// 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArraysEqual,
    ::testing::Values(
        EqualCase{"both empty", {}, {}, true}, EqualCase{"equal", {0, 1, 3}, {0, 1, 3}, true},
        EqualCase{"lengths 3 and 4", {0, 1, 3}, {0, 1, 3, 4}, false},
        EqualCase{"one value differs", {0, 1, 3}, {0, 2, 3}, false},
        EqualCase{"empty and non-empty", {}, {0}, false},
        EqualCase{"reordered", {1, 0}, {0, 1}, false},
        EqualCase{"extremes", {-2147483647 - 1, 2147483647}, {-2147483647 - 1, 2147483647}, true}),
    support::CaseName{});

// Spans over one buffer: equal lengths must compare values, not addresses.
TEST(ArraysEqual, ComparesValuesOfOverlappingViews) {
    const Values values{4, 4, 4, 5};
    const std::span<const std::int32_t> all{values};
    // Indices 0-1 and 1-2 both hold {4, 4}, at different addresses. Below, {4, 4, 5} and {4, 4, 4}
    // differ in their last value alone, so the comparison has to reach the end.
    EXPECT_TRUE(arrays_equal(all.subspan(0, 2), all.subspan(1, 2)));
    EXPECT_FALSE(arrays_equal(all.subspan(1, 3), all.subspan(0, 3)));
}

struct ArrayPrintCase {
    const char* name;
    Values values;
    std::string expected;
};

std::ostream& operator<<(std::ostream& out, const ArrayPrintCase& c) {
    return out << c.name;
}

class PrintArray : public ::testing::TestWithParam<ArrayPrintCase> {};

TEST_P(PrintArray, WritesTheValuesOnOneFlushedLine) {
    support::RecordingBuffer buffer;
    // The stream only borrows the buffer, so the buffer is declared first and outlives it.
    std::ostream out{&buffer};
    print_array(GetParam().values, out);
    EXPECT_EQ(buffer.text(), GetParam().expected);
    EXPECT_TRUE(buffer.lines_end_with_flush());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintArray,
    ::testing::Values(ArrayPrintCase{"three values", {0, 1, 3}, "[0 , 1 , 3]\n"},
                      ArrayPrintCase{"empty", {}, "[]\n"},
                      ArrayPrintCase{"one value", {42}, "[42]\n"},
                      ArrayPrintCase{"negative and marker", {-5, NO_VALUE}, "[-5 , -2000000000]\n"},
                      ArrayPrintCase{"extremes",
                                     {-2147483647 - 1, 2147483647, 0, -10, 100},
                                     "[-2147483648 , 2147483647 , 0 , -10 , 100]\n"}),
    support::CaseName{});

// Digits grouped by threes with '.', as de_DE groups them, made here so that
// no locale of the system is needed.
class DotGrouping : public std::numpunct<char> {
protected:
    [[nodiscard]] char do_thousands_sep() const override { return '.'; }
    [[nodiscard]] std::string do_grouping() const override { return "\3"; }
};

struct StreamStateCase {
    const char* name;
    void (*set)(std::ostream&);
};

std::ostream& operator<<(std::ostream& out, const StreamStateCase& c) {
    return out << c.name;
}

class PrintArrayStreamState : public ::testing::TestWithParam<StreamStateCase> {};

TEST_P(PrintArrayStreamState, WritesPlainDecimalAndLeavesTheStateAsItWas) {
    support::RecordingBuffer buffer;
    std::ostream out{&buffer};
    GetParam().set(out);
    const std::ios_base::fmtflags flags = out.flags();
    const std::streamsize width = out.width();
    const char fill = out.fill();
    const std::locale locale = out.getloc();
    print_array(Values{1000, NO_VALUE, 7}, out);
    EXPECT_EQ(buffer.text(), std::string_view{"[1000 , -2000000000 , 7]\n"});
    EXPECT_TRUE(out.good());
    EXPECT_EQ(out.flags(), flags);
    EXPECT_EQ(out.width(), width);
    EXPECT_EQ(out.fill(), fill);
    EXPECT_TRUE(out.getloc() == locale);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintArrayStreamState,
    ::testing::Values(
        StreamStateCase{"as constructed", [](std::ostream&) {}},
        StreamStateCase{
            "grouping locale",
            [](std::ostream& out) { out.imbue(std::locale(out.getloc(), new DotGrouping)); }},
        StreamStateCase{"hex with base",
                        [](std::ostream& out) { out << std::hex << std::showbase; }},
        StreamStateCase{
            "uppercase hex",
            [](std::ostream& out) { out << std::hex << std::showbase << std::uppercase; }},
        StreamStateCase{"octal", [](std::ostream& out) { out << std::oct; }},
        StreamStateCase{"showpos", [](std::ostream& out) { out << std::showpos; }},
        StreamStateCase{"width and fill",
                        [](std::ostream& out) { out << std::setw(6) << std::setfill('*'); }},
        StreamStateCase{
            "internal width with showpos",
            [](std::ostream& out) { out << std::internal << std::showpos << std::setw(12); }},
        StreamStateCase{"all at once",
                        [](std::ostream& out) {
                            out.imbue(std::locale(out.getloc(), new DotGrouping));
                            out << std::hex << std::showbase << std::uppercase << std::showpos
                                << std::left << std::setw(8) << std::setfill('#');
                        }}),
    support::CaseName{});

// A stream buffer that takes nothing: every write to it fails.
class RefusingBuffer : public std::streambuf {};

// A failed write is in the stream's state; whether it also throws is the
// stream's own setting, which print_array leaves to the caller.
TEST(PrintArray, AFailedWriteSetsBadbit) {
    RefusingBuffer buffer;
    std::ostream out{&buffer};
    print_array(Values{1, 2}, out);
    EXPECT_TRUE(out.bad());
}

#if LISTA_EXCEPTIONS_ON
TEST(PrintArray, AFailedWriteThrowsWhenTheStreamAsksForExceptions) {
    RefusingBuffer buffer;
    std::ostream out{&buffer};
    out.exceptions(std::ios_base::badbit);
    EXPECT_THROW(print_array(Values{1, 2}, out), std::ios_base::failure);
}
#endif

// Without a stream, the same line goes to standard output. It is caught
// where the process writes it, not through std::cout's buffer: a Windows DLL
// with the C++ runtime linked in has a std::cout of its own.
TEST(PrintArray, WithoutAStreamWritesTheSameLineToStandardOutput) {
    ::testing::internal::CaptureStdout();
    // Both calls fall within one capture, since GetCapturedStdout ends it; the expected text is
    // therefore the two lines joined in call order.
    print_array(Values{7, NO_VALUE});
    print_array(Values{});
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "[7 , -2000000000]\n[]\n");
}

// A long text is held as a short one and its number of copies, and made
// only by the test that hashes it: GoogleTest copies every case several
// times over as it registers the tests, in each process a test runs in.
struct HashCase {
    const char* name;
    std::string_view text;
    std::uint32_t expected;
    std::size_t copies = 1;
};

std::ostream& operator<<(std::ostream& out, const HashCase& c) {
    return out << c.name;
}

class HashString : public ::testing::TestWithParam<HashCase> {};

TEST_P(HashString, SumsSeventyOneTimesEachSignedByteModuloTwoToThe32) {
    std::string text;
    text.reserve(GetParam().text.size() * GetParam().copies);
    for (std::size_t copy = 0; copy < GetParam().copies; ++copy) {
        text += GetParam().text;
    }
    EXPECT_EQ(hash_string(text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HashString,
    ::testing::Values(HashCase{"abc", "abc", 20874U}, HashCase{"empty", "", 0U},
                      HashCase{"reordered", "cab", 20874U}, HashCase{"one letter", "a", 6887U},
                      // 0xB3 counts as -77 and 0xFF as -1, whatever the signedness of char.
                      HashCase{"top bit set", "a\xB3", 1420U},
                      HashCase{"byte 0xFF", "\xFF", 4294967225U},
                      HashCase{"byte 0x80", "\x80", 4294958208U},
                      HashCase{"embedded NUL", std::string_view("a\0b", 3), 13845U},
                      // 1,000,000 * 127 * 71 = 9,017,000,000, which is 427,065,408 modulo 2^32.
                      HashCase{"long string wraps", "\x7F", 427065408U, 1'000'000},
                      HashCase{"long negative string wraps", "\x80",
                               // 2^32 - (1,000,000 * 128 * 71 modulo 2^32) = 2^32 - 498,065,408.
                               3796901888U, 1'000'000}),
    support::CaseName{});

}  // namespace
}  // namespace lista
