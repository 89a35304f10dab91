// SPDX-License-Identifier: MIT
#pragma once

/// @file
/// The build switches of lista, and what a failed check does.
///
/// Checks are on in a build that asks for its library's checks: one without
/// NDEBUG (Debug), one with _GLIBCXX_ASSERTIONS (as hardened distribution
/// flags define it), one with libc++'s assertions or a libc++ hardening mode
/// on, and one that defines LISTA_ASSERTIONS empty, as 1 or as ON.
/// LISTA_ASSERTIONS defined as 0 or OFF turns them off in any build; any
/// other value, an expression such as ON-1 among them, is a compile error.
/// The CMake option LISTA_ASSERTIONS=ON defines it as 1, and
/// LISTA_ASSERTIONS=OFF as 0, for lista and for every target that links
/// lista::list; left empty, the option defines nothing. Off, a check is not
/// compiled at all: an optimised build with NDEBUG costs nothing.
///
/// The switches are read where this header is compiled. The header-only parts
/// of lista (values() and its iterators) follow the flags of the code that
/// uses them; the compiled operations (list.hpp, iterator.hpp) follow the
/// flags lista itself was built with: a Release lista has them off, whatever
/// its users' flags, while Debian's flags define no NDEBUG and leave them on.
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

/// @cond LISTA_INTERNAL
// Each spelling LISTA_ASSERTIONS takes, pasted after LISTA_ASSERTIONS_ON_ or
// LISTA_ASSERTIONS_OFF_, names one of these macros, which are empty.
// LISTA_ASSERTIONS_IN(ON, value) is 1 where nothing is left of value so
// pasted: where it is an ON spelling alone. Any other first token names no
// macro, and whatever follows the first (the -1 of ON-1) is left over too.
#define LISTA_ASSERTIONS_ON_
#define LISTA_ASSERTIONS_ON_1
#define LISTA_ASSERTIONS_ON_ON
#define LISTA_ASSERTIONS_OFF_0
#define LISTA_ASSERTIONS_OFF_OFF
#define LISTA_ASSERTIONS_NOTHING(...) __VA_OPT__(!) 1
#define LISTA_ASSERTIONS_NOTHING_LEFT(...) LISTA_ASSERTIONS_NOTHING(__VA_ARGS__)
#define LISTA_ASSERTIONS_PASTE(table, ...) \
    LISTA_ASSERTIONS_NOTHING_LEFT(LISTA_ASSERTIONS_##table##_##__VA_ARGS__)
#define LISTA_ASSERTIONS_IN(table, ...) LISTA_ASSERTIONS_PASTE(table, __VA_ARGS__)
/// @endcond

/// 1 where lista checks its preconditions, 0 where it does not.
#if defined(LISTA_ASSERTIONS)
#if LISTA_ASSERTIONS_IN(ON, LISTA_ASSERTIONS)
#define LISTA_CHECKS_ON 1
#elif LISTA_ASSERTIONS_IN(OFF, LISTA_ASSERTIONS)
#define LISTA_CHECKS_ON 0
#else
#error "LISTA_ASSERTIONS must be defined empty, as 1 or ON (checks on), or as 0 or OFF (checks off)"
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
