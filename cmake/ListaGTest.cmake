# SPDX-License-Identifier: MIT
# GoogleTest for the tests: Debian's prebuilt libgtest-dev, or, where that
# cannot be linked (a Windows cross-build, a build against libc++), built
# here from the sources that Debian's googletest package installs, with this
# build's compiler and flags. Nothing is downloaded.
#
# With lista_gtest_optional set, it only looks: lista_gtest_found says
# whether GoogleTest is there, and one line says how to get it if not.

if(NOT LISTA_GTEST_FROM_SOURCE)
  if(lista_gtest_optional)
    find_package(GTest QUIET)
    set(lista_gtest_found ${GTest_FOUND})
    if(NOT GTest_FOUND)
      message(STATUS "GoogleTest not found: building without lista's tests "
        "(to build them: apt-get install libgtest-dev)")
    endif()
    return()
  endif()
  find_package(GTest)
  if(NOT GTest_FOUND)
    message(FATAL_ERROR "lista's tests need GoogleTest. Install it with: "
      "apt-get install libgtest-dev (or configure with -D LISTA_BUILD_TESTS=OFF).")
  endif()
  return()
endif()

set(LISTA_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH
  "GoogleTest sources to build the tests with (Debian's googletest package)")
if(lista_gtest_optional)
  set(lista_gtest_found OFF)
  if(EXISTS ${LISTA_GOOGLETEST_SOURCE_DIR}/googletest/CMakeLists.txt)
    set(lista_gtest_found ON)
  else()
    message(STATUS "GoogleTest sources not in ${LISTA_GOOGLETEST_SOURCE_DIR}: building "
      "without lista's tests (to build them: apt-get install googletest)")
  endif()
  return()
endif()
if(NOT EXISTS ${LISTA_GOOGLETEST_SOURCE_DIR}/googletest/CMakeLists.txt)
  message(FATAL_ERROR
    "GoogleTest sources are not in ${LISTA_GOOGLETEST_SOURCE_DIR}. "
    "Install them with: apt-get install googletest "
    "(or set LISTA_GOOGLETEST_SOURCE_DIR to a GoogleTest source tree, "
    "or configure with -D LISTA_BUILD_TESTS=OFF).")
endif()

block()
  # GoogleTest's own options must take these values, and it is linked into
  # the test binaries only, so it stays static whatever BUILD_SHARED_LIBS is.
  set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)
  set(CMAKE_POLICY_DEFAULT_CMP0069 NEW)
  set(BUILD_SHARED_LIBS OFF)
  set(BUILD_GMOCK OFF)
  set(INSTALL_GTEST OFF)
  set(gtest_force_shared_crt ON)
  set(CMAKE_COMPILE_WARNING_AS_ERROR OFF)
  set(CMAKE_INTERPROCEDURAL_OPTIMIZATION_RELEASE OFF)
  # Third-party code: its headers are system headers to the tests, and its
  # own sources are compiled without warnings, which are not lista's to fix
  # (GCC 12 finds a false -Wrestrict in gtest.cc, and MinGW-w64 a
  # visibility attribute that PE objects do not have).
  add_subdirectory(${LISTA_GOOGLETEST_SOURCE_DIR} ${PROJECT_BINARY_DIR}/googletest
    EXCLUDE_FROM_ALL SYSTEM)
endblock()
target_compile_options(gtest PRIVATE -w)
target_compile_options(gtest_main PRIVATE -w)
if(NOT TARGET GTest::gtest_main)
  add_library(GTest::gtest ALIAS gtest)
  add_library(GTest::gtest_main ALIAS gtest_main)
endif()
