# SPDX-License-Identifier: MIT
# Checks that a shared library exports exactly the functions listed in
# EXPECTED: lista's public functions, and no instantiation of a standard
# template or other internal symbol. An ELF library's dynamic symbol table is
# read with NM, a Windows DLL's export table with OBJDUMP; CXXFILT demangles
# both. A line of EXPECTED is "<version> <name>", the name as c++filt writes
# it with std::dynamic_extent for the extent of a std::span that has none.
#
#   cmake {-D NM=<nm> | -D OBJDUMP=<objdump>} -D CXXFILT=<c++filt>
#         -D LIBRARY=<library> -D EXPECTED=<file> -P check_exports.cmake

cmake_minimum_required(VERSION 3.25)

if(DEFINED NM)
  set(read_table "${NM}" -D --defined-only "${LIBRARY}")
  set(symbol_line "^[0-9a-fA-F]+ [A-Za-z] ([^ ]+)$")
else()
  set(read_table "${OBJDUMP}" -p "${LIBRARY}")
  set(symbol_line "^\t\\[ *[0-9]+\\] ([^ ]+)$")
endif()
execute_process(COMMAND ${read_table}
  RESULT_VARIABLE status OUTPUT_VARIABLE table ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${read_table} failed:\n${err}")
endif()
if(NOT DEFINED NM)
  # Only the names the DLL exports, not those it imports.
  string(REGEX REPLACE ".*\\[Ordinal/Name Pointer\\] Table\r?\n" "" table "${table}")
  string(REGEX REPLACE "\r?\n\r?\n.*" "" table "${table}")
endif()

string(REPLACE "\n" ";" lines "${table}")
set(mangled)
foreach(line IN LISTS lines)
  if(line MATCHES "${symbol_line}")
    list(APPEND mangled "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT mangled)
  message(FATAL_ERROR "${LIBRARY} exports nothing:\n${table}")
endif()
# The names as the tables hold them: an i686 toolchain's c++filt would
# otherwise take a leading underscore off first, as that target's object
# files add one, which a DLL's export table leaves out.
execute_process(COMMAND "${CXXFILT}" --no-strip-underscore ${mangled}
  RESULT_VARIABLE status OUTPUT_VARIABLE demangled ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${CXXFILT} failed:\n${err}")
endif()
# The largest size_t: 4294967295u, 18446744073709551615ul or ...ull.
string(REGEX REPLACE "(4294967295|18446744073709551615)ul?l?>" "std::dynamic_extent>"
  demangled "${demangled}")
string(STRIP "${demangled}" demangled)
string(REPLACE "\n" ";" exported "${demangled}")
list(SORT exported)

file(STRINGS "${EXPECTED}" entries REGEX "^[^#]")
set(expected)
foreach(entry IN LISTS entries)
  if(NOT entry MATCHES "^[0-9][0-9.]* (.+)$")
    message(FATAL_ERROR "${EXPECTED}: \"${entry}\" is not \"<version> <name>\"")
  endif()
  list(APPEND expected "${CMAKE_MATCH_1}")
endforeach()
list(SORT expected)
if(NOT exported STREQUAL expected)
  list(JOIN exported "\n  " exported_lines)
  list(JOIN expected "\n  " expected_lines)
  message(FATAL_ERROR "${LIBRARY} exports:\n  ${exported_lines}\nexpected:\n  ${expected_lines}\n"
    "the whole table:\n${table}")
endif()
list(LENGTH exported count)
message(STATUS "${LIBRARY} exports exactly the ${count} functions of ${EXPECTED}")
