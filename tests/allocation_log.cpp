// SPDX-License-Identifier: MIT
// The allocation hooks of lista_alloc_failure_tests (support/replaced_new.hpp):
// they count into allocation_log while it is active, and fail its fail_at-th
// allocation.

#include "allocation_log.hpp"

#include <cstdlib>
#include <new>

#include <lista/list/checks.hpp>

#include "support/replaced_new.hpp"

namespace lista::support {

AllocationLog allocation_log;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

bool allocation_may_proceed() noexcept {
    if (!allocation_log.active) {
        return true;
    }
    ++allocation_log.attempts;
    return allocation_log.attempts != allocation_log.fail_at;
}

void allocation_made(void* block) noexcept {
    if (!allocation_log.active) {
        return;
    }
    ++allocation_log.made;
    if (allocation_log.first == nullptr) {
        allocation_log.first = block;
    }
}

void allocation_freed(void* /*block*/) noexcept {
    if (allocation_log.active) {
        ++allocation_log.freed;
    }
}

// Without exceptions a failed allocation ends the program, as the standard
// library's own operator new then does.
void allocation_failed() {
#if LISTA_EXCEPTIONS_ON
    throw std::bad_alloc{};
#else
    std::abort();
#endif
}

}  // namespace lista::support
