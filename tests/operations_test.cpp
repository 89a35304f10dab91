// SPDX-License-Identifier: MIT
// The table of operations (support/operations.hpp) against the functions the
// list library exports (tests/data/exports_list.txt, LISTA_EXPORTS_LIST):
// an exported operation of a list without a row would go without its death
// tests, its allocation-failure tests and its fuzzing.

#include "support/operations.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace lista {
namespace {

// The exported functions that take a List* or a const List*, by name, each
// with its whole line as c++filt writes it. Empty when the file is unreadable.
std::map<std::string, std::string, std::less<>> exported_operations_of_a_list() {
    std::map<std::string, std::string, std::less<>> operations;
    std::ifstream file{LISTA_EXPORTS_LIST};
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // "<version> <name>(<parameters>)"; comments start with '#'.
        const auto space = line.find(' ');
        const auto open = line.find('(');
        if (line.empty() || line.front() == '#' || space == std::string::npos ||
            open == std::string::npos || open < space) {
            continue;
        }
        const std::string_view signature = std::string_view{line}.substr(space + 1);
        const std::string_view parameters = std::string_view{line}.substr(open);
        if (parameters.find("lista::List*") == std::string_view::npos &&
            parameters.find("lista::List const*") == std::string_view::npos) {
            continue;
        }
        const std::string_view qualified =
            std::string_view{line}.substr(space + 1, open - space - 1);
        const auto scope = qualified.rfind("::");
        const std::string_view name =
            scope == std::string_view::npos ? qualified : qualified.substr(scope + 2);
        operations.emplace(std::string{name}, std::string{signature});
    }
    return operations;
}

TEST(Operations, TableHasARowForEveryExportedOperationOfAList) {
    const auto exported = exported_operations_of_a_list();
    ASSERT_FALSE(exported.empty())
        << LISTA_EXPORTS_LIST << " is unreadable or lists no operation of a list";
    for (const auto& [name, signature] : exported) {
        const std::string_view wanted = name;
        const bool has_row =
            std::any_of(support::kOperations.begin(), support::kOperations.end(),
                        [wanted](const support::Operation& row) { return row.name == wanted; });
        EXPECT_TRUE(has_row) << name << " (" << signature
                             << ") is exported and takes a list but has no row in "
                                "tests/support/include/support/operations.hpp";
    }
    for (const support::Operation& row : support::kOperations) {
        EXPECT_TRUE(exported.contains(row.name))
            << "the row " << row.name << " of tests/support/include/support/operations.hpp "
            << "names no exported function of " << LISTA_EXPORTS_LIST << " that takes a list";
    }
}

}  // namespace
}  // namespace lista
