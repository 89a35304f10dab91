# SPDX-License-Identifier: MIT
# Cross-build for 32-bit Windows with MinGW-w64 (posix threads). Tests, when
# built, run under Wine's 32-bit loader.
#
#   cmake --workflow --preset windows-x86
#
# Needs Debian's g++-mingw-w64-i686-posix, and for the tests wine32:i386
# and wine32-preloader:i386
# (after dpkg --add-architecture i386).

set(LISTA_MINGW_PROCESSOR x86)
set(LISTA_MINGW_TRIPLE i686-w64-mingw32)
set(LISTA_MINGW_PACKAGE g++-mingw-w64-i686-posix)
set(LISTA_WINE_NAMES wine)
include(${CMAKE_CURRENT_LIST_DIR}/ListaMinGW.cmake)
