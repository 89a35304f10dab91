# SPDX-License-Identifier: MIT
# Builds and runs tests/consumer/, someone else's program, against lista
# taken in one way (MODE):
#
#   add_subdirectory, FetchContent  lista's sources inside the consumer's
#                                   build; lista must bring it no tests, no
#                                   package targets, no install rules, no
#                                   compile database, no version and no
#                                   cache entries but those README.md names
#   build-tree                      find_package with lista_DIR on BUILD_DIR
#   installed-cmake                 BUILD_DIR installed, moved, find_package
#   old-policies                    find_package(lista COMPONENTS list util)
#                                   by a consumer of cmake_minimum_required
#                                   of the oldest version this CMake takes
#                                   (3.2; 3.5 on CMake 4), which links
#                                   lista::lista
#   meson-cmake, meson-cmake-modules, meson-pkg-config
#                                   a Meson consumer finding the install
#                                   with dependency(method: 'cmake'), with
#                                   and without modules:, or 'pkg-config'
#   meson-subproject                lista's sources as a CMake subproject
#                                   of a Meson project, GoogleTest hidden:
#                                   it builds without tests
#   autotools                       an autotools consumer, PKG_CHECK_MODULES
#   tests-optional                  lista configured on its own without
#                                   GoogleTest: left to the default it
#                                   builds no tests, LISTA_BUILD_TESTS=ON
#                                   stops
#   installed-pkg-config            the same through pkg-config
#   relative-pkg-config             BUILD_DIR installed with --prefix stage
#                                   from WORK_DIR: lista.pc names the
#                                   absolute prefix
#   usr-pkg-config                  BUILD_DIR staged as a /usr install
#                                   (DESTDIR): lista.pc adds no system -I/-L
#   other-compiler                  lista built from SOURCE in Release with
#                                   LISTA_CXX and installed; the consumer
#                                   built with CXX in Release
#   both-kinds-install              lista built from SOURCE with both kinds
#                                   of library and a multiarch libdir, and
#                                   installed to WORK_DIR/installed
#   both-kinds                      that install (BOTH_KINDS) copied and
#                                   taken in with PICK: static, shared or
#                                   default (neither asked for) through
#                                   find_package, or pkg-config
#   relocatable                     lista built from SOURCE shared with
#                                   LISTA_RELOCATABLE, installed and moved:
#                                   the program runs from its RUNPATH
#
#   cmake -D MODE=<mode> -D SOURCE=<lista sources> -D BUILD_DIR=<lista build>
#         -D WORK_DIR=<scratch> -D EXPECTED=<report> -D GENERATOR=<generator>
#         [-D MAKE_PROGRAM=<make>] [-D CONFIG=<configuration>]
#         -D CXX=<compiler> [-D CXX_FLAGS=...] [-D LINKER_FLAGS=...]
#         [-D PKG_CONFIG=<pkg-config>] [-D LISTA_CXX=<compiler>]
#         [-D SHARED=ON] [-D PROCESSOR=<CMAKE_SYSTEM_PROCESSOR>]
#         [-D OBJDUMP=<objdump>] [-D MULTIARCH=<triplet>]
#         [-D BOTH_KINDS=<install>] [-D PICK=<static|shared|default|pkg-config>]
#         -P consume.cmake
#
# A mode that misses any program it runs (Meson and Ninja, the autotools,
# make, pkg-config...) says so in a line that starts with "SKIPPED:" and
# names the packages to install, and does nothing more.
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
if(NOT MULTIARCH)
  set(MULTIARCH x86_64-linux-gnu)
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

# The names in the cache of build.
function(cache_names result build)
  file(STRINGS "${build}/CMakeCache.txt" entries REGEX "^[A-Za-z_][^:#]*:")
  list(TRANSFORM entries REPLACE ":.*" "")
  list(SORT entries)
  set(${result} ${entries} PARENT_SCOPE)
endfunction()

