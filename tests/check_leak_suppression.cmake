# SPDX-License-Identifier: MIT
# Runs the program under LeakSanitizer and checks that the suppression file
# matched exactly one leaked object, made by create_list, and nothing else.
#
#   cmake -D PROGRAM=<lista> -D SUPPRESSIONS=<file> -P check_leak_suppression.cmake

execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env
    "LSAN_OPTIONS=suppressions=${SUPPRESSIONS}:print_suppressions=1"
    "${PROGRAM}"
  OUTPUT_QUIET
  ERROR_VARIABLE err
  RESULT_VARIABLE status)

if(NOT status STREQUAL "0")
  message(FATAL_ERROR "the program exited with ${status}:\n${err}")
endif()
string(REGEX MATCHALL "\n +[0-9]+ +[0-9]+ [^\n]+" used "${err}")
list(LENGTH used entries)
if(NOT entries EQUAL 1 OR NOT used MATCHES "^\n +1 +[0-9]+ lista::create_list$")
  message(FATAL_ERROR "expected one suppressed object, from lista::create_list; got:\n${err}")
endif()
message(STATUS "one suppressed leak: the list under test")
