// SPDX-License-Identifier: MIT
// Every replaceable form of the global operator new and delete, for a test
// binary that defines the hooks of support/replaced_new.hpp. A block comes
// from malloc and goes back to free, whichever forms take and release it.
//
// As the standard library's own, a throwing form calls the new handler
// after each failed attempt until one succeeds, and calls
// allocation_failed() when no handler is set; a nothrow form returns null
// instead, and also when the handler throws std::bad_alloc.

#include "support/replaced_new.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include <lista/list/checks.hpp>

namespace {

using lista::support::allocation_failed;
using lista::support::allocation_freed;
using lista::support::allocation_made;
using lista::support::allocation_may_proceed;

// The alignment of the plain forms: malloc's own, with no header.
constexpr std::size_t kMallocAlignment = 0;

// An aligned block keeps, just before itself, the address malloc gave.
constexpr std::size_t kHeaderSize = sizeof(void*);

// A block of size bytes aligned to alignment (a power of two), taken from
// one malloc with room for the header and the padding; null when malloc
// has none.
void* aligned_block(std::size_t size, std::size_t alignment) noexcept {
    if (size > SIZE_MAX - kHeaderSize - alignment) {
        return nullptr;
    }
    std::size_t space = size + alignment - 1;
    void* const start = std::malloc(kHeaderSize + space);  // NOLINT(cppcoreguidelines-no-malloc)
    if (start == nullptr) {
        return nullptr;
    }
    void* block = static_cast<char*>(start) + kHeaderSize;
    block = std::align(alignment, size, block, space);
    std::memcpy(static_cast<char*>(block) - kHeaderSize, static_cast<const void*>(&start),
                kHeaderSize);
    // start is kept in the header, and freed through it (start_of).
    // cppcheck-suppress memleak
    return block;
}

// The address malloc gave for an aligned block.
void* start_of(const void* block) noexcept {
    void* start = nullptr;
    std::memcpy(static_cast<void*>(&start), static_cast<const char*>(block) - kHeaderSize,
                kHeaderSize);
    return start;
}

// One attempt: the block, or null when the attempt is to fail or malloc has
// none.
void* try_allocate(std::size_t size, std::size_t alignment) noexcept {
    if (!allocation_may_proceed()) {
        return nullptr;
    }
    const std::size_t bytes = size == 0 ? 1 : size;
    void* const block = alignment == kMallocAlignment
                            ? std::malloc(bytes)  // NOLINT(cppcoreguidelines-no-malloc)
                            : aligned_block(bytes, alignment);
    if (block != nullptr) {
        allocation_made(block);
    }
    return block;
}

// Tries until an attempt succeeds, calling the new handler after each one
// that failed; null when no handler is set.
void* allocate_while_handled(std::size_t size, std::size_t alignment) {
    for (;;) {
        if (void* const block = try_allocate(size, alignment)) {
            return block;
        }
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) {
            return nullptr;
        }
        handler();
    }
}

void* allocate(std::size_t size, std::size_t alignment) {
    void* const block = allocate_while_handled(size, alignment);
    if (block == nullptr) {
        allocation_failed();
    }
    return block;
}

void* allocate_or_null(std::size_t size, std::size_t alignment) noexcept {
#if LISTA_EXCEPTIONS_ON
    try {
        return allocate_while_handled(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
#else
    return allocate_while_handled(size, alignment);
#endif
}

void release(void* block, std::size_t alignment) noexcept {
    if (block == nullptr) {
        return;
    }
    allocation_freed(block);
    void* const start = alignment == kMallocAlignment ? block : start_of(block);
    std::free(start);  // NOLINT(cppcoreguidelines-no-malloc)
}

std::size_t bytes_of(std::align_val_t alignment) noexcept {
    return static_cast<std::size_t>(alignment);
}

}  // namespace

void* operator new(std::size_t size) {
    return allocate(size, kMallocAlignment);
}

void* operator new[](std::size_t size) {
    return allocate(size, kMallocAlignment);
}

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    return allocate_or_null(size, kMallocAlignment);
}

void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    return allocate_or_null(size, kMallocAlignment);
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return allocate(size, bytes_of(alignment));
}

void* operator new[](std::size_t size, std::align_val_t alignment) {
    return allocate(size, bytes_of(alignment));
}

void* operator new(std::size_t size, std::align_val_t alignment,
                   const std::nothrow_t& /*tag*/) noexcept {
    return allocate_or_null(size, bytes_of(alignment));
}

void* operator new[](std::size_t size, std::align_val_t alignment,
                     const std::nothrow_t& /*tag*/) noexcept {
    return allocate_or_null(size, bytes_of(alignment));
}

void operator delete(void* block) noexcept {
    release(block, kMallocAlignment);
}

void operator delete[](void* block) noexcept {
    release(block, kMallocAlignment);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
    release(block, kMallocAlignment);
}

void operator delete[](void* block, std::size_t /*size*/) noexcept {
    release(block, kMallocAlignment);
}

void operator delete(void* block, const std::nothrow_t& /*tag*/) noexcept {
    release(block, kMallocAlignment);
}

void operator delete[](void* block, const std::nothrow_t& /*tag*/) noexcept {
    release(block, kMallocAlignment);
}

void operator delete(void* block, std::align_val_t alignment) noexcept {
    release(block, bytes_of(alignment));
}

void operator delete[](void* block, std::align_val_t alignment) noexcept {
    release(block, bytes_of(alignment));
}

void operator delete(void* block, std::size_t /*size*/, std::align_val_t alignment) noexcept {
    release(block, bytes_of(alignment));
}

void operator delete[](void* block, std::size_t /*size*/, std::align_val_t alignment) noexcept {
    release(block, bytes_of(alignment));
}

void operator delete(void* block, std::align_val_t alignment,
                     const std::nothrow_t& /*tag*/) noexcept {
    release(block, bytes_of(alignment));
}

void operator delete[](void* block, std::align_val_t alignment,
                       const std::nothrow_t& /*tag*/) noexcept {
    release(block, bytes_of(alignment));
}
