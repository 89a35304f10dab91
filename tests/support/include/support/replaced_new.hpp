// SPDX-License-Identifier: MIT
#pragma once

// What a test binary that replaces the global allocation functions defines
// for them. replaced_new.cpp, compiled into the binary, replaces every
// replaceable form of operator new and delete (plain, array, nothrow,
// aligned, sized) with one that takes its block from malloc and gives it
// back to free, and tells these hooks of each allocation; so no library's
// call, whatever form it takes, is served by another allocator.

namespace lista::support {

/// Called once for each attempt at an allocation, before a block is taken
/// for it; false when this attempt is to fail as if memory were exhausted.
bool allocation_may_proceed() noexcept;

/// Called with each block handed out, as its caller sees it (never null).
void allocation_made(void* block) noexcept;

/// Called with each non-null block handed back, before it is freed.
void allocation_freed(void* block) noexcept;

/// What a throwing form of operator new does when an attempt failed and no
/// new handler is set. Throws std::bad_alloc or ends the program.
[[noreturn]] void allocation_failed();

}  // namespace lista::support
