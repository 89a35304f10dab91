// SPDX-License-Identifier: MIT
#pragma once

// The self-test's sound report, read once from tests/data/report.expected
// (LISTA_EXPECTED_REPORT), line by line, and the one edit every check's line
// takes when its check fails: the verdict at its end turned.

#include <cstddef>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace lista::support {

/// The verdict a failing list or iterator check writes.
inline constexpr std::string_view kFailedVerdict = "!!! BLAD !!!";

/// The sound report's lines without their line ends, read on the first call.
/// Failure: an unreadable file gives no lines.
inline const std::vector<std::string>& report_lines() {
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> read;
        std::ifstream file{LISTA_EXPECTED_REPORT, std::ios::binary};
        for (std::string line; std::getline(file, line);) {
            read.push_back(line);
        }
        return read;
    }();
    return lines;
}

/// Line number (from 1, as the report is read) of the sound report.
/// Precondition: 1 <= number <= the number of lines.
inline const std::string& report_line(std::size_t number) {
    return report_lines().at(number - 1);
}

/// The whole sound report, each line ended by '\n'.
inline std::string report_text() {
    std::string text;
    for (const std::string& line : report_lines()) {
        text += line;
        text += '\n';
    }
    return text;
}

/// line with its passing verdict at the end (" OK " after a list check, "OK"
/// after the iterator's) turned to kFailedVerdict; any other line unchanged.
inline std::string with_failed_verdict(std::string_view line) {
    for (const std::string_view passed : {std::string_view{" OK "}, std::string_view{"OK"}}) {
        if (line.ends_with(passed)) {
            line.remove_suffix(passed.size());
            return std::string{line} + std::string{kFailedVerdict};
        }
    }
    return std::string{line};
}

}  // namespace lista::support
