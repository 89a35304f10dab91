// SPDX-License-Identifier: MIT
// The fuzz corpus keeps its meaning: a seed committed before names the same
// operations whatever rows the table of operations gains, since each row's
// opcode is its own for good and an opcode of no row is skipped.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "list_fuzzer.hpp"
#include "support/operations.hpp"

namespace lista {
namespace {

using Steps = std::vector<std::string_view>;

std::vector<std::uint8_t> read_seed(const char* path) {
    std::ifstream file{path, std::ios::binary};
    return {std::istreambuf_iterator<char>{file}, std::istreambuf_iterator<char>{}};
}

// every_step takes each step there was when it was committed, on lists
// empty, of one value and of several, the marker among them.
TEST(FuzzSeeds, ACommittedSeedNamesTheOperationsItNamedWhenCommitted) {
    const auto seed = read_seed(LISTA_FUZZ_CORPUS "/every_step");
    ASSERT_FALSE(seed.empty()) << LISTA_FUZZ_CORPUS "/every_step is missing or empty";
    EXPECT_EQ(fuzz::steps_of(seed),
              (Steps{"push_back", "push_back", "push_back", "push_back", "make_iterator",
                     "advance_iterator", "get", "get", "node_after", "remove_at", "get_size",
                     "advance_iterator", "drop_iterator", "remove_at", "destroy_list", "push_back",
                     "make_iterator", "advance_iterator", "get_size"}));
}

// The lowest opcode that no row and no iterator step has.
std::uint8_t an_opcode_of_no_step() {
    for (std::uint8_t opcode = 0; opcode < support::kOpcodes; ++opcode) {
        const bool taken =
            opcode == support::kAdvanceIteratorOpcode || opcode == support::kDropIteratorOpcode ||
            std::any_of(support::kOperations.begin(), support::kOperations.end(),
                        [opcode](const support::Operation& row) { return row.opcode == opcode; });
        if (!taken) {
            return opcode;
        }
    }
    ADD_FAILURE() << "every opcode below kOpcodes is taken";
    return 0;
}

// The unknown opcode, as itself and as its byte plus kOpcodes, reads its
// byte alone: the steps after it are read as if it were not there.
TEST(FuzzSeeds, AnOpcodeOfNoStepIsSkippedReadingOnlyItsByte) {
    const std::uint8_t unknown = an_opcode_of_no_step();
    const std::vector<std::uint8_t> input{
        unknown, 0x00, 0x00, 0x05, static_cast<std::uint8_t>(unknown + support::kOpcodes), 0x03};
    EXPECT_EQ(fuzz::steps_of(input), (Steps{"skipped", "push_back", "skipped", "get_size"}));
}

}  // namespace
}  // namespace lista
