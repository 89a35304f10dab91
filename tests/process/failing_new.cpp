// SPDX-License-Identifier: MIT
// The global operator new of lista_failing_new, the program built once more
// for the memory-exhausted tests: when LISTA_FAIL_ALLOCATION is N (1 or
// more), the N-th allocation of the process fails, and so does every
// allocation after it, as when memory stays exhausted. A failed allocation
// calls the new handler, as the standard library's operator new does, until
// the handler ends the program; without a handler it aborts, as a build
// without exceptions does.

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// The first allocation that fails, or 0 for none.
std::size_t first_failure() {
    const char* text = std::getenv("LISTA_FAIL_ALLOCATION");
    return text == nullptr ? 0 : static_cast<std::size_t>(std::strtoull(text, nullptr, 10));
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
std::size_t attempts = 0;

}  // namespace

void* operator new(std::size_t size) {
    static const std::size_t fail_from = first_failure();
    ++attempts;
    const bool fails = fail_from != 0 && attempts >= fail_from;
    for (;;) {
        if (!fails) {
            void* block = std::malloc(size == 0 ? 1 : size);  // NOLINT(cppcoreguidelines-no-malloc)
            if (block != nullptr) {
                return block;
            }
        }
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) {
            std::abort();
        }
        handler();
    }
}

void operator delete(void* block) noexcept {
    std::free(block);  // NOLINT(cppcoreguidelines-no-malloc)
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
    std::free(block);  // NOLINT(cppcoreguidelines-no-malloc)
}
