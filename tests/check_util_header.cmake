# SPDX-License-Identifier: MIT
# Checks that <lista/util/util.hpp> brings no standard stream objects with it:
# a file that includes it and writes to std::cout must compile once it also
# includes <iostream> (which shows the command is sound), and must not
# compile without.
#
#   cmake -D CXX=<compiler> "-D FLAGS=<flags>" "-D INCLUDES=<dir>;..."
#         -D WORK_DIR=<dir> -P check_util_header.cmake

cmake_minimum_required(VERSION 3.25)

separate_arguments(flags UNIX_COMMAND "${FLAGS}")
set(include_flags)
foreach(dir IN LISTS INCLUDES)
  list(APPEND include_flags "-I${dir}")
endforeach()
file(MAKE_DIRECTORY "${WORK_DIR}")

foreach(with_iostream IN ITEMS ON OFF)
  set(text "#include <lista/util/util.hpp>\n")
  if(with_iostream)
    string(APPEND text "#include <iostream>\n")
  endif()
  string(APPEND text "int main() { std::cout << 1; }\n")
  set(source "${WORK_DIR}/writes_to_cout_${with_iostream}.cpp")
  file(WRITE "${source}" "${text}")
  execute_process(
    COMMAND "${CXX}" ${flags} -std=c++20 ${include_flags} -fsyntax-only "${source}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(with_iostream AND NOT status EQUAL 0)
    message(FATAL_ERROR "with <iostream> included, the check file should compile:\n${output}")
  endif()
  if(NOT with_iostream AND status EQUAL 0)
    message(FATAL_ERROR "<lista/util/util.hpp> declares std::cout: it includes <iostream>")
  endif()
endforeach()
message(STATUS "<lista/util/util.hpp> declares no std::cout")
