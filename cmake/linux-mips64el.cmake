# SPDX-License-Identifier: MIT
# Cross-build for Linux on 64-bit little-endian MIPS, n64 ABI (Debian's
# mips64el).
# Tests, when built, run under qemu-user.
#
#   cmake --workflow --preset linux-mips64el
#
# Needs Debian's g++-mips64el-linux-gnuabi64, and qemu-user for the tests.

set(LISTA_CROSS_PROCESSOR mips64el)
set(LISTA_CROSS_TRIPLE mips64el-linux-gnuabi64)
set(LISTA_CROSS_QEMU mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/ListaLinuxCross.cmake)
