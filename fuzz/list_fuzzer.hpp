// SPDX-License-Identifier: MIT
#pragma once

// What the fuzz target makes of an input, for the tests that hold the
// committed corpus to its meaning.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace lista::fuzz {

// Runs input as the fuzz target does and names each step it took, in order:
// the row of its operation, "advance_iterator", "drop_iterator", or
// "skipped" for an opcode of neither. A difference from the models aborts.
std::vector<std::string_view> steps_of(std::span<const std::uint8_t> input);

}  // namespace lista::fuzz
