# SPDX-License-Identifier: MIT
# Cross-build for Linux on 64-bit RISC-V (Debian's riscv64): plain char is
# unsigned.
# Tests, when built, run under qemu-user.
#
#   cmake --workflow --preset linux-riscv64
#
# Needs Debian's g++-riscv64-linux-gnu, and qemu-user for the tests.

set(LISTA_CROSS_PROCESSOR riscv64)
set(LISTA_CROSS_TRIPLE riscv64-linux-gnu)
set(LISTA_CROSS_QEMU riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/ListaLinuxCross.cmake)
