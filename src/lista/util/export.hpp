// SPDX-License-Identifier: MIT
#pragma once

// LISTA_UTIL_EXPORT marks the functions of lista_util that a shared library
// exports, and nothing else: the library is compiled with hidden visibility.
//
// The build tells a static library from a shared one with two macros, set
// by CMake and never by hand: LISTA_UTIL_SHARED is defined for a shared
// library and for every CMake target that links it (a usage requirement of
// the target), and LISTA_UTIL_BUILDING only while the library itself is
// compiled. A static library defines neither, so the mark is empty. A
// Windows DLL exports what is marked, and its users import it; elsewhere the
// mark makes the symbol visible. Without LISTA_UTIL_SHARED (as through
// pkg-config) a user still links either library, since only functions are
// exported.
#if defined(LISTA_UTIL_SHARED) && (defined(_WIN32) || defined(__CYGWIN__))
#if defined(LISTA_UTIL_BUILDING)
#define LISTA_UTIL_EXPORT __declspec(dllexport)
#else
#define LISTA_UTIL_EXPORT __declspec(dllimport)
#endif
#elif defined(LISTA_UTIL_SHARED) && defined(__GNUC__)
#define LISTA_UTIL_EXPORT __attribute__((visibility("default")))
#else
#define LISTA_UTIL_EXPORT
#endif
