// SPDX-License-Identifier: MIT
#include <algorithm>
#include <iostream>

#include <lista/util/util.hpp>

namespace lista {

bool arrays_equal(std::span<const std::int32_t> first, std::span<const std::int32_t> second) {
    return std::equal(first.begin(), first.end(), second.begin(), second.end());
}

void print_array(std::span<const std::int32_t> values, std::ostream& out) {
    out << '[';
    const char* separator = "";
    for (const std::int32_t value : values) {
        out << separator << value;
        separator = " , ";
    }
    out << "]\n" << std::flush;
}

void print_array(std::span<const std::int32_t> values) {
    print_array(values, std::cout);
}

// The copy is part of the interface: callers hand over a string of their own.
// cppcheck-suppress passedByValue
std::uint32_t hash_string(std::string text) {  // NOLINT(performance-unnecessary-value-param)
    constexpr std::uint32_t kMultiplier = 71;
    std::uint32_t hash = 0;
    for (const char byte : text) {
        const auto signed_byte = static_cast<std::int8_t>(byte);
        hash += static_cast<std::uint32_t>(signed_byte) * kMultiplier;
    }
    return hash;
}

}  // namespace lista
