# SPDX-License-Identifier: MIT
# Cross-build for Linux on another CPU with Debian's cross compiler
# <triple>-g++ (package g++-<triple>) and its sysroot /usr/<triple>. Tests,
# when built, run under qemu-user:
#
#   <LISTA_CROSS_EMULATOR> -L /usr/<triple> <program>
#
# Each linux-<cpu> preset gives the three values (cmake --workflow --preset
# linux-s390x); another CPU takes them on the configure line:
#
#   -D LISTA_CROSS_TRIPLE=s390x-linux-gnu    the compiler's prefix
#   -D LISTA_CROSS_PROCESSOR=s390x           CMAKE_SYSTEM_PROCESSOR
#   -D LISTA_CROSS_EMULATOR=qemu-s390x       the qemu-user program
#
# -D CMAKE_CROSSCOMPILING_EMULATOR=... on the configure line takes the
# emulator's place (for example env, on a machine that runs the foreign
# binaries through binfmt).

set(lista_cross_settings LISTA_CROSS_TRIPLE LISTA_CROSS_PROCESSOR LISTA_CROSS_EMULATOR)
foreach(setting IN LISTS lista_cross_settings)
  if(NOT ${setting})
    message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE} needs -D ${setting}=...; "
      "the linux-<cpu> presets give it")
  endif()
endforeach()
# The projects try_compile makes read this file again, with these values.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ${lista_cross_settings})
list(REMOVE_DUPLICATES CMAKE_TRY_COMPILE_PLATFORM_VARIABLES)

include(${CMAKE_CURRENT_LIST_DIR}/ListaCross.cmake)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${LISTA_CROSS_PROCESSOR})

lista_cross_compilers(${LISTA_CROSS_TRIPLE}-g++ g++-${LISTA_CROSS_TRIPLE})
find_program(LISTA_QEMU ${LISTA_CROSS_EMULATOR})
if(LISTA_QEMU)
  lista_cross_emulator(${LISTA_QEMU} -L /usr/${LISTA_CROSS_TRIPLE})
endif()
lista_cross_root(/usr/${LISTA_CROSS_TRIPLE})
