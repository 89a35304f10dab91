# SPDX-License-Identifier: MIT
# Cross-build for Linux on 32-bit ARMv7 with hard-float (Debian's armhf):
# plain char is unsigned, size_t 32 bits.
# Tests, when built, run under qemu-user.
#
#   cmake --workflow --preset linux-armhf
#
# Needs Debian's g++-arm-linux-gnueabihf, and qemu-user for the tests.

set(LISTA_CROSS_PROCESSOR armv7l)
set(LISTA_CROSS_TRIPLE arm-linux-gnueabihf)
set(LISTA_CROSS_QEMU arm)
include(${CMAKE_CURRENT_LIST_DIR}/ListaLinuxCross.cmake)
