// SPDX-License-Identifier: MIT
#include <algorithm>
#include <array>
#include <charconv>
#include <iostream>
#include <limits>
#include <string_view>

#include <lista/util/util.hpp>

namespace lista {

namespace {

void write_text(std::ostream& out, std::string_view text) {
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// std::to_chars knows no locale, flag, width or fill: the digits come out
// plain, whatever out's formatting state.
void write_decimal(std::ostream& out, std::int32_t value) {
    std::array<char, std::numeric_limits<std::int32_t>::digits10 + 2> digits{};
    const std::to_chars_result written =
        std::to_chars(digits.data(), digits.data() + digits.size(), value);
    out.write(digits.data(), written.ptr - digits.data());
}

}  // namespace

bool arrays_equal(std::span<const std::int32_t> first, std::span<const std::int32_t> second) {
    return std::equal(first.begin(), first.end(), second.begin(), second.end());
}

void print_array(std::span<const std::int32_t> values, std::ostream& out) {
    write_text(out, "[");
    const char* separator = "";
    for (const std::int32_t value : values) {
        write_text(out, separator);
        write_decimal(out, value);
        separator = " , ";
    }
    write_text(out, "]\n");
    out.flush();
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
