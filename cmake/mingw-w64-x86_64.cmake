# SPDX-License-Identifier: MIT
# Cross-build for 64-bit Windows with MinGW-w64 (posix threads). Tests, when
# built, run under Wine.
#
#   cmake --workflow --preset windows
#
# Needs Debian's g++-mingw-w64-x86-64-posix, and wine64 and
# wine64-preloader for the tests.

set(LISTA_MINGW_PROCESSOR x86_64)
set(LISTA_MINGW_TRIPLE x86_64-w64-mingw32)
set(LISTA_MINGW_PACKAGE g++-mingw-w64-x86-64-posix)
set(LISTA_WINE_NAMES wine64 wine)
include(${CMAKE_CURRENT_LIST_DIR}/ListaMinGW.cmake)