# What lista taken in as sources adds to the consumer's cache, exactly as
# README.md names it: its options, the results of its toolchain probes and
# what project() records of every project. FetchContent adds its own
# entries for any dependency it fetches.
set(guest_entries LISTA_ASSERTIONS LISTA_BENCH LISTA_BUILD_STATIC_AND_SHARED LISTA_BUILD_TESTS
  LISTA_DOCS LISTA_FUZZ
  LISTA_GTEST_FROM_SOURCE LISTA_INSTALL LISTA_RELOCATABLE
  LISTA_HAS_PIE LISTA_HAS_fstack_protector_strong LISTA_HAS_fstack_clash_protection
  LISTA_HAS_LINKER__z_relro LISTA_HAS_LINKER__z_now LISTA_HAS_FILE_PREFIX_MAP
  lista_BINARY_DIR lista_IS_TOP_LEVEL lista_SOURCE_DIR)
if(PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86)$")
  list(APPEND guest_entries LISTA_HAS_fcf_protection)
endif()
set(fetch_content_entries FETCHCONTENT_BASE_DIR FETCHCONTENT_FULLY_DISCONNECTED FETCHCONTENT_QUIET
  FETCHCONTENT_SOURCE_DIR_LISTA FETCHCONTENT_UPDATES_DISCONNECTED
  FETCHCONTENT_UPDATES_DISCONNECTED_LISTA)

# lista taken in as sources must leave the consumer as it found it, but for
# guest_entries in its cache (compared with the consumer's cache without
# lista, configured alike): no compile database, and no version of lista's
# for a project that has none of its own, which CPack would package as its.
function(check_guest build)
  if(EXISTS "${build}/compile_commands.json")
    message(FATAL_ERROR "lista turned on a compile database in the consumer's build")
  endif()
  set(alone "${build}-alone")
  run(${CMAKE_COMMAND} -S "${consumer}" -B "${alone}" ${consumer_options} ${ARGN}
    -DCONSUMER_TAKES=nothing)
  cache_names(before "${alone}")
  cache_names(after "${build}")
  set(added ${after})
  list(REMOVE_ITEM added ${before})
  set(expected ${guest_entries})
  if(MODE STREQUAL "FetchContent")
    list(APPEND expected ${fetch_content_entries})
  endif()
  list(SORT expected)
  if(NOT added STREQUAL expected)
    set(unexpected ${added})
    list(REMOVE_ITEM unexpected ${expected})
    set(missing ${expected})
    list(REMOVE_ITEM missing ${added})
    message(FATAL_ERROR "lista's entries in the consumer's cache are not those README.md names:\n"
      "  not named: ${unexpected}\n  named but not there: ${missing}")
  endif()

  run(${CMAKE_COMMAND} "${build}" -DCONSUMER_CPACK=ON)
  file(STRINGS "${build}/CPackConfig.cmake" version REGEX "^set\\(CPACK_PACKAGE_VERSION ")
  if(NOT version STREQUAL "set(CPACK_PACKAGE_VERSION \"0.1.1\")")
    message(FATAL_ERROR "a consumer without a version should get CPack's default, "
      "0.1.1, and not lista's: ${version}")
  endif()
endfunction()

