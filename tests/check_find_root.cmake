# SPDX-License-Identifier: MIT
# Configures the project in find_root/ with TOOLCHAIN, the -D settings it
# reads (TOOLCHAIN_SETTINGS) and a find root of the user's own, made in
# WORK_DIR; fails when that root or the toolchain's SYSROOT is not searched.
#
#   cmake -D TOOLCHAIN=... [-D TOOLCHAIN_SETTINGS=-D<var>=<value>;...]
#         -D SYSROOT=... -D GENERATOR=... -D MAKE_PROGRAM=...
#         -D WORK_DIR=... -P check_find_root.cmake

file(REMOVE_RECURSE ${WORK_DIR})
set(user_root ${WORK_DIR}/user-root)
file(WRITE ${user_root}/usr/include/lista_user_root.h "")
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/find_root -B ${WORK_DIR}/build
    -G ${GENERATOR} -D CMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}
    -D CMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} ${TOOLCHAIN_SETTINGS}
    -D CMAKE_FIND_ROOT_PATH=${user_root}
    -D USER_ROOT=${user_root} -D SYSROOT=${SYSROOT}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Configuring with ${TOOLCHAIN} and a root of the user's failed:\n${output}")
endif()
