# SPDX-License-Identifier: MIT
# Compiles lista's checks header with the real compilers under each switch
# that turns lista's checks on or off, and checks what it chose; of the
# values LISTA_ASSERTIONS may be given, those the header documents choose,
# and any other, an expression among them, must stop the compile, naming it.
# Then a program built with -O2 -DNDEBUG -DLISTA_ASSERTIONS=ON on a plain
# compiler line must abort on a breached precondition.
#
#   cmake -D TOOLCHAIN=<gnu|libcxx|libcxx-hardening> -D INCLUDE=<lista's src>
#         -D WORK_DIR=<scratch> [-D LIBCXX_PREFIX=<a libc++ prefix>] -P check_switches.cmake
#
# gnu is g++ with libstdc++; libcxx is clang++ with libc++; libcxx-hardening
# is the newest clang++ whose libc++ has hardening modes (LLVM 18 and later).
# A missing tool makes the test print one SKIPPED line and pass.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(probe "${WORK_DIR}/probe.cpp")
file(WRITE "${probe}" "#include <lista/list/checks.hpp>
static_assert(LISTA_CHECKS_ON == LISTA_EXPECTED_CHECKS, \"lista's checks chose otherwise\");
")

# Sets ok when cxx compiles source, optimised, with the flags that follow.
# Optimised, because libstdc++ 15 and later define _GLIBCXX_ASSERTIONS
# themselves in unoptimised code, which then has lista's checks on, NDEBUG
# or not.
function(compiles cxx source)
  execute_process(COMMAND "${cxx}" -std=c++20 -O2 -fsyntax-only ${ARGN} "${source}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(ok OFF)
  if(status EQUAL 0)
    set(ok ON)
  endif()
  set(ok ${ok} PARENT_SCOPE)
  set(compiler_output "${out}" PARENT_SCOPE)
endfunction()

set(failures "")
# Each case: the checks expected (0 or 1) and the flags, separated by ;.
function(expect_checks expected)
  compiles("${cxx}" "${probe}" ${base_flags} "-I${INCLUDE}" -DLISTA_EXPECTED_CHECKS=${expected}
    ${ARGN})
  if(NOT ok)
    string(APPEND failures "checks should be ${expected} with ${ARGN}:\n${compiler_output}\n")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

set(base_flags)
if(TOOLCHAIN STREQUAL "gnu")
  find_program(cxx NAMES g++ NO_CACHE)
  if(NOT cxx)
    message("SKIPPED: no g++; to run: apt-get install g++")
    return()
  endif()
elseif(TOOLCHAIN STREQUAL "libcxx")
  find_program(cxx NAMES clang++ NO_CACHE)
  if(NOT cxx)
    message("SKIPPED: no clang++; to run: apt-get install clang libc++-dev libc++abi-dev")
    return()
  endif()
  set(base_flags -stdlib=libc++)
  file(WRITE "${WORK_DIR}/libcxx.cpp" "#include <cstdio>\n#ifndef _LIBCPP_VERSION\n#error\n#endif\n")
  compiles("${cxx}" "${WORK_DIR}/libcxx.cpp" ${base_flags})
  if(NOT ok)
    message("SKIPPED: clang++ finds no libc++; to run: apt-get install libc++-dev libc++abi-dev")
    return()
  endif()
elseif(TOOLCHAIN STREQUAL "libcxx-hardening")
  set(base_flags -stdlib=libc++)
  if(LIBCXX_PREFIX)
    # A libc++ unpacked beside the installed one, which it need not replace.
    set(base_flags -stdlib=libc++ -nostdinc++ -isystem "${LIBCXX_PREFIX}/include/c++/v1"
      "-L${LIBCXX_PREFIX}/lib" "-Wl,-rpath,${LIBCXX_PREFIX}/lib" -Wno-unused-command-line-argument)
  endif()
  file(WRITE "${WORK_DIR}/modes.cpp" "#include <cstdio>\n#ifndef _LIBCPP_HARDENING_MODE_NONE\n#error\n#endif\n")
  foreach(version RANGE 30 18 -1)
    find_program(cxx NAMES clang++-${version} NO_CACHE)
    if(cxx)
      compiles("${cxx}" "${WORK_DIR}/modes.cpp" ${base_flags})
      if(ok)
        break()
      endif()
      unset(cxx)
    endif()
  endforeach()
  if(NOT cxx)
    message("SKIPPED: no clang++ with a libc++ that has hardening modes (LLVM 18 or later; "
      "Debian 12's own libc++ 14 has none); to run on Debian 13, whose own clang and libc++ "
      "are 19: apt-get install clang libc++-dev libc++abi-dev; on Debian 12: apt-get install "
      "clang-19 libc++-19-dev libc++abi-19-dev, which replaces libc++-14-dev, or unpack libc++-19-dev, "
      "libc++abi-19-dev, libc++1-19, libc++abi1-19 and libunwind-19 with dpkg -x and give "
      "-D LIBCXX_PREFIX=<root>/usr/lib/llvm-19")
    return()
  endif()
else()
  message(FATAL_ERROR "unknown TOOLCHAIN ${TOOLCHAIN}")
endif()
message(STATUS "${TOOLCHAIN}: ${cxx}")

# Switches every toolchain reads: the build's own, and LISTA_ASSERTIONS
# given with no value, which the compiler defines as 1.
expect_checks(1)
expect_checks(0 -DNDEBUG)
expect_checks(1 -DNDEBUG -DLISTA_ASSERTIONS)

# Each spelling of LISTA_ASSERTIONS, as -DLISTA_ASSERTIONS=<spelling>, and
# what it gives: checks on (the build's own would be off), checks off (the
# build's own would be on), or a compile that stops naming LISTA_ASSERTIONS
# and the values it takes. Among the others: the documented ones in another
# case, another number, two of them, and expressions whose value is one.
set(spellings
  "on:" "on:1" "on:ON"
  "off:0" "off:OFF"
  "error:2" "error:01" "error:yes" "error:on" "error:off" "error:TRUE" "error:ONE"
  "error:ON OFF" "error:1,0" "error:ON-1" "error:OFF+1" "error:1||0" "error:0+1"
  "error:ON-x" "error:-1" "error:!0" "error:(1)")
foreach(row IN LISTS spellings)
  string(REGEX REPLACE ":.*" "" gives "${row}")
  string(REGEX REPLACE "^[a-z]+:" "" spelling "${row}")
  if(gives STREQUAL "on")
    expect_checks(1 -DNDEBUG "-DLISTA_ASSERTIONS=${spelling}")
  elseif(gives STREQUAL "off")
    expect_checks(0 "-DLISTA_ASSERTIONS=${spelling}")
  else()
    compiles("${cxx}" "${probe}" ${base_flags} "-I${INCLUDE}" -DLISTA_EXPECTED_CHECKS=1
      "-DLISTA_ASSERTIONS=${spelling}")
    if(ok OR NOT compiler_output MATCHES "LISTA_ASSERTIONS must be defined empty, as 1 or ON")
      string(APPEND failures "-DLISTA_ASSERTIONS=${spelling} should stop the compile naming "
        "LISTA_ASSERTIONS and its values:\n${compiler_output}\n")
    endif()
  endif()
endforeach()

if(TOOLCHAIN STREQUAL "gnu")
  expect_checks(1 -DNDEBUG -D_GLIBCXX_ASSERTIONS)
  expect_checks(0 -DNDEBUG -D_GLIBCXX_ASSERTIONS -DLISTA_ASSERTIONS=OFF)
elseif(TOOLCHAIN STREQUAL "libcxx")
  # libc++ 19 and later have dropped this switch for the hardening modes.
  compiles("${cxx}" "${WORK_DIR}/libcxx.cpp" ${base_flags} -D_LIBCPP_ENABLE_ASSERTIONS=1)
  if(ok)
    expect_checks(1 -DNDEBUG -D_LIBCPP_ENABLE_ASSERTIONS=1)
    expect_checks(0 -DNDEBUG -D_LIBCPP_ENABLE_ASSERTIONS=0)
    expect_checks(0 -DNDEBUG -D_LIBCPP_ENABLE_ASSERTIONS=1 -DLISTA_ASSERTIONS=0)
  else()
    message(STATUS "this libc++ has no _LIBCPP_ENABLE_ASSERTIONS: not tried")
  endif()
else()
  expect_checks(0 -DNDEBUG -D_LIBCPP_HARDENING_MODE=_LIBCPP_HARDENING_MODE_NONE)
  foreach(mode IN ITEMS FAST EXTENSIVE DEBUG)
    expect_checks(1 -DNDEBUG -D_LIBCPP_HARDENING_MODE=_LIBCPP_HARDENING_MODE_${mode})
  endforeach()
  expect_checks(0 -DNDEBUG -D_LIBCPP_HARDENING_MODE=_LIBCPP_HARDENING_MODE_FAST
    -DLISTA_ASSERTIONS=OFF)
endif()

# The checks compiled in: a breach aborts with its line, also optimised.
set(breach "${WORK_DIR}/breach.cpp")
file(WRITE "${breach}" "#include <lista/list/values.hpp>
int main() {
    static_cast<void>(lista::values(static_cast<lista::List*>(nullptr)));
    return 0;
}
")
execute_process(COMMAND "${cxx}" -std=c++20 -O2 -DNDEBUG -DLISTA_ASSERTIONS=ON ${base_flags}
    "-I${INCLUDE}" "${breach}" -o "${WORK_DIR}/breach"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  string(APPEND failures "the breach did not build:\n${out}\n")
else()
  execute_process(COMMAND "${WORK_DIR}/breach" RESULT_VARIABLE status ERROR_VARIABLE err)
  set(line "lista::values: precondition failed: list != nullptr\n")
  if(status EQUAL 0 OR NOT err STREQUAL line)
    string(APPEND failures "-O2 -DNDEBUG -DLISTA_ASSERTIONS=ON should abort with\n${line}"
      "and exited with ${status}, writing:\n${err}\n")
  endif()
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "${TOOLCHAIN}: every switch chose as it should")