# find_package(lista <version> COMPONENTS <components>) against prefix,
# with any further configure options, must succeed, or fail with a message
# matching failure.
function(probe_package prefix version components failure)
  set(probe "${WORK_DIR}/probe")
  file(REMOVE_RECURSE "${probe}")
  list(JOIN components " " spaced)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S "${consumer}" -B "${probe}" ${consumer_options}
      "-DCMAKE_PREFIX_PATH=${prefix}" "-DCONSUMER_LISTA_VERSION=${version}"
      "-DCONSUMER_LISTA_COMPONENTS=${spaced}" ${ARGN}
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \t\r\n]+" " " err "${err}")
  set(asked "find_package(lista ${version} COMPONENTS ${components}) ${ARGN}")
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
  # One kind installed: lista_SHARED_LIBS asks for it, and asking for the
  # other one fails; BUILD_SHARED_LIBS only prefers the other one.
  file(GLOB_RECURSE kinds "${prefix}/lista-*-targets.cmake")
  list(TRANSFORM kinds REPLACE "^.*/lista-([a-z]+)-targets\\.cmake$" "\\1")
  if(kinds STREQUAL "static")
    probe_package("${prefix}" 1.0 "" "" -Dlista_SHARED_LIBS=OFF -DCONSUMER_LISTA_TYPE=STATIC_LIBRARY)
    probe_package("${prefix}" 1.0 "" "" -DBUILD_SHARED_LIBS=ON -DCONSUMER_LISTA_TYPE=STATIC_LIBRARY)
    probe_package("${prefix}" 1.0 "" "which asks for lista's shared libraries"
      -Dlista_SHARED_LIBS=ON)
  elseif(kinds STREQUAL "shared")
    probe_package("${prefix}" 1.0 "" "" -Dlista_SHARED_LIBS=ON -DCONSUMER_LISTA_TYPE=SHARED_LIBRARY)
    probe_package("${prefix}" 1.0 "" "" -DBUILD_SHARED_LIBS=OFF -DCONSUMER_LISTA_TYPE=SHARED_LIBRARY)
    probe_package("${prefix}" 1.0 "" "which asks for lista's static libraries"
      -Dlista_SHARED_LIBS=OFF)
  elseif(NOT kinds STREQUAL "shared;static")
    message(FATAL_ERROR "no lista-<kind>-targets.cmake of a known kind under ${prefix}: ${kinds}")
  endif()
endfunction()

# Configures lista from SOURCE without its tests, with this test's
# generator, configuration, compiler and flags and any further options,
# builds it and installs it to prefix.
function(build_lista build prefix)
  configure_options(lista_options ${CONFIG} "${CXX}" "${CXX_FLAGS}" "${LINKER_FLAGS}")
  run(${CMAKE_COMMAND} -S "${SOURCE}" -B "${build}" ${lista_options} -DLISTA_BUILD_TESTS=OFF
    ${ARGN})
  run(${CMAKE_COMMAND} --build "${build}" --config ${CONFIG})
  run(${CMAKE_COMMAND} --install "${build}" --config ${CONFIG} --prefix "${prefix}")
endfunction()

function(install_lista prefix)
  run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --config ${CONFIG} --prefix "${prefix}")
endfunction()

# The folder of lista's libraries under prefix (lib, or a multiarch libdir
# such as lib/x86_64-linux-gnu), relative to it: where lista.pc's folder is.
function(lib_dir_under result prefix)
  pc_dir_under(pc_dir "${prefix}")
  get_filename_component(lib_dir "${pc_dir}" DIRECTORY)
  file(RELATIVE_PATH lib_dir "${prefix}" "${lib_dir}")
  set(${result} "${lib_dir}" PARENT_SCOPE)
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
    lib_dir_under(lib_dir "${prefix}")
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
# and checks what else it installed.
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

# The value as pkg-config reads it in a variable or on its command line: a
# space escaped with a backslash.
function(pc_escaped result value)
  string(REPLACE " " "\\ " value "${value}")
  set(${result} "${value}" PARENT_SCOPE)
endfunction()

# flags (pkg-config's output) must start with -I<prefix>/include
# -L<prefix>/<lib_dir>, compared as the arguments a shell would make of it;
# otherwise the test fails saying what.
function(check_pc_points flags prefix lib_dir what)
  separate_arguments(arguments UNIX_COMMAND "${flags}")
  list(SUBLIST arguments 0 2 start)
  if(NOT start STREQUAL "-I${prefix}/include;-L${prefix}/${lib_dir}")
    message(FATAL_ERROR "${what}: ${flags}")
  endif()
endfunction()

# Builds consumer/app.cpp with flags (pkg-config's output), as
#   c++ -std=c++20 app.cpp $(pkg-config --cflags --libs lista)
# does, and runs it with the libraries of lib_path.
function(build_with_pkg_config_flags flags lib_path)
  separate_arguments(pc_flags UNIX_COMMAND "${flags}")
  separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
  separate_arguments(linker_flags UNIX_COMMAND "${LINKER_FLAGS}")
  set(app "${WORK_DIR}/app")
  run("${CXX}" ${cxx_flags} -std=c++20 "${consumer}/app.cpp" ${pc_flags} ${linker_flags}
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Werror -o "${app}")
  set(ENV{LD_LIBRARY_PATH} "${lib_path}")
  run_consumer("${app}")
