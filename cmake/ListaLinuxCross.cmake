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

include(${CMAKE_CURRENT_LIST_DIR}/ListaCross.cmake)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${LISTA_CROSS_PROCESSOR})

lista_cross_compilers(${LISTA_CROSS_TRIPLE}-g++ g++-${LISTA_CROSS_TRIPLE})
find_program(LISTA_QEMU qemu-${LISTA_CROSS_QEMU})
if(LISTA_QEMU)
  lista_cross_emulator(${LISTA_QEMU} -L /usr/${LISTA_CROSS_TRIPLE})
endif()
lista_cross_root(/usr/${LISTA_CROSS_TRIPLE})
