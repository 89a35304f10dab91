# SPDX-License-Identifier: MIT
# BUILD_DIR installed and moved: the installed program runs in its new place
# without a RUNPATH, the install holds the public headers, README.md and
# LICENSE, the CMake consumer builds against it, and find_package keeps to
# the package's rules (one major version, two components, the kind asked
# for).
#
#   cmake <what consumer/build.cmake takes> -P check_installed_package.cmake
include("${CMAKE_CURRENT_LIST_DIR}/consumer/build.cmake")

set(prefix "${WORK_DIR}/moved")
install_lista("${WORK_DIR}/installed")
move_install("${WORK_DIR}/installed" "${prefix}")
build_cmake_consumer(. "-DCMAKE_PREFIX_PATH=${prefix}")

# `find_package(lista <request>)`, with any further configure options, must
# succeed, or fail with a message holding failure. With type, lista::list
# is of that kind.
function(probe request failure type)
  set(probe "${WORK_DIR}/probe")
  file(REMOVE_RECURSE "${probe}")
  file(WRITE "${probe}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)
project(probe LANGUAGES CXX)
find_package(lista ${request} CONFIG REQUIRED)
get_target_property(type lista::list TYPE)
if(NOT \"${type}\" STREQUAL \"\" AND NOT type STREQUAL \"${type}\")
  message(FATAL_ERROR \"lista::list is a \${type}, not a ${type}\")
endif()\n")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S "${probe}" -B "${probe}/build" ${consumer_options}
      "-DCMAKE_PREFIX_PATH=${prefix}" ${ARGN}
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \t\r\n]+" " " err "${err}")
  set(asked "find_package(lista ${request}) ${ARGN}")
  string(FIND "${err}" "${failure}" at)
  if(failure AND (status EQUAL 0 OR at EQUAL -1))
    message(FATAL_ERROR "${asked} should fail with '${failure}':\n${err}")
  elseif(NOT failure AND NOT status EQUAL 0)
    message(FATAL_ERROR "${asked} failed:\n${err}")
  endif()
endfunction()

probe(2.0 "compatible with requested version \"2.0\"" "")
probe("1.0 COMPONENTS list util" "" "")
probe("1.0 COMPONENTS list queue" "lista has no component \"queue\"" "")
# One kind installed: lista_SHARED_LIBS asks for it, and asking for the
# other one fails; BUILD_SHARED_LIBS only prefers the other one.
file(GLOB_RECURSE kinds "${prefix}/lista-*-targets.cmake")
list(TRANSFORM kinds REPLACE "^.*/lista-([a-z]+)-targets\\.cmake$" "\\1")
list(SORT kinds)
if(kinds STREQUAL "static")
  probe(1.0 "" STATIC_LIBRARY -Dlista_SHARED_LIBS=OFF)
  probe(1.0 "" STATIC_LIBRARY -DBUILD_SHARED_LIBS=ON)
  probe(1.0 "which asks for lista's shared libraries" "" -Dlista_SHARED_LIBS=ON)
elseif(kinds STREQUAL "shared")
  probe(1.0 "" SHARED_LIBRARY -Dlista_SHARED_LIBS=ON)
  probe(1.0 "" SHARED_LIBRARY -DBUILD_SHARED_LIBS=OFF)
  probe(1.0 "which asks for lista's static libraries" "" -Dlista_SHARED_LIBS=OFF)
elseif(NOT kinds STREQUAL "shared;static")
  message(FATAL_ERROR "no lista-<kind>-targets.cmake of a known kind under ${prefix}: ${kinds}")
endif()