endfunction()

# lista.pc of the install at installed names the prefix it was installed
# to, original (installed itself, unless it is a copy); moved, the tree is
# found again with `pkg-config --define-variable=prefix=<moved>`, and
# with `pkg-config --define-prefix` where lista.pc is two folders below the
# prefix (a libdir of one folder, such as lib), which is where pkg-config
# looks for it. A consumer builds with those flags and runs.
function(consume_moved_pkg_config original installed moved)
  lib_dir_under(lib_dir "${installed}")
  pc_dir_under(pc_dir "${installed}")
  pkg_config_flags(flags "${pc_dir}")
  check_pc_points("${flags}" "${original}" "${lib_dir}"
    "lista.pc does not name the prefix it was installed to")
  move_install("${installed}" "${moved}")
  pc_dir_under(pc_dir "${moved}")
  pc_escaped(escaped_moved "${moved}")
  set(ways "--define-variable=prefix=${escaped_moved}")
  if(NOT lib_dir MATCHES "/")
    list(APPEND ways --define-prefix)
  endif()
  foreach(way IN LISTS ways)
    pkg_config_flags(flags "${pc_dir}" ${way})
    check_pc_points("${flags}" "${moved}" "${lib_dir}"
      "pkg-config ${way} does not point into the moved prefix")
  endforeach()
  build_with_pkg_config_flags("${flags}" "${moved}/${lib_dir}")
endfunction()

# The path of each program in tool_<program> (a C identifier of its name),
# or, when any of them is not installed, one line that skips the test and
# names those missing and the packages that bring them all.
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

# Unless pkg-config writes the install at prefix as Meson reads it, with
# nothing escaped but spaces, a line that skips the test and says why, and
# result TRUE. Debian 12's pkgconf 1.8 writes a backslash before each byte
# of a non-ASCII letter, which Meson cannot decode.
function(pc_writes_prefix_as_meson_reads result prefix)
  lib_dir_under(lib_dir "${prefix}")
  pkg_config_flags(flags "${prefix}/${lib_dir}/pkgconfig")
  pc_escaped(escaped "${prefix}")
  string(FIND "${flags}" "-I${escaped}/include" at)
  set(${result} FALSE PARENT_SCOPE)
  if(NOT at EQUAL 0)
    execute_process(COMMAND ${PKG_CONFIG} --version OUTPUT_VARIABLE version
      OUTPUT_STRIP_TRAILING_WHITESPACE)
    message(STATUS "SKIPPED: pkg-config ${version} escapes more of the prefix than its spaces "
      "(the bytes of its non-ASCII letters), which Meson cannot decode")
    set(${result} TRUE PARENT_SCOPE)
  endif()
endfunction()

