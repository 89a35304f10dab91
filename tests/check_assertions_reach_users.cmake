# SPDX-License-Identifier: MIT
# A lista configured with LISTA_ASSERTIONS=ON hands the checks to the code of
# its users, where values.hpp is compiled. This builds such a lista (Release,
# its list library only), then a small program that takes lista::list from
# that build tree's package, built in Release too (NDEBUG, so nothing else
# turns the checks on), and breaches the precondition of values(): it must
# abort with the check's line. The lista.pc made for install carries the
# definition as well.
#
#   cmake -D SOURCE=<lista sources> -D CXX=<compiler> -D WORK_DIR=<scratch>
#         -D GENERATOR=<generator> [-D MAKE_PROGRAM=<make program>]
#         -P check_assertions_reach_users.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK_DIR}")
set(user "${WORK_DIR}/user")
file(WRITE "${user}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)
project(breach LANGUAGES CXX)
find_package(lista CONFIG REQUIRED COMPONENTS list)
add_executable(breach main.cpp)
target_link_libraries(breach PRIVATE lista::list)
")
file(WRITE "${user}/main.cpp" "#include <lista/list/values.hpp>
int main() {
    static_cast<void>(lista::values(static_cast<lista::List*>(nullptr)));
    return 0;
}
")

set(options -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX}" -DCMAKE_BUILD_TYPE=Release)
if(MAKE_PROGRAM)
  list(APPEND options "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}")
endif()
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGN}\n${out}")
  endif()
endfunction()
set(lista "${WORK_DIR}/lista")
run(${CMAKE_COMMAND} -S "${SOURCE}" -B "${lista}" ${options} -DLISTA_ASSERTIONS=ON
  -DLISTA_BUILD_TESTS=OFF)
run(${CMAKE_COMMAND} --build "${lista}" --config Release --target lista_list)
run(${CMAKE_COMMAND} -S "${user}" -B "${user}/build" ${options} "-Dlista_DIR=${lista}")
run(${CMAKE_COMMAND} --build "${user}/build" --config Release)

find_program(program breach PATHS "${user}/build" "${user}/build/Release" NO_DEFAULT_PATH
  NO_CACHE REQUIRED)
execute_process(COMMAND "${program}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(expected "lista::values: precondition failed: list != nullptr\n")
if(status EQUAL 0 OR NOT err STREQUAL expected)
  message(FATAL_ERROR "a Release user of a LISTA_ASSERTIONS=ON lista should abort with\n"
    "${expected}and exited with ${status}, writing:\n${err}")
endif()

file(READ "${lista}/lista.pc.in" pc)
if(NOT pc MATCHES "\nCflags:[^\n]* -DLISTA_ASSERTIONS=1")
  message(FATAL_ERROR "lista.pc has no -DLISTA_ASSERTIONS=1 in its Cflags:\n${pc}")
endif()
message(STATUS "a Release user aborted with: ${err}")
