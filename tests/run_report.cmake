# SPDX-License-Identifier: MIT
# Runs the program and checks its report byte for byte.
#
#   cmake -D PROGRAM=<lista> -D EXPECTED=<file> -D WORK_DIR=<dir>
#         [-D WITH_ARGUMENTS=ON] [-D LINE_END=CRLF] [-D EMULATOR=<wine>]
#         -P run_report.cmake
#
# Passes when the program exits with 0, writes nothing to standard error, and
# writes exactly the expected bytes to standard output. With WITH_ARGUMENTS the
# program is given arguments, which it must ignore. With LINE_END=CRLF every
# LF of the expected file is expected as CR LF, as a Windows program writes
# it. EMULATOR, when set, runs the program (wine for a Windows build).

foreach(required PROGRAM EXPECTED WORK_DIR)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "run_report.cmake needs -D ${required}=...")
  endif()
endforeach()

set(arguments)
set(label "without arguments")
if(WITH_ARGUMENTS)
  set(arguments --help -v "two words" "" 42)
  set(label "with arguments")
endif()

file(MAKE_DIRECTORY "${WORK_DIR}")
set(out "${WORK_DIR}/stdout")
set(err "${WORK_DIR}/stderr")

execute_process(
  COMMAND ${EMULATOR} "${PROGRAM}" ${arguments}
  OUTPUT_FILE "${out}"
  ERROR_FILE "${err}"
  RESULT_VARIABLE status)

set(failures "")
if(NOT status STREQUAL "0")
  string(APPEND failures "exit status is ${status}, not 0\n")
endif()

file(SIZE "${err}" err_size)
if(err_size GREATER 0)
  file(READ "${err}" err_text)
  string(APPEND failures "standard error is not empty:\n${err_text}\n")
endif()

# Compared as hex, one "xx " per byte, so that line ends can be rewritten
# byte by byte.
function(read_bytes file result)
  file(READ "${file}" hex HEX)
  string(REGEX REPLACE "(..)" "\\1 " hex "${hex}")
  set(${result} "${hex}" PARENT_SCOPE)
endfunction()

read_bytes("${out}" written)
read_bytes("${EXPECTED}" expected)
set(expected_name "${EXPECTED}")
if(LINE_END STREQUAL "CRLF")
  string(REPLACE "0a " "0d 0a " expected "${expected}")
  set(expected_name "${EXPECTED} with CR LF line ends")
endif()
if(NOT written STREQUAL expected)
  string(APPEND failures "standard output differs from ${expected_name}\n"
    "  written (hex): ${written}\n"
    "  expected (hex): ${expected}\n")
endif()

if(failures)
  message(FATAL_ERROR "Report ${label}:\n${failures}")
endif()
message(STATUS "Report ${label}: exact")