# The compiler, its flags and the place of shared libraries, for the build
# tools that read them from the environment.
function(set_build_environment prefix)
  set(ENV{CXX} "${CXX}")
  set(ENV{CXXFLAGS} "${CXX_FLAGS}")
  set(ENV{LDFLAGS} "${LINKER_FLAGS}")
  # The libdir may be a multiarch one (lib/<triplet>).
  lib_dir_under(lib_dir "${prefix}")
  set(ENV{LD_LIBRARY_PATH} "${prefix}/${lib_dir}")
  set(ENV{PKG_CONFIG_PATH} "${prefix}/${lib_dir}/pkgconfig")
  set(ENV{PKG_CONFIG_LIBDIR} "${prefix}/${lib_dir}/pkgconfig")
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
if(MODE STREQUAL "add_subdirectory" OR MODE STREQUAL "FetchContent")
  set(build "${WORK_DIR}/build")
  set(options "-DCONSUMER_LISTA_SOURCE=${SOURCE}" "-DBUILD_SHARED_LIBS=${SHARED}"
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
  # The umbrella target, in one of the two.
  set(targets)
  if(MODE STREQUAL "FetchContent")
    set(targets -DCONSUMER_LISTA_TARGETS=lista::lista)
  endif()
  build_consumer("${build}" "-DCONSUMER_TAKES=${MODE}" ${targets} ${options})
  check_guest("${build}" ${options})
elseif(MODE STREQUAL "build-tree")
  build_consumer("${WORK_DIR}/build" "-Dlista_DIR=${BUILD_DIR}" -DCONSUMER_LISTA_TARGETS=lista::lista)
elseif(MODE STREQUAL "old-policies")
  # The oldest policy version this CMake accepts: CMake 4 refuses any before 3.5.
  set(oldest_policies 3.2)
  if(CMAKE_VERSION VERSION_GREATER_EQUAL 4.0)
    set(oldest_policies 3.5)
  endif()
  set(prefix "${WORK_DIR}/installed")
  install_lista("${prefix}")
  build_consumer("${WORK_DIR}/build" "-DCMAKE_PREFIX_PATH=${prefix}"
    -DCONSUMER_POLICIES=${oldest_policies}
    "-DCONSUMER_LISTA_COMPONENTS=list util" -DCONSUMER_LISTA_TARGETS=lista::lista)
elseif(MODE MATCHES "^meson-(cmake|cmake-modules|pkg-config)$")
  set(method "${CMAKE_MATCH_1}")
  # Meson runs the finder the method names from PATH.
  if(method STREQUAL "pkg-config")
    find_tools("meson ninja-build pkgconf" meson ninja pkg-config)
  else()
    find_tools("meson ninja-build cmake" meson ninja cmake)
  endif()
  set(meson "${tool_meson}")
  set(prefix "${WORK_DIR}/installed")
  if(NOT skipped)
    install_lista("${prefix}")
  endif()
  if(NOT skipped AND method STREQUAL "pkg-config")
    pc_writes_prefix_as_meson_reads(skipped "${prefix}")
  endif()
  if(NOT skipped)
    set(build "${WORK_DIR}/build")
    set_build_environment("${prefix}")
    run("${meson}" setup "${build}" "${consumer}" "-Dlista_method=${method}"
      "-Dcmake_prefix_path=${prefix}")
    run("${meson}" compile -C "${build}")
    run("${meson}" test -C "${build}")
    run_consumer("${build}/app")
  endif()
elseif(MODE STREQUAL "meson-subproject")
  find_tools("meson ninja-build cmake" meson ninja cmake)
  set(meson "${tool_meson}")
  if(NOT skipped)
    # The consumer's tree keeps lista's sources as subprojects/lista.
    set(project "${WORK_DIR}/project")
    set(build "${WORK_DIR}/build")
    file(MAKE_DIRECTORY "${project}/subprojects")
    file(COPY "${consumer}/meson-subproject/meson.build" "${consumer}/app.cpp"
      DESTINATION "${project}")
    file(CREATE_LINK "${SOURCE}" "${project}/subprojects/lista" SYMBOLIC)
    # Meson also sets up a C compiler for the subproject, which must take
    # the same linker flags (-stdlib=libc++ with clang++).
    string(REGEX REPLACE "clang\\+\\+([^/]*)$" "clang\\1" c_compiler "${CXX}")
    string(REGEX REPLACE "g\\+\\+([^/]*)$" "gcc\\1" c_compiler "${c_compiler}")
    string(REGEX REPLACE "(^|/)c\\+\\+$" "\\1cc" c_compiler "${c_compiler}")
    set(ENV{CC} "${c_compiler}")
    set(ENV{CXX} "${CXX}")
    set(ENV{CXXFLAGS} "${CXX_FLAGS}")
    set(ENV{LDFLAGS} "${LINKER_FLAGS}")
    execute_process(COMMAND "${meson}" setup "${build}" "${project}"
      RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "meson setup of lista as a CMake subproject failed:\n${out}\n${err}")
    endif()
    string(FIND "${out}" "GoogleTest not found: building without lista's tests" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "without GoogleTest, lista as a subproject should leave its tests "
        "out and say so:\n${out}")
    endif()
    run("${meson}" compile -C "${build}")
    file(GLOB_RECURSE test_binaries "${build}/subprojects/lista_*tests*")
    if(test_binaries)
      message(FATAL_ERROR "lista as a subproject built test binaries: ${test_binaries}")
    endif()
    run("${meson}" test -C "${build}")
    run_consumer("${build}/app")
  endif()
elseif(MODE STREQUAL "autotools")
  # autoreconf runs the others from PATH; PKG_CHECK_MODULES runs pkg-config.
  find_tools("autoconf automake make pkgconf" autoreconf autoconf aclocal automake make pkg-config)
  set(autoreconf "${tool_autoreconf}")
  set(make "${tool_make}")
  if(NOT skipped)
    set(prefix "${WORK_DIR}/installed")
    set(project "${WORK_DIR}/project")
    install_lista("${prefix}")
    set_build_environment("${prefix}")
    file(MAKE_DIRECTORY "${project}")
    file(COPY "${consumer}/configure.ac" "${consumer}/Makefile.am" "${consumer}/app.cpp"
      DESTINATION "${project}")
    execute_process(COMMAND "${autoreconf}" --install WORKING_DIRECTORY "${project}"
      RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "autoreconf --install failed:\n${out}\n${err}")
    endif()
    set(build "${WORK_DIR}/build")
    file(MAKE_DIRECTORY "${build}")
    # By a relative path: configure takes no source folder whose absolute
    # name has a space or a quote ("unsafe srcdir value").
    execute_process(COMMAND ../project/configure WORKING_DIRECTORY "${build}"
      RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "configure failed:\n${out}\n${err}")
    endif()
    run("${make}" -C "${build}" check)
    run_consumer("${build}/app")
  endif()
elseif(MODE STREQUAL "tests-optional")
  configure_options(options Release "${CXX}" "${CXX_FLAGS}" "${LINKER_FLAGS}")
  list(FILTER options EXCLUDE REGEX "^-DCMAKE_BUILD_TYPE=")
  set(quiet "${WORK_DIR}/default")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S "${SOURCE}" -B "${quiet}" ${options}
      -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(line "-- GoogleTest not found: building without lista's tests (to build them: apt-get install libgtest-dev)\n")
  string(FIND "${out}" "${line}" at)
  if(NOT status EQUAL 0 OR at EQUAL -1 OR err MATCHES "GTest|GoogleTest")
    message(FATAL_ERROR "without GoogleTest, a configure left to the default should leave "
      "the tests out and say so in one line:\n${out}\n${err}")
  endif()
  if(EXISTS "${quiet}/CTestTestfile.cmake")
    message(FATAL_ERROR "without GoogleTest, a configure left to the default has tests")
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S "${SOURCE}" -B "${WORK_DIR}/asked" ${options}
      -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DLISTA_BUILD_TESTS=ON
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
  if(status EQUAL 0 OR NOT err MATCHES "lista's tests need GoogleTest")
    message(FATAL_ERROR "asked for with LISTA_BUILD_TESTS=ON, the tests should need "
      "GoogleTest:\n${err}")
  endif()
elseif(MODE STREQUAL "installed-cmake")
  set(prefix "${WORK_DIR}/moved")
  install_lista("${WORK_DIR}/installed")
  move_install("${WORK_DIR}/installed" "${prefix}")
  build_consumer("${WORK_DIR}/build" "-DCMAKE_PREFIX_PATH=${prefix}")
  check_package_rules("${prefix}")
elseif(MODE STREQUAL "installed-pkg-config")
  install_lista("${WORK_DIR}/installed")
  consume_moved_pkg_config("${WORK_DIR}/installed" "${WORK_DIR}/installed" "${WORK_DIR}/moved")
elseif(MODE STREQUAL "relative-pkg-config")
  # Installed with a relative --prefix, from WORK_DIR: lista.pc names the
  # absolute prefix, so that a consumer in another folder builds with it.
  run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --config ${CONFIG} --prefix stage
    WORKING_DIRECTORY "${WORK_DIR}")
  set(prefix "${WORK_DIR}/stage")
  lib_dir_under(lib_dir "${prefix}")
  pc_dir_under(pc_dir "${prefix}")
  pkg_config_flags(flags "${pc_dir}")
  check_pc_points("${flags}" "${prefix}" "${lib_dir}"
    "lista.pc of a relative --prefix does not name its absolute prefix")
  build_with_pkg_config_flags("${flags}" "${prefix}/${lib_dir}")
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
  # Compared flag by flag: pkg-config implementations space them differently.
  separate_arguments(flag_list UNIX_COMMAND "${flags}")
  if(NOT flag_list STREQUAL "-llista_list;-llista_util")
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
elseif(MODE STREQUAL "both-kinds-install")
  # As a distribution builds lista: one configure and build gives both kinds
  # of library, installed under a multiarch libdir, the program without a
  # RUNPATH.
  set(lib_dir lib/${MULTIARCH})
  set(prefix "${WORK_DIR}/installed")
  build_lista("${WORK_DIR}/lista" "${prefix}"
    -DLISTA_BUILD_STATIC_AND_SHARED=ON "-DCMAKE_INSTALL_LIBDIR=${lib_dir}")
  foreach(name IN ITEMS list util)
    set(library "${prefix}/${lib_dir}/liblista_${name}")
    foreach(file IN ITEMS .a .so .so.1)
      if(NOT EXISTS "${library}${file}")
        message(FATAL_ERROR "liblista_${name}${file} is not installed in ${prefix}/${lib_dir}")
      endif()
    endforeach()
    if(OBJDUMP)
      execute_process(COMMAND "${OBJDUMP}" -p "${library}.so" OUTPUT_VARIABLE headers)
      if(NOT headers MATCHES "SONAME +liblista_${name}\\.so\\.1\n")
        message(FATAL_ERROR "liblista_${name}.so has not the SONAME liblista_${name}.so.1:\n${headers}")
      endif()
    endif()
  endforeach()
  run_installed_program("${prefix}" "")
