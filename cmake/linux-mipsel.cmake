# SPDX-License-Identifier: MIT
# Cross-build for Linux on 32-bit little-endian MIPS (Debian's mipsel):
# size_t 32 bits.
# Tests, when built, run under qemu-user.
#
#   cmake --workflow --preset linux-mipsel
#
# Needs Debian's g++-mipsel-linux-gnu, and qemu-user for the tests.

set(LISTA_CROSS_PROCESSOR mipsel)
set(LISTA_CROSS_TRIPLE mipsel-linux-gnu)
set(LISTA_CROSS_QEMU mipsel)
include(${CMAKE_CURRENT_LIST_DIR}/ListaLinuxCross.cmake)
