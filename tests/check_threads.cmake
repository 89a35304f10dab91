# SPDX-License-Identifier: MIT
# Builds threads/thread_test.cpp with lista's list sources under
# ThreadSanitizer (clang++ -fsanitize=thread) and runs it: the uses lista
# allows from several threads must show no race, and two unlocked writers of
# one list must show one, so that the sanitizer is known to watch.
#
#   cmake -D SOURCE=<lista sources> -D WORK_DIR=<scratch> -P check_threads.cmake
#
# Without clang++, or where ThreadSanitizer cannot run, it prints one SKIPPED
# line and passes.
cmake_minimum_required(VERSION 3.25)

find_program(cxx NAMES clang++ NO_CACHE)
if(NOT cxx)
  message("SKIPPED: no clang++ for ThreadSanitizer; to run: apt-get install clang")
  return()
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(WRITE "${WORK_DIR}/probe.cpp" "int main() { return 0; }\n")
execute_process(
  COMMAND "${cxx}" -fsanitize=thread "${WORK_DIR}/probe.cpp" -o "${WORK_DIR}/probe"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(NOT status EQUAL 0)
  execute_process(COMMAND "${cxx}" -dumpversion OUTPUT_VARIABLE version)
  string(REGEX MATCH "^[0-9]+" major "${version}")
  message("SKIPPED: clang++ has no ThreadSanitizer runtime; to run: "
    "apt-get install libclang-rt-${major}-dev")
  return()
endif()
set(program "${WORK_DIR}/thread_test")
execute_process(
  COMMAND "${cxx}" -std=c++20 -O1 -g -fsanitize=thread -pthread "-I${SOURCE}/src"
    "${SOURCE}/src/lista/list/list.cpp" "${SOURCE}/src/lista/list/iterator.cpp"
    "${SOURCE}/tests/threads/thread_test.cpp" -o "${program}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the ThreadSanitizer build failed:\n${out}")
endif()

set(tsan_options "TSAN_OPTIONS=halt_on_error=1")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "${tsan_options}" "${program}" race
  RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT err MATCHES "WARNING: ThreadSanitizer: data race")
  if(err MATCHES "ThreadSanitizer: (unexpected memory mapping|failed to)")
    string(REGEX MATCH "[^\n]*ThreadSanitizer[^\n]*" why "${err}")
    message("SKIPPED: ThreadSanitizer cannot run here: ${why}")
    return()
  endif()
  message(FATAL_ERROR "two unlocked writers of one list showed no race "
    "(status ${status}):\n${err}")
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" -E env "${tsan_options}" "${program}"
  RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "separate lists in separate threads and readers of one list "
    "(status ${status}):\n${err}")
endif()
message(STATUS "no race among separate lists and readers of one list; the unlocked writers race")
