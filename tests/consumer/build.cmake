# SPDX-License-Identifier: MIT
# What the consumer tests share, included by each of their scripts: build a
# project of this folder with CMake, Meson or the autotools the way the test's
# own build was made, install lista, read its lista.pc. Every script takes
#
#   -D SOURCE=<lista sources> -D BUILD_DIR=<lista build> -D WORK_DIR=<scratch>
#   -D EXPECTED=<report> -D GENERATOR=<generator> [-D MAKE_PROGRAM=<make>]
#   [-D CONFIG=<configuration>] -D CXX=<compiler> [-D CXX_FLAGS=...]
#   [-D LINKER_FLAGS=...] [-D PKG_CONFIG=<pkg-config>] [-D SHARED=ON]
#
# and starts with an empty WORK_DIR. Every nested CMake build uses the
# generator, make program and configuration given, so the tests hold under
# Ninja, Ninja Multi-Config and Makefiles.
cmake_minimum_required(VERSION 3.25)

foreach(required SOURCE BUILD_DIR WORK_DIR EXPECTED GENERATOR CXX)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "${CMAKE_SCRIPT_MODE_FILE} needs -D ${required}=...")
  endif()
endforeach()
if(NOT CONFIG)
  set(CONFIG Debug)
endif()
if(NOT MULTIARCH)
  set(MULTIARCH x86_64-linux-gnu)
endif()
set(consumers "${CMAKE_CURRENT_LIST_DIR}")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "failed (${status}): ${command}\n${out}\n${err}")
  endif()
endfunction()

# The path of each program in tool_<program> (a C identifier of its name),
# or, when any of them is not installed, one line that skips the test and
# names those missing and the packages that bring them all; then skipped is
# TRUE and the script is to stop.
function(find_tools packages)
  set(missing)
  foreach(program IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER "tool_${program}" found)
    find_program(${found} ${program})
    if(NOT ${found})
      list(APPEND missing ${program})
    endif()
    set(${found} "${${found}}" PARENT_SCOPE)
  endforeach()
  if(missing)
    list(JOIN missing ", " names)
    message(STATUS "SKIPPED: not installed: ${names}; apt-get install ${packages} runs this test")
    set(skipped TRUE PARENT_SCOPE)
  endif()
endfunction()

