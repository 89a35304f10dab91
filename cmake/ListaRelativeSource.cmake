# SPDX-License-Identifier: MIT
# A compiler launcher that passes the source to the compiler by a path
# relative to the folder it compiles in, and maps that path to the same
# fixed name as the absolute ones. GCC writes the name of the file it
# compiles, exactly as given, into its link-time objects, and the build
# tools give it an absolute one.
#
#   cmake -D LISTA_SOURCE_DIR=<dir> -D LISTA_MAPPED_DIR=<name> \
#     -P ListaRelativeSource.cmake -- <compiler command>...
set(command)
set(script_seen OFF)
set(dashes_seen OFF)
set(after_c OFF)
# The folder compiled in is the build tree's (Ninja) or the target's in it
# (Makefiles).
file(RELATIVE_PATH to_source "${CMAKE_CURRENT_BINARY_DIR}" "${LISTA_SOURCE_DIR}")
string(REGEX REPLACE "/$" "" to_source "${to_source}")
if(to_source STREQUAL "")
  set(to_source .)
endif()
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  set(arg "${CMAKE_ARGV${i}}")
  if(NOT dashes_seen)
    if(arg STREQUAL CMAKE_SCRIPT_MODE_FILE)
      set(script_seen ON)
    elseif(script_seen AND arg STREQUAL "--")
      set(dashes_seen ON)
    endif()
    continue()
  endif()
  string(FIND "${arg}" "${LISTA_SOURCE_DIR}/" at)
  if(after_c AND at EQUAL 0)
    file(RELATIVE_PATH arg "${LISTA_SOURCE_DIR}" "${arg}")
    set(arg "${to_source}/${arg}")
    list(APPEND command "-ffile-prefix-map=${to_source}/=${LISTA_MAPPED_DIR}/")
  endif()
  set(after_c OFF)
  if(arg STREQUAL "-c")
    set(after_c ON)
  endif()
  list(APPEND command "${arg}")
endforeach()
execute_process(COMMAND ${command} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the compiler failed (${result})")
endif()
