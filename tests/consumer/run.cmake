# SPDX-License-Identifier: MIT
# Builds one project of this folder against lista, runs its test and its
# program:
#
#   cmake -D PROJECT=<folder> -D LISTA=<way> [-D OPTIONS=<options>]
#         [-D LISTA_CXX=<compiler>] <what build.cmake takes> -P run.cmake
#
# PROJECT is . (find_package), old-cmake, meson, meson-subproject or
# autotools; OPTIONS go to its configure step (CMake, meson setup). LISTA:
#   installed       BUILD_DIR installed to WORK_DIR/lista
#   build-tree      BUILD_DIR itself, through lista_DIR
#   sources         SOURCE, as the Meson project's CMake subproject
#   other-compiler  SOURCE built in Release by LISTA_CXX, installed to
#                   WORK_DIR/lista; the project built in Release by CXX
# A project whose tools are missing is skipped, saying what to install.
include("${CMAKE_CURRENT_LIST_DIR}/build.cmake")
set(prefix "${WORK_DIR}/lista")

if(EXISTS "${consumers}/${PROJECT}/meson.build")
  # Meson runs the finder the project uses from PATH.
  if(OPTIONS MATCHES "lista_method=pkg-config")
    find_tools("meson ninja-build pkgconf" meson ninja pkg-config)
  else()
    find_tools("meson ninja-build cmake" meson ninja cmake)
  endif()
elseif(EXISTS "${consumers}/${PROJECT}/configure.ac")
  # autoreconf runs the others from PATH; PKG_CHECK_MODULES runs pkg-config.
  find_tools("autoconf automake make pkgconf" autoreconf autoconf aclocal automake make pkg-config)
endif()
if(skipped)
  return()
endif()

if(LISTA STREQUAL "installed")
  install_lista("${prefix}")
elseif(LISTA STREQUAL "other-compiler")
  # The archives of a Release build, link-time optimised where that is
  # safe, linked by a compiler other than the one that built them.
  set(CONFIG Release)
  configure_options(consumer_options Release "${LISTA_CXX}" "" "")
  build_lista("${prefix}" "-DBUILD_SHARED_LIBS=${SHARED}")
  configure_options(consumer_options Release "${CXX}" "" "")
endif()

if(EXISTS "${consumers}/${PROJECT}/CMakeLists.txt")
  if(LISTA STREQUAL "build-tree")
    list(APPEND OPTIONS "-Dlista_DIR=${BUILD_DIR}")
  else()
    list(APPEND OPTIONS "-DCMAKE_PREFIX_PATH=${prefix}")
  endif()
  # CMake 4 takes no project of policies older than 3.5.
  if(CMAKE_VERSION VERSION_GREATER_EQUAL 4.0)
    list(APPEND OPTIONS -DCMAKE_POLICY_VERSION_MINIMUM=3.5)
  endif()
  build_cmake_consumer("${PROJECT}" ${OPTIONS})
  return()
endif()

copy_project(project "${PROJECT}")
set(build "${WORK_DIR}/build")
if(LISTA STREQUAL "installed")
  set_build_environment("${prefix}")
  list(APPEND OPTIONS "-Dcmake_prefix_path=${prefix}")
else()
  # Meson also sets up a C compiler for a CMake subproject, which must take
  # the same linker flags (-stdlib=libc++ with clang++).
  string(REGEX REPLACE "clang\\+\\+([^/]*)$" "clang\\1" c_compiler "${CXX}")
  string(REGEX REPLACE "g\\+\\+([^/]*)$" "gcc\\1" c_compiler "${c_compiler}")
  string(REGEX REPLACE "(^|/)c\\+\\+$" "\\1cc" c_compiler "${c_compiler}")
  set(ENV{CC} "${c_compiler}")
  set(ENV{CXX} "${CXX}")
  set(ENV{CXXFLAGS} "${CXX_FLAGS}")
  set(ENV{LDFLAGS} "${LINKER_FLAGS}")
  # The project's tree keeps lista's sources as subprojects/lista.
  file(MAKE_DIRECTORY "${project}/subprojects")
  file(CREATE_LINK "${SOURCE}" "${project}/subprojects/lista" SYMBOLIC)
endif()

if(EXISTS "${project}/configure.ac")
  run("${tool_autoreconf}" --install WORKING_DIRECTORY "${project}")
  file(MAKE_DIRECTORY "${build}")
  # By a relative path: configure takes no source folder whose absolute
  # name has a space or a quote ("unsafe srcdir value").
  run(../project/configure WORKING_DIRECTORY "${build}")
  run("${tool_make}" -C "${build}" check)
  run_app("${build}/app")
  return()
endif()

if(OPTIONS MATCHES "lista_method=pkg-config")
  # Debian 12's pkgconf 1.8 writes a backslash before each byte of a
  # non-ASCII letter, which Meson cannot decode.
  pkg_config_flags(flags "${prefix}")
  string(REPLACE " " "\\ " escaped "${prefix}")
  string(FIND "${flags}" "-I${escaped}/include" at)
  if(NOT at EQUAL 0)
    execute_process(COMMAND ${PKG_CONFIG} --version OUTPUT_VARIABLE version
      OUTPUT_STRIP_TRAILING_WHITESPACE)
    message(STATUS "SKIPPED: pkg-config ${version} escapes more of the prefix than its spaces "
      "(the bytes of its non-ASCII letters), which Meson cannot decode")
    return()
  endif()
endif()
execute_process(COMMAND "${tool_meson}" setup "${build}" "${project}" ${OPTIONS}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "meson setup failed:\n${out}\n${err}")
endif()
run("${tool_meson}" compile -C "${build}")
if(LISTA STREQUAL "sources")
  # GoogleTest hidden from it, lista leaves its tests out and says so.
  string(FIND "${out}" "GoogleTest not found: building without lista's tests" at)
  file(GLOB_RECURSE test_binaries "${build}/subprojects/lista_*tests*")
  if(at EQUAL -1 OR test_binaries)
    message(FATAL_ERROR "without GoogleTest, lista as a subproject should leave its tests "
      "out and say so; it built ${test_binaries} and said:\n${out}")
  endif()
endif()
run("${tool_meson}" test -C "${build}")
run_app("${build}/app")
