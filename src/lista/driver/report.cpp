// SPDX-License-Identifier: MIT
#include "lista/driver/report.hpp"

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string_view>

#include <lista/list/iterator.hpp>

namespace lista {

namespace {

// The list under test of the latest run. It lives until the process ends and
// is never destroyed, yet stays reachable from here, so it is never lost;
// volatile keeps the store, which nothing reads.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
List* volatile list_under_test = nullptr;

constexpr std::string_view kVerdictSame = " OK ";
constexpr std::string_view kVerdictDifferent = "!!! BLAD !!!";
constexpr std::string_view kIteratorSame = "OK";

// "zmienił" carries its last-but-one letter as the Windows-1250 byte 0xB3.
constexpr std::string_view kSizeLabel = " Rozmiar zmieni\xB3 sie poprawnie: ";
constexpr std::string_view kSizeLabelWide = "  Rozmiar zmieni\xB3 sie poprawnie: ";

void end_line(std::ostream& out) {
    out << '\n' << std::flush;
}

std::string_view flag_text(bool flag) {
    return flag ? "1" : "0";
}

bool holds_exactly(const List* list, std::span<const std::int32_t> tab) {
    if (list == nullptr || get_size(list) != std::ssize(tab)) {
        return false;
    }
    const Node* node = list->head;
    for (const std::int32_t expected : tab) {
        if (node == nullptr || node->value != expected) {
            return false;
        }
        node = node->next;
    }
    return node == nullptr;
}

// A view of the expected values written in place; it lives as long as the
// full expression that wrote them.
std::span<const std::int32_t> as_span(std::initializer_list<std::int32_t> tab) {
    return {tab.begin(), tab.size()};
}

void check_read(const List* list, std::int32_t index, std::int32_t expected, std::ostream& out) {
    const std::int32_t value = get(list, index);
    out << "Odczytalem=" << value << " Wynik=" << flag_text(value == expected);
    end_line(out);
}

// Removes at index and reports whether the size fell by expected_drop, then
// whether the list now holds tab.
void check_removal(List* list, std::int32_t index, std::int32_t expected_drop,
                   std::string_view size_label, std::initializer_list<std::int32_t> tab,
                   std::ostream& out) {
    const std::int32_t size_before = get_size(list);
    remove_at(list, index);
    const std::int32_t size_after = get_size(list);
    out << "Usuwanie elementu o indeksie: " << index << size_label
        << flag_text(size_after == size_before - expected_drop) << " Wynik testu: ";
    check_list(list, as_span(tab), out);
}

// The label names 5 whatever value is appended.
void check_append(List* list, std::int32_t value, std::initializer_list<std::int32_t> tab,
                  std::ostream& out) {
    push_back(list, value);
    out << "Dodanie elementu 5 na koniec: "
        << "Wynik testu: ";
    check_list(list, as_span(tab), out);
}

}  // namespace

void print_list(const List* list, std::ostream& out) {
    if (list->head == nullptr) {
        out << "Lista jest pusta";
        end_line(out);
        return;
    }
    for (const Node* node = list->head; node != nullptr; node = node->next) {
        out << node->value;
        end_line(out);
    }
}

bool check_list(const List* list, std::span<const std::int32_t> tab, std::ostream& out) {
    const bool differs = !holds_exactly(list, tab);
    out << (differs ? kVerdictDifferent : kVerdictSame);
    end_line(out);
    return differs;
}

bool check_iterator(List* list, std::span<const std::int32_t> tab, std::ostream& out) {
    out << "Test iteratora: ";
    const std::unique_ptr<Iterator> iter = make_iterator(list);
    std::size_t matched = 0;
    std::int32_t value = next_value(*iter);
    while (value != NO_VALUE && matched < tab.size() && value == tab[matched]) {
        ++matched;
        value = next_value(*iter);
    }
    const bool differs = value != NO_VALUE || matched != tab.size();
    out << (differs ? kVerdictDifferent : kIteratorSame);
    end_line(out);
    return differs;
}

void run_list_tests(std::ostream& out) {
    out << "Test lista wskaznikowa";
    end_line(out);

    List* list = create_list();
    list_under_test = list;
    print_list(list, out);
    for (std::int32_t value = 0; value < 5; ++value) {
        push_back(list, value);
    }
    print_list(list, out);

    check_read(list, 2, 2, out);
    check_read(list, 4, 4, out);
    check_read(list, 5, NO_VALUE, out);
    check_removal(list, 2, 1, kSizeLabel, {0, 1, 3, 4}, out);
    check_append(list, 5, {0, 1, 3, 4, 5}, out);
    check_removal(list, 5, 0, kSizeLabelWide, {0, 1, 3, 4, 5}, out);
    check_removal(list, 4, 1, kSizeLabelWide, {0, 1, 3, 4}, out);
    check_append(list, 6, {0, 1, 3, 4, 6}, out);
    check_append(list, 7, {0, 1, 3, 4, 6, 7}, out);
    check_iterator(list, as_span({0, 1, 3, 4, 6, 7}), out);
}

}  // namespace lista
