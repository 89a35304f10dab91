# SPDX-License-Identifier: MIT
# gdb, asked where the program's main() and lista::push_back are, names
# their files below the folder the tree's debug information should name:
# the source tree itself, where gdb then shows main's lines, or the fixed
# name LISTA_REPRODUCIBLE_PATHS gives it.
#
#   cmake -D PROGRAM=<lista> -D LIST_CODE=<the program, or liblista_list.so>
#         -D SOURCE_DIR=<lista's sources> -D NAMED_DIR=<folder> -P check_source_paths.cmake
#
# Without gdb the test prints one SKIPPED line and passes.
cmake_minimum_required(VERSION 3.25)

find_program(gdb NAMES gdb NO_CACHE)
if(NOT gdb)
  message("SKIPPED: no gdb; to run: apt-get install gdb")
  return()
endif()

# gdb's answer to the questions $@ about the file $file, in out.
function(ask_gdb file)
  execute_process(COMMAND "${gdb}" -nx -batch ${ARGN} "${file}"
    RESULT_VARIABLE status OUTPUT_VARIABLE answer ERROR_VARIABLE answer)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gdb failed (${status}):\n${answer}")
  endif()
  set(out "${out}${answer}" PARENT_SCOPE)
endfunction()
set(out "")
ask_gdb("${PROGRAM}" -ex "info line main" -ex "list main")
# lista::push_back is in the program, or in the shared library LIST_CODE,
# which gdb reads before a run only when it is asked of it.
ask_gdb("${LIST_CODE}" -ex "info line lista::push_back")

set(failures "")
foreach(source IN ITEMS src/lista/driver/main.cpp src/lista/list/list.cpp)
  string(FIND "${out}" "of \"${NAMED_DIR}/${source}\"" at)
  if(at EQUAL -1)
    string(APPEND failures "gdb should name ${NAMED_DIR}/${source}\n")
  endif()
endforeach()
if(NAMED_DIR STREQUAL SOURCE_DIR AND NOT out MATCHES "\n[0-9]+\tint main\\(\\) {\n")
  string(APPEND failures "gdb should show the lines of main() from ${SOURCE_DIR}\n")
endif()
if(failures)
  message(FATAL_ERROR "${failures}gdb wrote:\n${out}")
endif()
message(STATUS "gdb names the sources below ${NAMED_DIR}")
