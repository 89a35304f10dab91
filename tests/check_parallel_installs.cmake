# SPDX-License-Identifier: MIT
# INSTALLS installs of one build tree at the same time, to different places
# (every other one staged with DESTDIR), ROUNDS times over: each must write a
# lista.pc of its own that names its own prefix, and nothing else differs.
#
#   cmake -D BUILD_DIR=<lista build> -D WORK_DIR=<scratch> [-D CONFIG=<config>]
#         [-D ROUNDS=<n>] [-D INSTALLS=<n>] -P check_parallel_installs.cmake

cmake_minimum_required(VERSION 3.25)

foreach(required BUILD_DIR)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "check_parallel_installs.cmake needs -D ${required}=...")
  endif()
endforeach()
if(NOT CONFIG)
  set(CONFIG Debug)
endif()
if(NOT DEFINED ONE_PREFIX AND NOT DEFINED WORK_DIR)
  message(FATAL_ERROR "check_parallel_installs.cmake needs -D WORK_DIR=...")
endif()
if(NOT ROUNDS)
  set(ROUNDS 20)
endif()
if(NOT INSTALLS)
  set(INSTALLS 4)
endif()

# The one lista.pc under root.
function(read_pc result root)
  file(GLOB_RECURSE found "${root}/*/lista.pc")
  list(LENGTH found count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one lista.pc under ${root}, found: ${found}")
  endif()
  file(READ "${found}" text)
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# Run by itself with ONE_PREFIX (and ONE_DESTDIR), this script is one of the
# installs: it writes nothing on standard output, which the next install
# of the pipeline below would not read.
if(DEFINED ONE_PREFIX)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${ONE_DESTDIR}"
      ${CMAKE_COMMAND} --install "${BUILD_DIR}" --config ${CONFIG} --component development
        --prefix "${ONE_PREFIX}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the install to ${ONE_DESTDIR}${ONE_PREFIX} failed (${status}):\n${out}\n${err}")
  endif()
  return()
endif()

# Every other install is staged with DESTDIR; each has a prefix of its own.
set(commands)
set(pc_roots)
set(prefixes)
foreach(index RANGE 1 ${INSTALLS})
  math(EXPR staged "${index} % 2")
  if(staged)
    set(destdir "${WORK_DIR}/stage-${index}")
    set(prefix /opt/lista-${index})
  else()
    set(destdir "")
    set(prefix "${WORK_DIR}/prefix-${index}")
  endif()
  list(APPEND commands COMMAND ${CMAKE_COMMAND} -D "BUILD_DIR=${BUILD_DIR}" -D CONFIG=${CONFIG}
    -D "ONE_PREFIX=${prefix}" -D "ONE_DESTDIR=${destdir}" -P "${CMAKE_CURRENT_LIST_FILE}")
  set(root "${destdir}${prefix}")
  list(APPEND prefixes "${prefix}")
  list(APPEND pc_roots "${root}")
endforeach()

set(expected_statuses 0)
foreach(index RANGE 2 ${INSTALLS})
  list(APPEND expected_statuses 0)
endforeach()
foreach(round RANGE 1 ${ROUNDS})
  file(REMOVE_RECURSE "${WORK_DIR}")
  # The COMMANDs of one execute_process run at the same time, as a pipeline.
  execute_process(${commands} RESULTS_VARIABLE statuses OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT statuses STREQUAL expected_statuses)
    message(FATAL_ERROR "round ${round}: the installs exited with ${statuses}:\n${err}")
  endif()
  set(first_pc)
  foreach(prefix root IN ZIP_LISTS prefixes pc_roots)
    read_pc(pc "${root}")
    if(NOT pc MATCHES "\nLibs: [^\n]+\n")
      message(FATAL_ERROR "round ${round}: lista.pc of ${root} has no Libs:\n${pc}")
    endif()
    # A space in the prefix is escaped, as pkg-config reads it.
    string(REPLACE " " "\\ " escaped "${prefix}")
    string(REPLACE "prefix=${escaped}\n" "prefix=@PREFIX@\n" generic "${pc}")
    if(NOT pc MATCHES "(^|\n)prefix=" OR generic STREQUAL pc)
      message(FATAL_ERROR "round ${round}: lista.pc of ${root} does not name ${prefix}:\n${pc}")
    endif()
    if(NOT first_pc)
      set(first_pc "${generic}")
    elseif(NOT generic STREQUAL first_pc)
      message(FATAL_ERROR "round ${round}: lista.pc of ${root} differs from the first one "
        "beyond its prefix:\n${pc}")
    endif()
  endforeach()
endforeach()
message(STATUS "${ROUNDS} rounds of ${INSTALLS} installs at once: each lista.pc names its own prefix")
