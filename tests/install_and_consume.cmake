# Installs a build tree into a scratch prefix, moves the prefix elsewhere,
# runs the installed program there, and builds and runs a consumer program against it, through find_package
# (MODE=cmake) or pkg-config (MODE=pkg-config).
#
#   cmake -D MODE=cmake|pkg-config -D BUILD_DIR=<lista build> -D CONSUMER=<dir>
#         -D EXPECTED=<report> -D WORK_DIR=<scratch> -D CXX=<compiler> [-D CXX_FLAGS=...]
#         [-D LINKER_FLAGS=...] [-D PKG_CONFIG=<pkg-config>] -P install_and_consume.cmake

foreach(required MODE BUILD_DIR CONSUMER WORK_DIR CXX EXPECTED)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "install_and_consume.cmake needs -D ${required}=...")
  endif()
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGN}\n${out}\n${err}")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
set(installed "${WORK_DIR}/installed")
set(prefix "${WORK_DIR}/moved")
run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${installed}")
file(RENAME "${installed}" "${prefix}")

# The installed program runs from the moved prefix, shared libraries and all.
# (Its list under test lives until it exits; that is no leak to report here.)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 "${prefix}/bin/lista"
  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE err)
file(READ "${EXPECTED}" expected_report)
if(NOT status EQUAL 0 OR NOT report STREQUAL expected_report)
  message(FATAL_ERROR "the installed program exited with ${status} and wrote:\n${report}\n${err}")
endif()

# The headers of the list and the utilities, and nothing else.
file(GLOB_RECURSE headers RELATIVE "${prefix}/include" "${prefix}/include/*")
list(SORT headers)
set(expected_headers lista/list/iterator.hpp lista/list/list.hpp lista/util/util.hpp)
if(NOT headers STREQUAL expected_headers)
  message(FATAL_ERROR "installed under include/: ${headers}\nexpected: ${expected_headers}")
endif()

set(app "${WORK_DIR}/app")
separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
separate_arguments(linker_flags UNIX_COMMAND "${LINKER_FLAGS}")
if(MODE STREQUAL "cmake")
  set(build "${WORK_DIR}/build")
  run(${CMAKE_COMMAND} -S "${CONSUMER}" -B "${build}" -G Ninja
    "-DCMAKE_PREFIX_PATH=${prefix}" "-DCMAKE_CXX_COMPILER=${CXX}"
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}")
  run(${CMAKE_COMMAND} --build "${build}")
  set(app "${build}/app")

  # Same major version only: asking for 2.0 must fail.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S "${CONSUMER}" -B "${WORK_DIR}/build-2.0" -G Ninja
      "-DCMAKE_PREFIX_PATH=${prefix}" "-DCMAKE_CXX_COMPILER=${CXX}"
      -DLISTA_REQUIRED_VERSION=2.0
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \t\r\n]+" " " err "${err}")
  if(status EQUAL 0 OR NOT err MATCHES "compatible with requested version \"2.0\"")
    message(FATAL_ERROR "find_package(lista 2.0) did not fail as it should:\n${err}")
  endif()
elseif(MODE STREQUAL "pkg-config")
  set(ENV{PKG_CONFIG_PATH} "")
  file(GLOB pc_files "${prefix}/*/pkgconfig/lista.pc" "${prefix}/*/*/pkgconfig/lista.pc")
  list(LENGTH pc_files found)
  if(NOT found EQUAL 1)
    message(FATAL_ERROR "expected one lista.pc under ${prefix}, found: ${pc_files}")
  endif()
  get_filename_component(pc_dir "${pc_files}" DIRECTORY)
  set(ENV{PKG_CONFIG_PATH} "${pc_dir}")
  execute_process(COMMAND ${PKG_CONFIG} --cflags --libs lista
    RESULT_VARIABLE status OUTPUT_VARIABLE flags ERROR_VARIABLE err
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "pkg-config --cflags --libs lista failed:\n${err}")
  endif()
  string(FIND "${flags}" "-I${prefix}/" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "lista.pc does not point into the moved prefix: ${flags}")
  endif()
  separate_arguments(pc_flags UNIX_COMMAND "${flags}")
  # c++ -std=c++20 app.cpp $(pkg-config --cflags --libs lista)
  run("${CXX}" ${cxx_flags} -std=c++20 "${CONSUMER}/app.cpp" ${pc_flags} ${linker_flags}
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Werror -o "${app}")
  get_filename_component(lib_dir "${pc_dir}" DIRECTORY)
  set(ENV{LD_LIBRARY_PATH} "${lib_dir}")
else()
  message(FATAL_ERROR "MODE must be cmake or pkg-config, not ${MODE}")
endif()

execute_process(COMMAND "${app}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out STREQUAL "[3 , 1 , 4 , 5]\n")
  message(FATAL_ERROR "the consumer exited with ${status} and wrote:\n${out}\n${err}")
endif()
message(STATUS "consumer built with ${MODE} runs: ${out}")
