# SPDX-License-Identifier: MIT
# The body of the Linux cross toolchain files (linux-<arch>.cmake): Debian's
# cross compiler for LISTA_CROSS_TRIPLE, its sysroot /usr/<triple>, and
# qemu-user running what it builds:
#
#   qemu-<LISTA_CROSS_QEMU> -L /usr/<triple> <program>
#
# -D CMAKE_CROSSCOMPILING_EMULATOR=... on the configure line takes the
# emulator's place (for example nothing but the program, on a machine that
# runs the foreign binaries through binfmt).

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${LISTA_CROSS_PROCESSOR})

find_program(LISTA_CROSS_CXX ${LISTA_CROSS_TRIPLE}-g++)
if(NOT LISTA_CROSS_CXX)
  message(FATAL_ERROR "${LISTA_CROSS_TRIPLE}-g++ not found. "
    "Install the cross compiler with: apt-get install g++-${LISTA_CROSS_TRIPLE}")
endif()
set(CMAKE_CXX_COMPILER ${LISTA_CROSS_CXX})
# GoogleTest's project also enables C.
string(REGEX REPLACE "g\\+\\+$" "gcc" CMAKE_C_COMPILER ${LISTA_CROSS_CXX})

set(lista_sysroot /usr/${LISTA_CROSS_TRIPLE})
find_program(LISTA_QEMU qemu-${LISTA_CROSS_QEMU})
if(LISTA_QEMU AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${LISTA_QEMU};-L;${lista_sysroot}"
    CACHE STRING "Runs the programs built here")
endif()

set(CMAKE_FIND_ROOT_PATH ${lista_sysroot})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
