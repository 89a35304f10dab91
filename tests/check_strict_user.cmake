# SPDX-License-Identifier: MIT
# Compiles strict_user/uses.cpp, every public header used the ways the
# README shows, with g++ and with clang++ as a strict user does: optimised,
# with and without lista's checks, under the warning sets of CONTRIBUTING.md
# and -Wnull-dereference. Any diagnostic at all fails. Without clang++ the
# test says it is skipped once g++ has passed.
#
#   cmake -D GXX=<g++> [-D CLANGXX=<clang++>] -D SOURCE_DIR=<lista sources>
#         [-D RANGE_V3=ON] -D WORK_DIR=<dir> -P check_strict_user.cmake

cmake_minimum_required(VERSION 3.25)

set(source "${SOURCE_DIR}/tests/strict_user/uses.cpp")
set(common -std=c++20 -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion
  -Wnull-dereference "-I${SOURCE_DIR}/src")
if(RANGE_V3)
  list(APPEND common -DLISTA_WITH_RANGE_V3)
endif()
# Each row: a name and the flags of one kind of optimised build.
set(builds release:-O2,-DNDEBUG hardened:-O2,-DNDEBUG,-D_GLIBCXX_ASSERTIONS O3:-O3,-DNDEBUG)
file(MAKE_DIRECTORY "${WORK_DIR}")

function(compile_quietly compiler)
  foreach(row IN LISTS builds)
    string(REGEX MATCH "^([^:]+):(.*)$" row "${row}")
    set(name "${CMAKE_MATCH_1}")
    string(REPLACE "," ";" flags "${CMAKE_MATCH_2}")
    get_filename_component(tool "${compiler}" NAME)
    execute_process(
      COMMAND "${compiler}" ${common} ${flags} -c "${source}" -o "${WORK_DIR}/${tool}-${name}.o"
      RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0 OR NOT output STREQUAL "")
      string(REPLACE ";" " " shown "${common} ${flags}")
      message(FATAL_ERROR "${tool} ${shown} gives a diagnostic on the public headers:\n${output}")
    endif()
    message(STATUS "${tool}, ${name} build: no diagnostic")
  endforeach()
endfunction()

compile_quietly("${GXX}")
if(NOT CLANGXX)
  message(STATUS "SKIPPED: clang++ is not installed; apt-get install clang runs this test")
  return()
endif()
compile_quietly("${CLANGXX}")