elseif(MODE STREQUAL "both-kinds")
  # A copy of the both-kinds install, so that every pick has its own.
  set(installed "${WORK_DIR}/installed")
  file(COPY "${BOTH_KINDS}/" DESTINATION "${installed}")
  if(PICK STREQUAL "pkg-config")
    # lista.pc links the shared libraries.
    consume_moved_pkg_config("${BOTH_KINDS}" "${installed}" "${WORK_DIR}/moved")
  elseif(PICK STREQUAL "default")
    # Neither lista_SHARED_LIBS nor BUILD_SHARED_LIBS: the shared libraries,
    # as pkg-config gives.
    set(SHARED ON)
    build_consumer("${WORK_DIR}/build" "-DCMAKE_PREFIX_PATH=${installed}"
      -DCONSUMER_LISTA_TYPE=SHARED_LIBRARY)
  else()
    if(PICK STREQUAL "shared")
      set(SHARED ON)
      set(type SHARED_LIBRARY)
    else()
      set(SHARED OFF)
      set(type STATIC_LIBRARY)
    endif()
    build_consumer("${WORK_DIR}/build" "-DCMAKE_PREFIX_PATH=${installed}"
      "-Dlista_SHARED_LIBS=${SHARED}" "-DCONSUMER_LISTA_TYPE=${type}")
    # A consumer's BUILD_SHARED_LIBS picks the same kind.
    probe_package("${installed}" 1.0 "" "" "-DBUILD_SHARED_LIBS=${SHARED}"
      "-DCONSUMER_LISTA_TYPE=${type}")
  endif()
elseif(MODE STREQUAL "relocatable")
  set(lib_dir lib/${MULTIARCH})
  build_lista("${WORK_DIR}/lista" "${WORK_DIR}/installed"
    -DBUILD_SHARED_LIBS=ON -DLISTA_RELOCATABLE=ON "-DCMAKE_INSTALL_LIBDIR=${lib_dir}")
  file(RENAME "${WORK_DIR}/installed" "${WORK_DIR}/moved")
  run_installed_program("${WORK_DIR}/moved" "$ORIGIN/../${lib_dir}")
else()
  message(FATAL_ERROR "unknown MODE ${MODE}")
endif()
if(MODE STREQUAL "tests-optional")
  message(STATUS "without GoogleTest, lista leaves its tests out unless asked for them")
elseif(NOT skipped)
  message(STATUS "the consumer, taking lista through ${MODE}, builds and runs")
endif()
