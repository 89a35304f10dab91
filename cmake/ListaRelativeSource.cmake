# SPDX-License-Identifier: MIT
# The compiler launcher of lista's own targets under GCC, for two roles.
#
# With LISTA_SEED=ON it gives each compile a -frandom-seed of its own, the
# path of the source compiled relative to the build tree when it lies there
# (the combined sources of a unity build) and otherwise relative to the
# source tree, so that the link-time objects name their sections the same
# in every build. A unity build needs it: CMake leaves a source with a
# per-source option out of the combined ones.
#
# With LISTA_RELATIVE=ON it passes the source to the compiler by a path
# relative to the folder it compiles in, and maps that path to the same
# fixed name as the absolute ones (LISTA_MAPPED_DIR). GCC writes the name
# of the file it compiles, exactly as given, into its link-time objects,
# and the build tools give it an absolute one.
#
#   cmake -D LISTA_SOURCE_DIR=<dir> -D LISTA_BINARY_DIR=<dir> \
#     [-D LISTA_SEED=ON] [-D LISTA_RELATIVE=ON] [-D LISTA_MAPPED_DIR=<name>] \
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

# The seed of the source compiled, as it is named on the command line.
function(seed_of result source)
  cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" NORMALIZE)
  cmake_path(IS_PREFIX LISTA_BINARY_DIR "${source}" NORMALIZE in_build)
  set(base "${LISTA_SOURCE_DIR}")
  if(in_build)
    set(base "${LISTA_BINARY_DIR}")
  endif()
  cmake_path(RELATIVE_PATH source BASE_DIRECTORY "${base}")
  set(${result} "-frandom-seed=${source}" PARENT_SCOPE)
endfunction()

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
  if(after_c AND LISTA_SEED)
    seed_of(seed "${arg}")
    list(APPEND command "${seed}")
  endif()
  if(after_c)
    string(FIND "${arg}" "${LISTA_SOURCE_DIR}/" at)
    if(LISTA_RELATIVE AND at EQUAL 0)
      file(RELATIVE_PATH arg "${LISTA_SOURCE_DIR}" "${arg}")
      set(arg "${to_source}/${arg}")
      list(APPEND command "-ffile-prefix-map=${to_source}/=${LISTA_MAPPED_DIR}/")
    endif()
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
