# SPDX-License-Identifier: MIT
# The lista.pc of an install at PREFIX, read by pkg-config:
#   USR=ON       a /usr install staged under PREFIX (DESTDIR): lista.pc says
#                prefix=/usr and adds no system -I or -L
#   otherwise    lista.pc names INSTALLED_TO, the absolute prefix it was
#                installed to (PREFIX unless given); where the tree moved to
#                PREFIX, --define-variable=prefix=<PREFIX>, and --define-prefix
#                where lista.pc lies two folders below the prefix (a libdir
#                of one folder, such as lib), point into it. app.cpp (in
#                APP_DIR) then builds with each block of docs/using.md that
#                COMMANDS names (using-pkg-config and using-pkg-config-eval
#                unless given), read by PAGE_COMMANDS (tools/page-commands)
#                and run by the shell with CXX in place of the compiler
#                PAGE_CXX the page names (c++ unless given), and runs, under
#                EMULATOR where given; with OBJDUMP, a Windows program that
#                imports no DLL but Windows' own and each of IMPORTS
#                (check_imports.cmake).
#
#   cmake -D PKG_CONFIG=<pkg-config> -D PREFIX=<install> [-D USR=ON]
#         [-D INSTALLED_TO=<prefix>] -D CXX=<compiler> [-D CXX_FLAGS=...]
#         [-D LINKER_FLAGS=...] [-D PAGE_CXX=<compiler on the page>]
#         [-D EMULATOR=<program>...] [-D EXECUTABLE_SUFFIX=.exe]
#         [-D OBJDUMP=<objdump> [-D IMPORTS=<dll>;...]]
#         [-D COMMANDS=<block>...] -D PAGE_COMMANDS=<tools/page-commands>
#         -D APP_DIR=<folder> -D WORK_DIR=<scratch>
#         -P check_pkg_config.cmake
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE pc "${PREFIX}/*/lista.pc")
list(LENGTH pc found)
if(NOT found EQUAL 1)
  message(FATAL_ERROR "expected one lista.pc under ${PREFIX}, found: ${pc}")
endif()
cmake_path(GET pc PARENT_PATH pc_dir)
cmake_path(GET pc_dir PARENT_PATH lib_dir)
cmake_path(RELATIVE_PATH lib_dir BASE_DIRECTORY "${PREFIX}")
set(ENV{PKG_CONFIG_PATH} "${pc_dir}")
set(ENV{PKG_CONFIG_LIBDIR} "${pc_dir}")

# pkg-config's flags with the options given, in flags.
function(pkg_config_flags)
  execute_process(COMMAND "${PKG_CONFIG}" ${ARGN} --cflags --libs lista
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "pkg-config ${ARGN} --cflags --libs lista failed:\n${err}")
  endif()
  set(flags "${out}" PARENT_SCOPE)
endfunction()

# The flags start with -I<prefix>/include -L<prefix>/<lib_dir>, read as the
# shell reads them; otherwise the test fails saying what.
function(check_points prefix what)
  separate_arguments(arguments UNIX_COMMAND "${flags}")
  list(SUBLIST arguments 0 2 start)
  if(NOT start STREQUAL "-I${prefix}/include;-L${prefix}/${lib_dir}")
    message(FATAL_ERROR "${what}: ${flags}")
  endif()
endfunction()

pkg_config_flags()
if(USR)
  file(STRINGS "${pc}" prefix_line REGEX "^prefix=")
  if(NOT prefix_line STREQUAL "prefix=/usr")
    message(FATAL_ERROR "lista.pc of a /usr install says ${prefix_line}")
  endif()
  # Compared flag by flag: pkg-config implementations space them differently.
  separate_arguments(flag_list UNIX_COMMAND "${flags}")
  if(NOT flag_list STREQUAL "-llista_list;-llista_util")
    message(FATAL_ERROR "lista.pc of a /usr install adds system folders: ${flags}")
  endif()
  return()
endif()

if(NOT INSTALLED_TO)
  set(INSTALLED_TO "${PREFIX}")
