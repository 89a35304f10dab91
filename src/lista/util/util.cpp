// SPDX-License-Identifier: MIT
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <limits>
#include <string_view>

#include <lista/util/util.hpp>

namespace lista {

namespace {

void write_text(std::ostream& out, std::string_view text) {
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// value in plain decimal, whatever out's locale, flags, width and fill:
// digits made here, not by the stream. (std::to_chars would make the same,
// but its templates are instantiated here, and so exported by the shared
// library.)
void write_decimal(std::ostream& out, std::int32_t value) {
    std::array<char, std::numeric_limits<std::int32_t>::digits10 + 2> digits{};
    constexpr std::uint32_t kBase = 10;
    // The magnitude, computed modulo 2^32: the lowest value has one too.
    auto magnitude = static_cast<std::uint32_t>(value);
    if (value < 0) {
        magnitude = 0U - magnitude;
    }
    std::size_t first = digits.size();
    do {
        --first;
        digits.at(first) = static_cast<char>('0' + (magnitude % kBase));
        magnitude /= kBase;
    } while (magnitude != 0);
    if (value < 0) {
        --first;
        digits.at(first) = '-';
    }
    out.write(digits.data() + first, static_cast<std::streamsize>(digits.size() - first));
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
