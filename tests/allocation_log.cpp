// SPDX-License-Identifier: MIT
// The global operator new and delete of lista_alloc_failure_tests: they count
// into allocation_log while it is active, and fail its fail_at-th allocation.

#include "allocation_log.hpp"

#include <cstddef>
#include <cstdlib>
#include <new>

#include <lista/list/checks.hpp>

namespace lista::support {

AllocationLog allocation_log;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace lista::support

namespace {

using lista::support::allocation_log;

// Without exceptions a failed allocation ends the program, as the standard
// library's own operator new then does.
[[noreturn]] void allocation_failed() {
#if LISTA_EXCEPTIONS_ON
    throw std::bad_alloc{};
#else
    std::abort();
#endif
}

}  // namespace

void* operator new(std::size_t size) {
    if (allocation_log.active) {
        ++allocation_log.attempts;
        if (allocation_log.attempts == allocation_log.fail_at) {
            allocation_failed();
        }
    }
    void* block = std::malloc(size == 0 ? 1 : size);  // NOLINT(cppcoreguidelines-no-malloc)
    if (block == nullptr) {
        allocation_failed();
    }
    if (allocation_log.active) {
        ++allocation_log.made;
        if (allocation_log.first == nullptr) {
            allocation_log.first = block;
        }
    }
    return block;
}

void operator delete(void* block) noexcept {
    if (allocation_log.active && block != nullptr) {
        ++allocation_log.freed;
    }
    std::free(block);  // NOLINT(cppcoreguidelines-no-malloc)
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
    ::operator delete(block);
}
