# SPDX-License-Identifier: MIT
# Cross-build for Linux on 64-bit ARM, where plain char is unsigned.
# Tests, when built, run under qemu-user.
#
#   cmake --workflow --preset linux-aarch64
#
# Needs Debian's g++-aarch64-linux-gnu, and qemu-user for the tests.

set(LISTA_CROSS_PROCESSOR aarch64)
set(LISTA_CROSS_TRIPLE aarch64-linux-gnu)
set(LISTA_CROSS_QEMU aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/ListaLinuxCross.cmake)
