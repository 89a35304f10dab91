# SPDX-License-Identifier: MIT
# The CMake option LISTA_ASSERTIONS decides lista's checks for lista itself
# and for the code of its users, where values.hpp is compiled: ON turns them
# on in a Release build, OFF turns them off in a Debug one, and left empty
# it decides nothing, so that the build type does. For each row of the
# table below this builds such a lista (its list library only) and a small
# program that takes lista::list from that build tree's package, built with
# the same build type, and breaches a precondition: of values(), compiled in
# the program, or of get_size, compiled in lista, on a record whose head is
# set and tail null. Checked, the program must abort with the check's line;
# unchecked, it must exit 0, writing nothing. The lista.pc made for install
# carries the definition the option makes, and none when it is empty.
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
file(WRITE "${user}/main.cpp" "#include <string_view>

#include <lista/list/values.hpp>

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view{argv[1]} == \"values\") {
        static_cast<void>(lista::values(static_cast<lista::List*>(nullptr)));
    } else {
        lista::Node node{1, nullptr};
        const lista::List broken{&node, nullptr, 1};
        static_cast<void>(lista::get_size(&broken));
    }
    return 0;
}
")

# Each row: a name, the value given to LISTA_ASSERTIONS, the build type of
# lista and of the program, whether the checks are on, and the definition
# lista.pc carries ("none" for none).
set(rows
  "on|ON|Release|ON|-DLISTA_ASSERTIONS=1"
  "off|OFF|Debug|OFF|-DLISTA_ASSERTIONS=0"
  "empty|<empty>|Debug|ON|none"
  "empty-release|<empty>|Release|OFF|none")
# Each breach: the program's argument and the line of its check.
set(breaches
  "values|lista::values: precondition failed: list != nullptr"
  "get_size|lista::get_size: precondition failed: (list->head == nullptr) == (list->tail == nullptr)")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGN}\n${out}")
  endif()
endfunction()

set(failures "")
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 name)
  list(GET row 1 value)
  list(GET row 2 build_type)
  list(GET row 3 checked)
  list(GET row 4 pc_definition)
  if(value STREQUAL "<empty>")
    set(value "")
  endif()
  set(options -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_BUILD_TYPE=${build_type}")
  if(MAKE_PROGRAM)
    list(APPEND options "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}")
  endif()
  set(lista "${WORK_DIR}/lista-${name}")
  set(program_build "${WORK_DIR}/user-${name}")
  run(${CMAKE_COMMAND} -S "${SOURCE}" -B "${lista}" ${options} "-DLISTA_ASSERTIONS=${value}"
    -DLISTA_BUILD_TESTS=OFF)
  run(${CMAKE_COMMAND} --build "${lista}" --config ${build_type} --target lista_list)
  run(${CMAKE_COMMAND} -S "${user}" -B "${program_build}" ${options} "-Dlista_DIR=${lista}")
  run(${CMAKE_COMMAND} --build "${program_build}" --config ${build_type})
  unset(program)
  find_program(program breach PATHS "${program_build}" "${program_build}/${build_type}"
    NO_DEFAULT_PATH NO_CACHE REQUIRED)

  foreach(breach IN LISTS breaches)
    string(REGEX MATCH "^([^|]+)\\|(.*)$" breach "${breach}")
    set(argument "${CMAKE_MATCH_1}")
    set(line "${CMAKE_MATCH_2}\n")
    execute_process(COMMAND "${program}" ${argument}
      RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(checked AND (status EQUAL 0 OR NOT err STREQUAL line))
      string(APPEND failures "${name}: a ${build_type} program breaching ${argument} with "
        "LISTA_ASSERTIONS='${value}' should abort with\n${line}and exited with ${status}, "
        "writing:\n${err}\n")
    elseif(NOT checked AND (NOT status EQUAL 0 OR NOT err STREQUAL ""))
      string(APPEND failures "${name}: a ${build_type} program breaching ${argument} with "
        "LISTA_ASSERTIONS='${value}' should exit 0 unchecked, and exited with ${status}, "
        "writing:\n${err}\n")
    endif()
  endforeach()

  file(READ "${lista}/lista.pc.in" pc)
  string(REGEX MATCH "\nCflags:[^\n]*" cflags "${pc}")
  string(REGEX MATCHALL "-DLISTA_ASSERTIONS[^ ]*" carried "${cflags}")
  if(pc_definition STREQUAL "none")
    set(pc_definition "")
  endif()
  if(NOT carried STREQUAL pc_definition)
    string(APPEND failures "${name}: lista.pc should carry '${pc_definition}' in its Cflags, "
      "not '${carried}':\n${pc}\n")
  endif()
  message(STATUS "${name}: LISTA_ASSERTIONS='${value}', ${build_type}: checks ${checked}")
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
