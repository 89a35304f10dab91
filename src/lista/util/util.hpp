// SPDX-License-Identifier: MIT
#pragma once

/// \file
/// Small stand-alone routines on integer arrays and strings.

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>

#include <lista/util/export.hpp>

namespace lista {

/// Returns true when first and second have the same length and the same
/// values in the same order. Two empty arrays are equal. Never fails.
[[nodiscard]] LISTA_UTIL_EXPORT bool arrays_equal(std::span<const std::int32_t> first,
                                                  std::span<const std::int32_t> second);

/// Writes values to out on one line as "[0 , 1 , 3]" ("[]" when empty),
/// then ends the line with a newline and a flush. The values are in plain
/// decimal whatever out's flags, width, fill and locale (no grouping, no
/// base, no sign on a positive value, no padding), and those are left as
/// they were. Reports nothing itself: a failed write sets badbit in out's
/// state, which throws std::ios_base::failure when out's exceptions() asks
/// for it, as for any write to out. values are never altered.
LISTA_UTIL_EXPORT void print_array(std::span<const std::int32_t> values, std::ostream& out);

/// Writes values to standard output (std::cout), as print_array(values, out)
/// does to out.
LISTA_UTIL_EXPORT void print_array(std::span<const std::int32_t> values);

/// Returns the sum, modulo 2^32, of 71 times each byte of text read as a
/// signed 8-bit number, whatever the signedness of char. "" gives 0, "abc"
/// gives 20874; any reordering of the bytes gives the same hash. Never fails.
[[nodiscard]] LISTA_UTIL_EXPORT std::uint32_t hash_string(std::string text);

}  // namespace lista
