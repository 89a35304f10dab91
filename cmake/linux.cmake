# SPDX-License-Identifier: MIT
# Cross-build for Linux on another CPU with Debian's cross compiler
# <triple>-g++ (package g++-<triple>) and its sysroot /usr/<triple>, the
# triple given as LISTA_CROSS_TRIPLE (the linux preset takes it from the
# environment). Tests, when built, run under qemu-user:
#
#   qemu-<cpu> -L /usr/<triple> -E LD_LIBRARY_PATH=/usr/<triple>/lib <program>
#
# LD_LIBRARY_PATH keeps the program on the cross sysroot's C library. Without
# it, the sysroot's loader also searches its built-in /lib/<multiarch>,
# which qemu finds on the host once a foreign libc6:<arch> is installed
# there (wine32:i386 brings libc6:i386): a loader and a C library of two
# builds, which disagree on the loader's data, and a program hangs in its
# first pthread_create.
#
# where <cpu> is the triple's first field as qemu names it (i386 for i686,
# arm for any 32-bit ARM, ppc64le, ppc64 and ppc for POWER).
# -D CMAKE_CROSSCOMPILING_EMULATOR=... on the configure line takes qemu's
# place (for example env, on a machine that runs the foreign binaries
# through binfmt).

if(NOT LISTA_CROSS_TRIPLE)
  message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE} needs the triple of Debian's cross compiler, "
    "for example: LISTA_CROSS_TRIPLE=s390x-linux-gnu cmake --workflow --preset linux")
endif()
# The projects try_compile makes read this file again, with this value.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LISTA_CROSS_TRIPLE)
list(REMOVE_DUPLICATES CMAKE_TRY_COMPILE_PLATFORM_VARIABLES)

include(${CMAKE_CURRENT_LIST_DIR}/ListaCross.cmake)

string(REGEX MATCH "^[^-]+" lista_cross_cpu ${LISTA_CROSS_TRIPLE})
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${lista_cross_cpu})

string(REGEX REPLACE "^i[3-6]86$" "i386" lista_qemu_cpu ${lista_cross_cpu})
string(REGEX REPLACE "^arm.*$" "arm" lista_qemu_cpu ${lista_qemu_cpu})
string(REGEX REPLACE "^powerpc" "ppc" lista_qemu_cpu ${lista_qemu_cpu})

lista_cross_compilers(${LISTA_CROSS_TRIPLE}-g++ g++-${LISTA_CROSS_TRIPLE})
find_program(LISTA_QEMU qemu-${lista_qemu_cpu})
if(LISTA_QEMU)
  lista_cross_emulator(${LISTA_QEMU} -L /usr/${LISTA_CROSS_TRIPLE}
    -E LD_LIBRARY_PATH=/usr/${LISTA_CROSS_TRIPLE}/lib)
endif()
lista_cross_root(/usr/${LISTA_CROSS_TRIPLE})
