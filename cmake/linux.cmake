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
# where <cpu> is qemu's name for the triple's CPU, from lista_qemu_cpus
# below. The same table gives debian/rules the emulator of a cross build:
#
#   cmake -D LISTA_CROSS_TRIPLE=<triple> -P cmake/linux.cmake
#
# prints qemu-<cpu>, and fails for a triple the table does not know.
# -D CMAKE_CROSSCOMPILING_EMULATOR=... on the configure line takes qemu's
# place (for example env, on a machine that runs the foreign binaries
# through binfmt), and is the way to run the tests of such a triple.

if(NOT LISTA_CROSS_TRIPLE)
  message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE} needs the triple of Debian's cross compiler, "
    "for example: LISTA_CROSS_TRIPLE=s390x-linux-gnu cmake --workflow --preset linux")
endif()

# qemu-user's name for the CPU of a triple: the first row whose pattern
# matches the triple's start. qemu names a 32-bit x86 i386, any 32-bit ARM
# arm, POWER ppc, and a MIPS by its ABI (n32 apart), whatever its ISA
# revision: it reads an R6 program's revision from the program itself. A
# row without a name is a triple qemu-user runs none of (x32).
set(lista_qemu_cpus
  "x86_64-.*-gnux32="
  "i[3-6]86-=i386"
  "armeb-=armeb"
  "arm[^-]*-=arm"
  "mips(64|isa64r6)el-.*-gnuabin32=mipsn32el"
  "mips(64|isa64r6)-.*-gnuabin32=mipsn32"
  "mips(64|isa64r6)el-=mips64el"
  "mips(64|isa64r6)-=mips64"
  "mips(isa32r6)?el-=mipsel"
  "mips(isa32r6)?-=mips"
  "powerpc64le-=ppc64le"
  "powerpc64-=ppc64"
  "powerpc-=ppc"
  "(aarch64|aarch64_be|alpha|hppa|loongarch64|m68k|riscv32|riscv64|s390x|sh4|sparc64|x86_64)-=\\1")
set(lista_qemu_cpu "")
foreach(row IN LISTS lista_qemu_cpus)
  string(REGEX MATCH "^[^=]*" lista_pattern "${row}")
  string(REGEX REPLACE "^[^=]*=" "" lista_name "${row}")
  if(LISTA_CROSS_TRIPLE MATCHES "^${lista_pattern}")
    string(REGEX REPLACE "^${lista_pattern}.*$" "${lista_name}" lista_qemu_cpu
      "${LISTA_CROSS_TRIPLE}")
    break()
  endif()
endforeach()
string(CONCAT lista_qemu_unknown "lista knows no qemu-user program for "
  "${LISTA_CROSS_TRIPLE} (lista_qemu_cpus, in ${CMAKE_CURRENT_LIST_FILE}): name the "
  "emulator that runs its programs with -D CMAKE_CROSSCOMPILING_EMULATOR=<program>")

if(CMAKE_SCRIPT_MODE_FILE)
  if(NOT lista_qemu_cpu)
    message(FATAL_ERROR "${lista_qemu_unknown}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo qemu-${lista_qemu_cpu})
  return()
endif()

# The projects try_compile makes read this file again, with this value.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LISTA_CROSS_TRIPLE)
list(REMOVE_DUPLICATES CMAKE_TRY_COMPILE_PLATFORM_VARIABLES)

include(${CMAKE_CURRENT_LIST_DIR}/ListaCross.cmake)

string(REGEX MATCH "^[^-]+" lista_cross_cpu ${LISTA_CROSS_TRIPLE})
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${lista_cross_cpu})

lista_cross_compilers(${LISTA_CROSS_TRIPLE}-g++ g++-${LISTA_CROSS_TRIPLE})
# Why the tests have no emulator, when they have none (tests/CMakeLists.txt
# says it).
if(NOT lista_qemu_cpu)
  set(lista_cross_no_emulator "${lista_qemu_unknown}")
else()
  find_program(LISTA_QEMU qemu-${lista_qemu_cpu})
  if(LISTA_QEMU)
    lista_cross_emulator(${LISTA_QEMU} -L /usr/${LISTA_CROSS_TRIPLE}
      -E LD_LIBRARY_PATH=/usr/${LISTA_CROSS_TRIPLE}/lib)
  else()
    string(CONCAT lista_cross_no_emulator "qemu-${lista_qemu_cpu} was not found: install it "
      "with apt-get install qemu-user, or name another emulator with "
      "-D CMAKE_CROSSCOMPILING_EMULATOR=<program>")
  endif()
endif()
lista_cross_root(/usr/${LISTA_CROSS_TRIPLE})
