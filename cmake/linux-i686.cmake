# SPDX-License-Identifier: MIT
# Cross-build for Linux on 32-bit x86, with 32-bit pointers and size_t.
# Tests, when built, run under qemu-user.
#
#   cmake --workflow --preset linux-i686
#
# Needs Debian's g++-i686-linux-gnu, and qemu-user for the tests.

set(LISTA_CROSS_PROCESSOR i686)
set(LISTA_CROSS_TRIPLE i686-linux-gnu)
set(LISTA_CROSS_QEMU i386)
include(${CMAKE_CURRENT_LIST_DIR}/ListaLinuxCross.cmake)
