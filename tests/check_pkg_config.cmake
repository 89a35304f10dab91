# SPDX-License-Identifier: MIT
# lista.pc of an install, one WAY:
#   moved     BUILD_DIR installed (or a copy of the install at INSTALL):
#             lista.pc names the prefix it was installed to; moved, the tree
#             is found again with --define-variable=prefix=<moved>, and with
#             --define-prefix where lista.pc is two folders below the prefix
#             (a libdir of one folder, such as lib), which is where
#             pkg-config looks for it; app.cpp builds with those flags
#   relative  BUILD_DIR installed with --prefix stage from WORK_DIR:
#             lista.pc names the absolute prefix, and app.cpp builds with it
#   usr       BUILD_DIR staged as a /usr install (DESTDIR): lista.pc adds no
#             system -I/-L
#
#   cmake -D WAY=<moved|relative|usr> [-D INSTALL=<install>] <what
#         consumer/build.cmake takes> -P check_pkg_config.cmake
include("${CMAKE_CURRENT_LIST_DIR}/consumer/build.cmake")

# flags (pkg-config's output) start with -I<prefix>/include
# -L<prefix>/<lib_dir>, compared as the arguments a shell makes of them;
# otherwise the test fails saying what.
function(check_pc_points flags prefix lib_dir what)
  separate_arguments(arguments UNIX_COMMAND "${flags}")
  list(SUBLIST arguments 0 2 start)
  if(NOT start STREQUAL "-I${prefix}/include;-L${prefix}/${lib_dir}")
    message(FATAL_ERROR "${what}: ${flags}")
  endif()
endfunction()

# Builds app.cpp as `c++ -std=c++20 app.cpp $(pkg-config --cflags --libs
# lista)` does, given pkg-config's flags, and runs it with the libraries in
# lib_path.
function(build_with_pkg_config_flags flags lib_path)
  separate_arguments(pc_flags UNIX_COMMAND "${flags}")
  separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
  separate_arguments(linker_flags UNIX_COMMAND "${LINKER_FLAGS}")
  set(app "${WORK_DIR}/app")
  run("${CXX}" ${cxx_flags} -std=c++20 "${consumers}/app.cpp" ${pc_flags} ${linker_flags}
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Werror -o "${app}")
  set(ENV{LD_LIBRARY_PATH} "${lib_path}")
  run_app("${app}")
endfunction()

if(WAY STREQUAL "moved")
  set(installed "${WORK_DIR}/installed")
  set(moved "${WORK_DIR}/moved")
  if(INSTALL)
    file(COPY "${INSTALL}/" DESTINATION "${installed}")
  else()
    set(INSTALL "${installed}")
    install_lista("${installed}")
  endif()
  pkg_config_flags(flags "${installed}")
  check_pc_points("${flags}" "${INSTALL}" "${lib_dir}"
    "lista.pc does not name the prefix it was installed to")
  move_install("${installed}" "${moved}")
  # On pkg-config's command line, as in lista.pc, a space is escaped.
  string(REPLACE " " "\\ " escaped_moved "${moved}")
  set(ways "--define-variable=prefix=${escaped_moved}")
  if(NOT lib_dir MATCHES "/")
    list(APPEND ways --define-prefix)
  endif()
  foreach(way IN LISTS ways)
    pkg_config_flags(flags "${moved}" ${way})
    check_pc_points("${flags}" "${moved}" "${lib_dir}"
      "pkg-config ${way} does not point into the moved prefix")
  endforeach()
  build_with_pkg_config_flags("${flags}" "${moved}/${lib_dir}")
elseif(WAY STREQUAL "relative")
  install_lista(stage WORKING_DIRECTORY "${WORK_DIR}")
  set(prefix "${WORK_DIR}/stage")
  pkg_config_flags(flags "${prefix}")
  check_pc_points("${flags}" "${prefix}" "${lib_dir}"
    "lista.pc of a relative --prefix does not name its absolute prefix")
  build_with_pkg_config_flags("${flags}" "${prefix}/${lib_dir}")
elseif(WAY STREQUAL "usr")
  set(stage "${WORK_DIR}/stage")
  set(ENV{DESTDIR} "${stage}")
  install_lista(/usr --component development)
  unset(ENV{DESTDIR})
  pkg_config_flags(flags "${stage}")
  file(STRINGS "${pc_dir}/lista.pc" prefix_line REGEX "^prefix=")
  if(NOT prefix_line STREQUAL "prefix=/usr")
    message(FATAL_ERROR "lista.pc of a /usr install says ${prefix_line}")
  endif()
  # Compared flag by flag: pkg-config implementations space them differently.
  separate_arguments(flag_list UNIX_COMMAND "${flags}")
  if(NOT flag_list STREQUAL "-llista_list;-llista_util")
    message(FATAL_ERROR "lista.pc of a /usr install adds system folders: ${flags}")
  endif()
else()
  message(FATAL_ERROR "WAY is moved, relative or usr, not '${WAY}'")
endif()
