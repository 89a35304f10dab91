// SPDX-License-Identifier: MIT
// The allocation hooks of lista_failing_new (support/replaced_new.hpp), the
// program built once more for the memory-exhausted tests: when
// LISTA_FAIL_ALLOCATION is N (1 or more), the N-th allocation of the process
// fails, and so does every allocation after it, as when memory stays
// exhausted. A failed allocation calls the new handler, as the standard
// library's operator new does, until the handler ends the program; without a
// handler it aborts, as a build without exceptions does.

#include <cstddef>
#include <cstdlib>

#include "support/replaced_new.hpp"

namespace {

// The first allocation that fails, or 0 for none.
std::size_t first_failure() {
    const char* text = std::getenv("LISTA_FAIL_ALLOCATION");
    return text == nullptr ? 0 : static_cast<std::size_t>(std::strtoull(text, nullptr, 10));
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
std::size_t attempts = 0;

}  // namespace

namespace lista::support {

bool allocation_may_proceed() noexcept {
    static const std::size_t fail_from = first_failure();
    ++attempts;
    return fail_from == 0 || attempts < fail_from;
}

void allocation_made(void* /*block*/) noexcept {}

void allocation_freed(void* /*block*/) noexcept {}

void allocation_failed() {
    std::abort();
}

}  // namespace lista::support
