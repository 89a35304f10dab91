# SPDX-License-Identifier: MIT
# Cross-build for Linux on IBM Z (s390x), big-endian. Tests, when built,
# run under qemu-user.
#
#   cmake --workflow --preset linux-s390x
#
# Needs Debian's g++-s390x-linux-gnu, and qemu-user for the tests.

set(LISTA_CROSS_PROCESSOR s390x)
set(LISTA_CROSS_TRIPLE s390x-linux-gnu)
set(LISTA_CROSS_QEMU s390x)
include(${CMAKE_CURRENT_LIST_DIR}/ListaLinuxCross.cmake)
