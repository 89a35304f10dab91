// SPDX-License-Identifier: MIT
#pragma once

// A stand-in for the list library, linked into a build of the self-test in
// its place. It keeps List and Node records as the list does, and behaves
// soundly but for the one fault planted, so a test can show which report
// lines the self-test turns when its list misbehaves in that way.

#include <cstdint>

namespace lista::faults {

enum class Fault : std::uint8_t {
    none,
    get_answers_one_more,        // every value read is one too large
    get_reads_one_past_the_end,  // index size answers the tail's value
    get_loses_the_last_value,    // index size - 1 answers NO_VALUE
    remove_keeps_the_count,      // the node goes, size stays
    remove_removes_nothing,      // answers the value, unlinks nothing
    remove_takes_the_next_node,  // removes the node after the one asked for
    remove_leaves_tail_behind,   // unlinks the last node, tail stays on it
    push_back_drops_five,        // appending 5 adds nothing
    push_back_puts_five_before_the_tail,
    iterator_skips_the_third_value,
    iterator_repeats_the_first_value,
    iterator_stops_after_five_values,
};

// Plants fault for every operation from now on, with fresh call counts.
void plant(Fault fault);

// Frees every list made since the last call and not destroyed since, and
// every node a fault cut loose from its list. The self-test never destroys
// its list; this does.
void release_all();

}  // namespace lista::faults
