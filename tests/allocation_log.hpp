// SPDX-License-Identifier: MIT
#pragma once

// What the global operator new and delete of lista_alloc_failure_tests, in
// all their forms, record while active, and the allocation they are told to
// fail.
//
// The replacements are defined in support/replaced_new.cpp, a translation
// unit of their own: where g++ sees their bodies at a call site (-O2 and
// above), it takes the free beneath a delete of a pointer from new for a
// mismatched deallocation.

#include <cstddef>

namespace lista::support {

struct AllocationLog {
    bool active = false;
    std::size_t fail_at = 0;  // 0: never fail
    std::size_t attempts = 0;
    std::size_t made = 0;
    std::size_t freed = 0;
    void* first = nullptr;
};

extern AllocationLog allocation_log;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace lista::support
