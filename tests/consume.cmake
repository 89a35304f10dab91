# SPDX-License-Identifier: MIT
# Builds and runs tests/consumer/, someone else's program, against lista
# taken in one way (MODE):
#
#   add_subdirectory, FetchContent  lista's sources inside the consumer's
#                                   build; lista must bring it no tests, no
#                                   package targets, no install rules, no
#                                   compile database and no cache entries
#                                   but its own LISTA_* options
#   build-tree                      find_package with lista_DIR on BUILD_DIR
#   installed-cmake                 BUILD_DIR installed, moved, find_package
#   installed-pkg-config            the same through pkg-config
#   usr-pkg-config                  BUILD_DIR staged as a /usr install
#                                   (DESTDIR): lista.pc adds no system -I/-L
#   other-compiler                  lista built from SOURCE in Release with
#                                   LISTA_CXX and installed; the consumer
#                                   built with CXX in Release
#
#   cmake -D MODE=<mode> -D SOURCE=<lista sources> -D BUILD_DIR=<lista build>
#         -D WORK_DIR=<scratch> -D EXPECTED=<report> -D GENERATOR=<generator>
#         [-D MAKE_PROGRAM=<make>] [-D CONFIG=<configuration>]
#         -D CXX=<compiler> [-D CXX_FLAGS=...] [-D LINKER_FLAGS=...]
#         [-D PKG_CONFIG=<pkg-config>] [-D LISTA_CXX=<compiler>]
#         [-D SHARED=ON] -P consume.cmake
#
# Every nested build uses the generator, make program and configuration
# given, so the tests hold under Ninja, Ninja Multi-Config and Makefiles.

cmake_minimum_required(VERSION 3.25)

foreach(required MODE SOURCE BUILD_DIR WORK_DIR EXPECTED GENERATOR CXX)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "consume.cmake needs -D ${required}=...")
  endif()
endforeach()
if(NOT CONFIG)
  set(CONFIG Debug)
endif()
set(consumer "${SOURCE}/tests/consumer")
set(expected_output "[3 , 1 , 4 , 5]\n")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "failed (${status}): ${command}\n${out}\n${err}")
  endif()
endfunction()

# The options of every nested configure: generator, configuration, compiler.
set(generator_options -G "${GENERATOR}")
if(MAKE_PROGRAM)
  list(APPEND generator_options "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}")
endif()
function(configure_options result config cxx cxx_flags linker_flags)
  set(options ${generator_options} "-DCMAKE_CXX_COMPILER=${cxx}")
  if(NOT GENERATOR MATCHES "Multi-Config|Visual Studio|Xcode")
    list(APPEND options "-DCMAKE_BUILD_TYPE=${config}")
  endif()
  if(cxx_flags)
    list(APPEND options "-DCMAKE_CXX_FLAGS=${cxx_flags}")
  endif()
  if(linker_flags)
    list(APPEND options "-DCMAKE_EXE_LINKER_FLAGS=${linker_flags}"
      "-DCMAKE_SHARED_LINKER_FLAGS=${linker_flags}")
  endif()
  set(${result} ${options} PARENT_SCOPE)
endfunction()
configure_options(consumer_options ${CONFIG} "${CXX}" "${CXX_FLAGS}" "${LINKER_FLAGS}")

function(run_consumer app)
  execute_process(COMMAND "${app}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT out STREQUAL expected_output)
    message(FATAL_ERROR "the consumer exited with ${status} and wrote:\n${out}\n${err}")
  endif()
endfunction()

# Configures, builds, tests and installs the consumer, and checks that its
# ctest knows only its own test and its install holds only its program.
function(build_consumer build)
  run(${CMAKE_COMMAND} -S "${consumer}" -B "${build}" ${consumer_options}
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON ${ARGN})
  run(${CMAKE_COMMAND} --build "${build}" --config ${CONFIG})

  execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir "${build}" -C ${CONFIG} -N
    OUTPUT_VARIABLE listed RESULT_VARIABLE status)
  string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" tests "${listed}")
  if(NOT status EQUAL 0 OR NOT tests MATCHES "^Test +#1: consumer_app_runs$")
    message(FATAL_ERROR "the consumer's ctest should list only its own test:\n${listed}")
  endif()
  run(${CMAKE_CTEST_COMMAND} --test-dir "${build}" -C ${CONFIG} --output-on-failure)

  foreach(file IN ITEMS CPackConfig.cmake CPackSourceConfig.cmake)
    if(EXISTS "${build}/${file}")
      message(FATAL_ERROR "the consumer got package targets (${build}/${file})")
    endif()
  endforeach()

  set(prefix "${build}-installed")
  run(${CMAKE_COMMAND} --install "${build}" --config ${CONFIG} --prefix "${prefix}")
  file(GLOB_RECURSE installed RELATIVE "${prefix}" "${prefix}/*")
  if(NOT installed STREQUAL "bin/app")
    message(FATAL_ERROR "the consumer's install should hold bin/app alone: ${installed}")
  endif()
  # Linked against shared libraries it does not install, it runs only in
  # its build tree, which ctest did.
  if(NOT SHARED)
    run_consumer("${prefix}/bin/app")
  endif()
