# Runs the program and checks its report byte for byte.
#
#   cmake -D PROGRAM=<lista> -D EXPECTED=<file> -D WORK_DIR=<dir>
#         [-D WITH_ARGUMENTS=ON] -P run_report.cmake
#
# Passes when the program exits with 0, writes nothing to standard error, and
# writes exactly the expected bytes to standard output. With WITH_ARGUMENTS the
# program is given arguments, which it must ignore.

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
  COMMAND "${PROGRAM}" ${arguments}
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

execute_process(
  COMMAND "${CMAKE_COMMAND}" -E compare_files "${out}" "${EXPECTED}"
  RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  file(READ "${out}" out_hex HEX)
  file(READ "${EXPECTED}" expected_hex HEX)
  string(APPEND failures "standard output differs from ${EXPECTED}\n"
    "  written (hex): ${out_hex}\n"
    "  expected (hex): ${expected_hex}\n")
endif()

if(failures)
  message(FATAL_ERROR "Report ${label}:\n${failures}")
endif()
message(STATUS "Report ${label}: exact")
