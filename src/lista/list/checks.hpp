// SPDX-License-Identifier: MIT
#pragma once

/// @file
/// The build switches of lista, and what a failed check does.
///
/// Checks are on in a build that asks for its library's checks: one without
/// NDEBUG (Debug), one with _GLIBCXX_ASSERTIONS (as hardened distribution
/// flags define it), one with libc++'s assertions or a libc++ hardening mode
/// on, and one that defines LISTA_ASSERTIONS (the CMake option
/// LISTA_ASSERTIONS=ON does, for lista and for every target that links
/// lista::list). LISTA_ASSERTIONS=0 turns them off in any build. Off, a check
/// is not compiled at all: an optimised build with NDEBUG costs nothing.
///
/// Each check costs O(1) and never changes a defined result. A failed one
/// writes one line to standard error that names the operation and the
/// condition, such as
///
///     lista::push_back: precondition failed: list != nullptr
///
/// and then calls std::abort(): it throws nothing and does not return.
///
/// Exceptions are on unless the compiler was told to build without them
/// (-fno-exceptions). Without them, what lista would throw (the
/// std::length_error of push_back) is written to standard error as one line
/// instead, and the program aborts.

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

/// 1 where lista checks its preconditions, 0 where it does not.
#if defined(LISTA_ASSERTIONS)
#if LISTA_ASSERTIONS
#define LISTA_CHECKS_ON 1
#else
#define LISTA_CHECKS_ON 0
#endif
#elif !defined(NDEBUG) || defined(_GLIBCXX_ASSERTIONS) ||                       \
    (defined(_LIBCPP_ENABLE_ASSERTIONS) && _LIBCPP_ENABLE_ASSERTIONS) ||        \
    (defined(_LIBCPP_HARDENING_MODE) && defined(_LIBCPP_HARDENING_MODE_NONE) && \
     _LIBCPP_HARDENING_MODE != _LIBCPP_HARDENING_MODE_NONE)
#define LISTA_CHECKS_ON 1
#else
#define LISTA_CHECKS_ON 0
#endif

/// 1 where lista may throw, 0 in a build without exceptions.
#if defined(__cpp_exceptions) || defined(_CPPUNWIND)
#define LISTA_EXCEPTIONS_ON 1
#else
#define LISTA_EXCEPTIONS_ON 0
#endif

namespace lista::checks {

/// Writes message and a line end to standard error, then calls std::abort().
/// Never returns.
[[noreturn]] inline void abort_with(const char* message) noexcept {
    static_cast<void>(std::fprintf(stderr, "%s\n", message));
    std::abort();
}

/// What a failed check calls: writes `lista::`, function, `: precondition
/// failed: ` and condition as one line to standard error, then calls
/// std::abort(). Never returns.
[[noreturn]] inline void precondition_failed(const char* function, const char* condition) noexcept {
    static_cast<void>(
        std::fprintf(stderr, "lista::%s: precondition failed: %s\n", function, condition));
    std::abort();
}

/// Throws std::length_error{message} where exceptions are on; without them
/// writes message as one line to standard error and calls std::abort().
/// Never returns.
[[noreturn]] inline void length_exceeded(const char* message) {
#if LISTA_EXCEPTIONS_ON
    throw std::length_error{message};
#else
    abort_with(message);
#endif
}

}  // namespace lista::checks

/// Checks condition at the start of function (a string naming it); see the
/// file's documentation for what a failure does. Compiles to nothing, and
/// evaluates nothing, where checks are off.
#if LISTA_CHECKS_ON
#define LISTA_EXPECT(function, condition) \
    ((condition) ? static_cast<void>(0)   \
                 : ::lista::checks::precondition_failed(function, #condition))
#else
#define LISTA_EXPECT(function, condition) static_cast<void>(0)
#endif
