// SPDX-License-Identifier: MIT
// The table of operations (support/operations.hpp) against the functions the
// list library exports (tests/data/exports_list.txt, LISTA_EXPORTS_LIST):
// an exported operation of a list without a row would go without its death
// tests, its allocation-failure tests, its differential tests and its
// fuzzing; and each row's operation against its model.

#include "support/operations.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "case_names.hpp"
#include "support/differential.hpp"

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

// The first few of what differs, and how many differ in all.
std::string summary(const std::vector<std::string>& differences) {
    constexpr std::size_t kShown = 3;
    std::string text = std::to_string(differences.size()) + " calls differ from the model:";
    for (std::size_t at = 0; at < differences.size() && at < kShown; ++at) {
        text += "\n  " + differences.at(at);
    }
    return text;
}

class RowAgainstItsModel : public ::testing::TestWithParam<support::Operation> {};

// Each call's result and the values it leaves are its model's, and the list
// keeps its invariants after it: a call that does nothing, or the wrong
// thing, fails here under its row's name.
TEST_P(RowAgainstItsModel, EveryCallGivesAndLeavesWhatItsModelDoes) {
    const auto differences = support::differences_from_model(GetParam());
    EXPECT_TRUE(differences.empty()) << summary(differences);
}

INSTANTIATE_TEST_SUITE_P(Rows, RowAgainstItsModel, ::testing::ValuesIn(support::kOperations),
                         [](const ::testing::TestParamInfo<support::Operation>& info) {
                             return support::camel_case(info.param.name);
                         });

// A row whose call and model take different arguments cannot be compared:
// the comparison says so instead of passing.
TEST(RowAgainstItsModel, ACallAndModelThatTakeDifferentArgumentsDiffer) {
    const support::Operation row{
        .name = "remove_at",
        .opcode = 2,
        .call = [](List* list, support::Arguments& a) -> support::Result {
            return remove_at(list, a.index());
        },
        .model = [](support::Values& /*values*/, support::Arguments& a) -> support::Result {
            return a.value();
        },
        .checked = support::Checked::kListAndRecord,
        .allocates = false,
        .change = support::Change::kAlters};
    const auto differences = support::differences_from_model(row);
    ASSERT_FALSE(differences.empty());
    EXPECT_EQ(
        differences.front().rfind("remove_at: its call takes other arguments than its model", 0),
        0U)
        << differences.front();
}

}  // namespace
}  // namespace lista
