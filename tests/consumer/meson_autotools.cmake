# SPDX-License-Identifier: MIT
# Builds the Meson or autotools project of this folder against lista, which
# ctest's --build-and-test cannot: the compiler and flags of lista's build
# go to the environment, with every warning an error; the project is copied
# (autoreconf writes into its folder, a subproject lies in it, and a user
# starts from a copy), set up, built, its own test run, and its program
# run. A missing tool skips the test, naming the install line.
#
#   cmake -D PROJECT=<folder> -D WORK_DIR=<scratch> -D CXX=<compiler>
#         [-D CXX_FLAGS=...] [-D LINKER_FLAGS=...]
#         (-D PREFIX=<lista install> | -D SOURCE=<lista sources>)
#         -P meson_autotools.cmake
#
# With PREFIX the project finds that install (through pkg-config and
# Meson's cmake_prefix_path); with SOURCE it takes lista's sources as the
# CMake subproject subprojects/lista, with GoogleTest hidden from it.
cmake_minimum_required(VERSION 3.25)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "failed (${status}): ${command}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

# The programs the project runs from PATH.
set(autotools OFF)
set(through_pkg_config OFF)
if(EXISTS "${PROJECT}/meson.build")
  file(STRINGS "${PROJECT}/meson.build" through_pkg_config REGEX "method: 'pkg-config'")
endif()
if(EXISTS "${PROJECT}/configure.ac")
  set(autotools ON)
  set(packages "autoconf automake make pkgconf")
  set(programs autoreconf autoconf aclocal automake make pkg-config)
elseif(through_pkg_config)
  set(packages "meson ninja-build pkgconf")
  set(programs meson ninja pkg-config)
else()
  set(packages "meson ninja-build cmake")
  set(programs meson ninja cmake)
endif()
set(missing)
foreach(program IN LISTS programs)
  string(MAKE_C_IDENTIFIER "tool_${program}" found)
  find_program(${found} ${program})
  if(NOT ${found})
    list(APPEND missing ${program})
  endif()
endforeach()
if(missing)
  list(JOIN missing ", " names)
  message(STATUS "SKIPPED: not installed: ${names}; apt-get install ${packages} runs this test")
  return()
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
set(project "${WORK_DIR}/project")
set(build "${WORK_DIR}/build")
# The folder as cp -r copies it, a link as a link: what a user who starts
# from a copy of it gets.
file(COPY "${PROJECT}/" DESTINATION "${project}")

set(ENV{CXX} "${CXX}")
set(ENV{CXXFLAGS} "${CXX_FLAGS} -Wconversion -Wsign-conversion")
if(autotools)
  set(ENV{CXXFLAGS} "$ENV{CXXFLAGS} -Wall -Wextra -Wpedantic -Werror")
else()
  list(APPEND setup_options -Dwarning_level=3 -Dwerror=true)
endif()
set(ENV{LDFLAGS} "${LINKER_FLAGS}")
if(PREFIX)
  file(GLOB_RECURSE pc "${PREFIX}/*/lista.pc")
  cmake_path(GET pc PARENT_PATH pc_dir)
  cmake_path(GET pc_dir PARENT_PATH lib_dir)
  set(ENV{PKG_CONFIG_PATH} "${pc_dir}")
  set(ENV{PKG_CONFIG_LIBDIR} "${pc_dir}")
  set(ENV{LD_LIBRARY_PATH} "${lib_dir}")
  list(APPEND setup_options "-Dcmake_prefix_path=${PREFIX}")
else()
  # Meson also sets up a C compiler for a CMake subproject, which must take
  # the same linker flags (-stdlib=libc++ with clang++).
  string(REGEX REPLACE "clang\\+\\+([^/]*)$" "clang\\1" c_compiler "${CXX}")
  string(REGEX REPLACE "g\\+\\+([^/]*)$" "gcc\\1" c_compiler "${c_compiler}")
  string(REGEX REPLACE "(^|/)c\\+\\+$" "\\1cc" c_compiler "${c_compiler}")
  set(ENV{CC} "${c_compiler}")
  file(MAKE_DIRECTORY "${project}/subprojects")
  file(CREATE_LINK "${SOURCE}" "${project}/subprojects/lista" SYMBOLIC)
endif()

if(autotools)
  run("${tool_autoreconf}" --install WORKING_DIRECTORY "${project}")
  file(MAKE_DIRECTORY "${build}")
  # By a relative path: configure takes no source folder whose absolute
  # name has a space or a quote ("unsafe srcdir value").
  run(../project/configure WORKING_DIRECTORY "${build}")
  run("${tool_make}" -C "${build}" check)
  set(app "${build}/app")
else()
  if(through_pkg_config)
    # Debian 12's pkgconf 1.8 writes a backslash before each byte of a
    # non-ASCII letter, which Meson cannot decode.
    execute_process(COMMAND "${tool_pkg_config}" --cflags lista OUTPUT_VARIABLE flags)
    string(REPLACE " " "\\ " escaped "${PREFIX}")
    string(FIND "${flags}" "-I${escaped}/include" at)
    if(NOT at EQUAL 0)
      execute_process(COMMAND "${tool_pkg_config}" --version OUTPUT_VARIABLE version
        OUTPUT_STRIP_TRAILING_WHITESPACE)
      message(STATUS "SKIPPED: pkg-config ${version} escapes more of the prefix than its "
        "spaces (the bytes of its non-ASCII letters), which Meson cannot decode")
      return()
    endif()
  endif()
  run("${tool_meson}" setup "${build}" "${project}" ${setup_options})
  if(SOURCE)
    # GoogleTest hidden from it, lista leaves its tests out and says so.
    string(FIND "${out}" "GoogleTest not found: building without lista's tests" at)
  endif()
  run("${tool_meson}" compile -C "${build}")
  if(SOURCE)
    file(GLOB_RECURSE test_binaries "${build}/subprojects/lista_*tests*")
    if(at EQUAL -1 OR test_binaries)
      message(FATAL_ERROR "without GoogleTest, lista as a subproject should leave its tests "
        "out and say so; it built ${test_binaries}")
    endif()
  endif()
  run("${tool_meson}" test -C "${build}")
  set(app "${build}/app")
endif()
execute_process(COMMAND "${app}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out STREQUAL "[3 , 1 , 4 , 5]\n")
  message(FATAL_ERROR "the consumer exited with ${status} and wrote:\n${out}\n${err}")
endif()
