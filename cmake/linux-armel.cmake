# SPDX-License-Identifier: MIT
# Cross-build for Linux on 32-bit ARMv5 with soft-float (Debian's armel):
# plain char is unsigned, size_t 32 bits, floating point done in software.
# Tests, when built, run under qemu-user.
#
#   cmake --workflow --preset linux-armel
#
# Needs Debian's g++-arm-linux-gnueabi, and qemu-user for the tests.

set(LISTA_CROSS_PROCESSOR armv5te)
set(LISTA_CROSS_TRIPLE arm-linux-gnueabi)
set(LISTA_CROSS_QEMU arm)
include(${CMAKE_CURRENT_LIST_DIR}/ListaLinuxCross.cmake)