endif()
check_points("${INSTALLED_TO}" "lista.pc does not name the prefix it was installed to")
if(NOT INSTALLED_TO STREQUAL PREFIX)
  # On pkg-config's command line, as in lista.pc, a space is escaped.
  string(REPLACE " " "\\ " escaped "${PREFIX}")
  set(ways "--define-variable=prefix=${escaped}")
  if(NOT lib_dir MATCHES "/")
    list(APPEND ways --define-prefix)
  endif()
  foreach(way IN LISTS ways)
    pkg_config_flags(${way})
    check_points("${PREFIX}" "pkg-config ${way} does not point into the moved prefix")
  endforeach()
endif()

# The Windows program app, built by line, imports each DLL of IMPORTS and
# nothing beyond them and Windows' own (check_imports.cmake); otherwise the
# test fails saying what it imports.
function(check_imports app line)
  if(NOT OBJDUMP)
    return()
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -D "OBJDUMP=${OBJDUMP}" -D "PROGRAM=${app}"
      -D "OWN_DLLS=${IMPORTS}" -D "REQUIRED_DLLS=${IMPORTS}"
      -P "${CMAKE_CURRENT_LIST_DIR}/check_imports.cmake"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "built by `${line}`:\n${out}")
  endif()
endfunction()

# The page's command lines, each with this build's compiler and flags for
# its c++ and an output file of its own; the one without eval only where
# the shell's splitting of pkg-config's answer leaves each path whole.
if(NOT PAGE_CXX)
  set(PAGE_CXX c++)
endif()
string(REPLACE "+" "\\+" page_cxx "${PAGE_CXX}")
if(NOT COMMANDS)
  set(COMMANDS using-pkg-config using-pkg-config-eval)
endif()
set(lines "")
foreach(name IN LISTS COMMANDS)
  execute_process(COMMAND bash "${PAGE_COMMANDS}" ${name}
    RESULT_VARIABLE status OUTPUT_VARIABLE line ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(status EQUAL 3)
    message(STATUS "SKIPPED: the page's lines are not read: ${err}")
    return()
  endif()
  if(NOT status EQUAL 0 OR NOT line MATCHES "^(eval \")?${page_cxx} .*\\$\\(pkg-config [^)]*\\)")
    message(FATAL_ERROR "the page's block ${name} is not one line that builds with ${PAGE_CXX} "
      "and pkg-config:\n${line}${err}")
  endif()
  list(APPEND lines "${line}")
endforeach()
set(plain_prefix OFF)
if(PREFIX MATCHES "^[A-Za-z0-9/._+-]+$")
  set(plain_prefix ON)
endif()
if(NOT INSTALLED_TO STREQUAL PREFIX)
  set(pkg_config_options "--define-variable=prefix=${escaped}")
endif()
file(MAKE_DIRECTORY "${WORK_DIR}")
set(index 0)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^eval" AND NOT plain_prefix)
    continue()
  endif()
  math(EXPR index "${index} + 1")
  set(app "${WORK_DIR}/app-${index}${EXECUTABLE_SUFFIX}")
  string(REPLACE "${PAGE_CXX} " "'${CXX}' ${CXX_FLAGS} ${LINKER_FLAGS} -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Werror -o '${app}' " command "${line}")
  if(pkg_config_options)
    string(REPLACE "$(pkg-config " "$(pkg-config '${pkg_config_options}' " command "${command}")
  endif()
  execute_process(COMMAND sh -c "${command}" WORKING_DIRECTORY "${APP_DIR}"
    RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed: ${line}\n(sh -c ${command})\n${err}")
  endif()
  check_imports("${app}" "${line}")
  set(ENV{LD_LIBRARY_PATH} "${PREFIX}/${lib_dir}")
  execute_process(COMMAND ${EMULATOR} "${app}" RESULT_VARIABLE status OUTPUT_VARIABLE out)
  # A Windows program ends its line with CR LF.
  string(REPLACE "\r\n" "\n" out "${out}")
  if(NOT status EQUAL 0 OR NOT out STREQUAL "[3 , 1 , 4 , 5]\n")
    message(FATAL_ERROR "built by `${line}`, app exited with ${status} and wrote:\n${out}")
  endif()
  message(STATUS "the page's pkg-config line ${index} built app.cpp, which ran")
endforeach()