endfunction()

# lista taken in as sources must leave the consumer's cache as it found it,
# but for its options, what CMake records of every project (lista_*_DIR,
# lista_IS_TOP_LEVEL) and what CMake's own modules cache of their probes
# (CMAKE_*, _CMAKE_*, _GNUInstallDirs_*, and COMPILER_HAS_* of
# GenerateExportHeader).
function(check_guest build)
  if(EXISTS "${build}/compile_commands.json")
    message(FATAL_ERROR "lista turned on a compile database in the consumer's build")
  endif()
  file(STRINGS "${build}/CMakeCache.txt" entries REGEX "^[A-Za-z_][^:#]*:")
  set(foreign)
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE ":.*" "" name "${entry}")
    if(NOT name MATCHES
        "^(BUILD_SHARED_LIBS$|_?CMAKE_|_GNUInstallDirs_|COMPILER_HAS_|CONSUMER_|FETCHCONTENT_|LISTA_|lista_consumer_|lista_(SOURCE_DIR|BINARY_DIR|IS_TOP_LEVEL)$)")
      list(APPEND foreign "${name}")
    endif()
  endforeach()
  if(foreign)
    message(FATAL_ERROR "lista left cache entries in the consumer's build: ${foreign}")
  endif()
endfunction()

# find_package(lista <version> COMPONENTS <components>) against prefix
# must succeed, or fail with a message matching failure.
function(probe_package prefix version components failure)
  set(probe "${WORK_DIR}/probe")
  file(REMOVE_RECURSE "${probe}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S "${consumer}" -B "${probe}" ${consumer_options}
      "-DCMAKE_PREFIX_PATH=${prefix}" "-DCONSUMER_LISTA_VERSION=${version}"
      "-DCONSUMER_LISTA_COMPONENTS=${components}"
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \t\r\n]+" " " err "${err}")
  set(asked "find_package(lista ${version} COMPONENTS ${components})")
  if(failure)
    string(FIND "${err}" "${failure}" at)
    if(status EQUAL 0 OR at EQUAL -1)
      message(FATAL_ERROR "${asked} should fail with '${failure}':\n${err}")
    endif()
  elseif(NOT status EQUAL 0)
    message(FATAL_ERROR "${asked} failed:\n${err}")
  endif()
endfunction()

function(check_package_rules prefix)
  # Same major version only.
  probe_package("${prefix}" 2.0 "" "compatible with requested version \"2.0\"")
  probe_package("${prefix}" 1.0 "list;util" "")
  probe_package("${prefix}" 1.0 "list;queue" "lista has no component \"queue\"")
endfunction()

# True when text starts with start.
function(starts_with result text start)
  string(FIND "${text}" "${start}" at)
  if(at EQUAL 0)
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

function(install_lista prefix)
  run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --config ${CONFIG} --prefix "${prefix}")
endfunction()

# Moves an install of BUILD_DIR, runs the installed program in its new place
# and checks what else it installed.
function(move_install installed moved)
  file(RENAME "${installed}" "${moved}")
  # (The list under test lives until the program exits: no leak to report.)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 "${moved}/bin/lista"
    RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE err)
  file(READ "${EXPECTED}" expected_report)
  if(NOT status EQUAL 0 OR NOT report STREQUAL expected_report)
    message(FATAL_ERROR "the installed program exited with ${status} and wrote:\n${report}\n${err}")
  endif()
  file(GLOB_RECURSE headers RELATIVE "${moved}/include" "${moved}/include/*")
  list(SORT headers)
  set(expected_headers lista/list/checks.hpp lista/list/export.hpp lista/list/iterator.hpp
    lista/list/list.hpp lista/list/range_v3.hpp lista/list/values.hpp lista/util/export.hpp
    lista/util/util.hpp)
  if(NOT headers STREQUAL expected_headers)
    message(FATAL_ERROR "installed under include/: ${headers}\nexpected: ${expected_headers}")
  endif()
  foreach(doc IN ITEMS README.md LICENSE)
    if(NOT EXISTS "${moved}/share/doc/lista/${doc}")
      message(FATAL_ERROR "${doc} is not installed in share/doc/lista")
    endif()
  endforeach()
endfunction()

# The flags of `pkg-config --cflags --libs lista` with lista.pc found in
# pc_dir, and any further pkg-config options.
function(pkg_config_flags result pc_dir)
  set(ENV{PKG_CONFIG_PATH} "${pc_dir}")
  set(ENV{PKG_CONFIG_LIBDIR} "${pc_dir}")
  execute_process(COMMAND ${PKG_CONFIG} ${ARGN} --cflags --libs lista
    RESULT_VARIABLE status OUTPUT_VARIABLE flags ERROR_VARIABLE err
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "pkg-config ${ARGN} --cflags --libs lista failed:\n${err}")
  endif()
  set(${result} "${flags}" PARENT_SCOPE)
