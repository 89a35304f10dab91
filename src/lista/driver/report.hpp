// SPDX-License-Identifier: MIT
#pragma once

// The self-test of the list and the routines that write its report.
//
// Every report line is ended with a newline and a flush. Texts are
// single-byte: ASCII, except that the letter l-with-stroke is the byte 0xB3
// (Windows-1250). Integers are written in decimal, flags as 1 or 0.

#include <cstdint>
#include <iostream>
#include <span>

#include <lista/list/list.hpp>

namespace lista {

// Writes each value of list on a line of its own, or "Lista jest pusta" when
// the list is empty. list must be non-null.
void print_list(const List* list, std::ostream& out = std::cout);

// Compares the whole of list with the whole of tab and ends the line with
// " OK " when they hold the same values in the same order, else with
// "!!! BLAD !!!". Returns true when a difference was found; a null list
// differs from every tab. Never reads past the end of tab.
bool check_list(const List* list, std::span<const std::int32_t> tab, std::ostream& out = std::cout);

// Writes "Test iteratora: ", walks list with a new iterator comparing each
// value yielded with tab, and ends the line with "OK" when the walk yielded
// exactly the values of tab, else with "!!! BLAD !!!". Stops reading at the
// first difference. Returns true when a difference was found. list must be
// non-null. Throws std::bad_alloc when the iterator cannot be made.
bool check_iterator(List* list, std::span<const std::int32_t> tab, std::ostream& out = std::cout);

// Builds one list, puts it through a fixed sequence of reads, removals,
// appends and an iterator walk, and writes one report line per check.
// The list lives until the process ends, reachable from a pointer of the
// driver's own. Catches nothing: std::bad_alloc passes out, after the lines
// written so far. A failed write leaves out bad, and nothing is written to it
// after that.
void run_list_tests(std::ostream& out = std::cout);

}  // namespace lista