# The options of a nested CMake configure: generator, configuration, compiler.
function(configure_options result config cxx cxx_flags linker_flags)
  set(options -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${cxx}")
  if(MAKE_PROGRAM)
    list(APPEND options "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}")
  endif()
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

# A copy of the project in folder (under this one, . for the CMake one
# beside app.cpp) with app.cpp, in result.
function(copy_project result folder)
  set(copy "${WORK_DIR}/project")
  file(MAKE_DIRECTORY "${copy}")
  file(GLOB files LIST_DIRECTORIES false "${consumers}/${folder}/*")
  list(FILTER files EXCLUDE REGEX "\\.cmake$")
  file(COPY ${files} "${consumers}/app.cpp" DESTINATION "${copy}")
  set(${result} "${copy}" PARENT_SCOPE)
endfunction()

function(run_app app)
  execute_process(COMMAND "${app}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT out STREQUAL "[3 , 1 , 4 , 5]\n")
    message(FATAL_ERROR "the consumer exited with ${status} and wrote:\n${out}\n${err}")
  endif()
endfunction()

# Configures (with checks.cmake and any further options), builds, tests and
# installs the CMake project in folder, in WORK_DIR/build: its ctest knows
# only its own test, it has no package targets, its install holds only its
# program, which runs when it links no shared library.
function(build_cmake_consumer folder)
  copy_project(project "${folder}")
  set(build "${WORK_DIR}/build")
  run(${CMAKE_COMMAND} -S "${project}" -B "${build}" ${consumer_options}
    "-DCMAKE_PROJECT_lista_consumer_INCLUDE=${consumers}/checks.cmake"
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
    run_app("${prefix}/bin/app")
  endif()
endfunction()

# The compiler, its flags and the place of lista's libraries and lista.pc
# in prefix, for the build tools that read them from the environment.
function(set_build_environment prefix)
  set(ENV{CXX} "${CXX}")
  set(ENV{CXXFLAGS} "${CXX_FLAGS}")
  set(ENV{LDFLAGS} "${LINKER_FLAGS}")
  find_pc("${prefix}")
  set(ENV{LD_LIBRARY_PATH} "${prefix}/${lib_dir}")
  set(ENV{PKG_CONFIG_PATH} "${pc_dir}")
  set(ENV{PKG_CONFIG_LIBDIR} "${pc_dir}")
endfunction()

function(install_lista prefix)
  run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --config ${CONFIG} --prefix "${prefix}" ${ARGN})
endfunction()

# Configures lista from SOURCE without its tests, with this test's
# generator, configuration, compiler and flags and any further options,
# builds it and installs it to prefix.
function(build_lista prefix)
  set(build "${WORK_DIR}/lista")
  run(${CMAKE_COMMAND} -S "${SOURCE}" -B "${build}" ${consumer_options} -DLISTA_BUILD_TESTS=OFF
    ${ARGN})
  run(${CMAKE_COMMAND} --build "${build}" --config ${CONFIG})
  run(${CMAKE_COMMAND} --install "${build}" --config ${CONFIG} --prefix "${prefix}")
endfunction()

# The folder of the one lista.pc under root, in pc_dir, and that of lista's
# libraries relative to root, in lib_dir: lib, or a multiarch libdir such as
# lib/x86_64-linux-gnu.
function(find_pc root)
  file(GLOB_RECURSE pc_files "${root}/*/lista.pc")
  list(LENGTH pc_files found)
  if(NOT found EQUAL 1)
    message(FATAL_ERROR "expected one lista.pc under ${root}, found: ${pc_files}")
  endif()
  get_filename_component(pc_dir "${pc_files}" DIRECTORY)
  get_filename_component(lib_dir "${pc_dir}" DIRECTORY)
  file(RELATIVE_PATH lib_dir "${root}" "${lib_dir}")
  set(pc_dir "${pc_dir}" PARENT_SCOPE)
  set(lib_dir "${lib_dir}" PARENT_SCOPE)
endfunction()

# The flags of `pkg-config --cflags --libs lista` with the lista.pc under
# root, and any further pkg-config options; and pc_dir and lib_dir as
# find_pc gives them.
function(pkg_config_flags result root)
  find_pc("${root}")
  set(ENV{PKG_CONFIG_PATH} "${pc_dir}")
  set(ENV{PKG_CONFIG_LIBDIR} "${pc_dir}")
  execute_process(COMMAND ${PKG_CONFIG} ${ARGN} --cflags --libs lista
    RESULT_VARIABLE status OUTPUT_VARIABLE flags ERROR_VARIABLE err
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "pkg-config ${ARGN} --cflags --libs lista failed:\n${err}")
  endif()
  set(${result} "${flags}" PARENT_SCOPE)
  set(pc_dir "${pc_dir}" PARENT_SCOPE)
  set(lib_dir "${lib_dir}" PARENT_SCOPE)
endfunction()

# Runs the program installed in prefix against the expected report. Its
# RUNPATH must be runpath: none, unless it was asked for, and then the
# program runs without a library path; without one, the library path names
# the installed libraries, as a shared install needs.
function(run_installed_program prefix runpath)
  set(program "${prefix}/bin/lista")
  file(READ_ELF "${program}" RUNPATH found_runpath RPATH found_rpath ELF_ERROR elf_error)
  if(NOT elf_error AND NOT "${found_runpath}${found_rpath}" STREQUAL runpath)
    message(FATAL_ERROR
      "${program} has RUNPATH '${found_runpath}' RPATH '${found_rpath}', expected '${runpath}'")
  endif()
  set(environment --unset=LD_LIBRARY_PATH)
  if(NOT runpath)
    find_pc("${prefix}")
    set(environment "LD_LIBRARY_PATH=${prefix}/${lib_dir}")
  endif()
  # (The list under test lives until the program exits: no leak to report.)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${environment} ASAN_OPTIONS=detect_leaks=0 "${program}"
    RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE err)
  file(READ "${EXPECTED}" expected_report)
  if(NOT status EQUAL 0 OR NOT report STREQUAL expected_report)
    message(FATAL_ERROR "the installed program exited with ${status} and wrote:\n${report}\n${err}")
  endif()
endfunction()

# Moves an install of lista, runs the installed program in its new place
# and checks what else it installed: the public headers, README.md, LICENSE.
function(move_install installed moved)
  file(RENAME "${installed}" "${moved}")
  run_installed_program("${moved}" "")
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