endfunction()

function(pc_dir_under result prefix)
  file(GLOB_RECURSE pc_files "${prefix}/*/lista.pc")
  list(LENGTH pc_files found)
  if(NOT found EQUAL 1)
    message(FATAL_ERROR "expected one lista.pc under ${prefix}, found: ${pc_files}")
  endif()
  get_filename_component(pc_dir "${pc_files}" DIRECTORY)
  set(${result} "${pc_dir}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
if(MODE STREQUAL "add_subdirectory" OR MODE STREQUAL "FetchContent")
  set(build "${WORK_DIR}/build")
  build_consumer("${build}" "-DCONSUMER_TAKES=${MODE}" "-DCONSUMER_LISTA_SOURCE=${SOURCE}"
    "-DBUILD_SHARED_LIBS=${SHARED}")
  check_guest("${build}")
elseif(MODE STREQUAL "build-tree")
  build_consumer("${WORK_DIR}/build" "-Dlista_DIR=${BUILD_DIR}")
elseif(MODE STREQUAL "installed-cmake")
  set(prefix "${WORK_DIR}/moved")
  install_lista("${WORK_DIR}/installed")
  move_install("${WORK_DIR}/installed" "${prefix}")
  build_consumer("${WORK_DIR}/build" "-DCMAKE_PREFIX_PATH=${prefix}")
  check_package_rules("${prefix}")
elseif(MODE STREQUAL "installed-pkg-config")
  set(installed "${WORK_DIR}/installed")
  set(prefix "${WORK_DIR}/moved")
  install_lista("${installed}")
  pc_dir_under(pc_dir "${installed}")
  pkg_config_flags(flags "${pc_dir}")
  starts_with(named "${flags}" "-I${installed}/include -L${installed}/lib")
  if(NOT named)
    message(FATAL_ERROR "lista.pc does not name the prefix it was installed to: ${flags}")
  endif()
  move_install("${installed}" "${prefix}")
  pc_dir_under(pc_dir "${prefix}")
  pkg_config_flags(flags "${pc_dir}" --define-prefix)
  starts_with(moved "${flags}" "-I${prefix}/include -L${prefix}/lib")
  if(NOT moved)
    message(FATAL_ERROR "pkg-config --define-prefix does not point into the moved prefix: ${flags}")
  endif()
  separate_arguments(pc_flags UNIX_COMMAND "${flags}")
  separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
  separate_arguments(linker_flags UNIX_COMMAND "${LINKER_FLAGS}")
  # c++ -std=c++20 app.cpp $(pkg-config --define-prefix --cflags --libs lista)
  set(app "${WORK_DIR}/app")
  run("${CXX}" ${cxx_flags} -std=c++20 "${consumer}/app.cpp" ${pc_flags} ${linker_flags}
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Werror -o "${app}")
  get_filename_component(lib_dir "${pc_dir}" DIRECTORY)
  set(ENV{LD_LIBRARY_PATH} "${lib_dir}")
  run_consumer("${app}")
elseif(MODE STREQUAL "usr-pkg-config")
  set(stage "${WORK_DIR}/stage")
  set(ENV{DESTDIR} "${stage}")
  run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --config ${CONFIG} --prefix /usr
    --component development)
  unset(ENV{DESTDIR})
  pc_dir_under(pc_dir "${stage}")
  file(STRINGS "${pc_dir}/lista.pc" prefix_line REGEX "^prefix=")
  if(NOT prefix_line STREQUAL "prefix=/usr")
    message(FATAL_ERROR "lista.pc of a /usr install says ${prefix_line}")
  endif()
  pkg_config_flags(flags "${pc_dir}")
  if(NOT flags STREQUAL "-llista_list -llista_util")
    message(FATAL_ERROR "lista.pc of a /usr install adds system folders: ${flags}")
  endif()
elseif(MODE STREQUAL "other-compiler")
  # The archives of a Release build, link-time optimised where that is
  # safe, are linked by a compiler other than the one that built them.
  configure_options(lista_options Release "${LISTA_CXX}" "" "")
  set(lista_build "${WORK_DIR}/lista")
  set(prefix "${WORK_DIR}/installed")
  run(${CMAKE_COMMAND} -S "${SOURCE}" -B "${lista_build}" ${lista_options}
    -DLISTA_BUILD_TESTS=OFF "-DBUILD_SHARED_LIBS=${SHARED}")
  run(${CMAKE_COMMAND} --build "${lista_build}" --config Release)
  run(${CMAKE_COMMAND} --install "${lista_build}" --config Release --prefix "${prefix}")
  configure_options(consumer_options Release "${CXX}" "" "")
  set(CONFIG Release)
  build_consumer("${WORK_DIR}/build" "-DCMAKE_PREFIX_PATH=${prefix}")
else()
  message(FATAL_ERROR "unknown MODE ${MODE}")
endif()
message(STATUS "the consumer, taking lista through ${MODE}, builds and runs")
