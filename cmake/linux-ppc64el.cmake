# SPDX-License-Identifier: MIT
# Cross-build for Linux on 64-bit little-endian POWER (Debian's ppc64el):
# plain char is unsigned.
# Tests, when built, run under qemu-user.
#
#   cmake --workflow --preset linux-ppc64el
#
# Needs Debian's g++-powerpc64le-linux-gnu, and qemu-user for the tests.

set(LISTA_CROSS_PROCESSOR ppc64le)
set(LISTA_CROSS_TRIPLE powerpc64le-linux-gnu)
set(LISTA_CROSS_QEMU ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/ListaLinuxCross.cmake)
