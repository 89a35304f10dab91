# SPDX-License-Identifier: MIT
# Checks that a shared library's dynamic symbol table defines exactly the
# functions listed in EXPECTED (one demangled name per line, without its
# parameters): lista's public functions, and no instantiation of a standard
# template or other internal symbol.
#
#   cmake -D NM=<nm> -D LIBRARY=<lib.so> -D EXPECTED=<file> -P check_exports.cmake

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${NM}" -D --defined-only --demangle "${LIBRARY}"
  RESULT_VARIABLE status OUTPUT_VARIABLE table ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} -D --defined-only ${LIBRARY} failed:\n${err}")
endif()

string(REPLACE "\n" ";" lines "${table}")
set(exported)
foreach(line IN LISTS lines)
  # "<address> <type> <name>", the name demangled with its parameters.
  if(line MATCHES "^[0-9a-fA-F]+ [A-Za-z] (.+)$")
    string(REGEX REPLACE "\\(.*$" "" name "${CMAKE_MATCH_1}")
    list(APPEND exported "${name}")
  endif()
endforeach()
list(SORT exported)

file(STRINGS "${EXPECTED}" expected REGEX "^[^#]")
list(SORT expected)
if(NOT exported STREQUAL expected)
  message(FATAL_ERROR "${LIBRARY} exports:\n  ${exported}\nexpected:\n  ${expected}\n"
    "the whole table:\n${table}")
endif()
message(STATUS "${LIBRARY} exports exactly: ${exported}")
