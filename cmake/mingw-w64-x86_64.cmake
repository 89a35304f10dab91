# SPDX-License-Identifier: MIT
# Cross-build for 64-bit Windows with MinGW-w64 (posix threads). Tests, when
# built, run under Wine.
#
#   cmake --preset windows
#
# Needs Debian's g++-mingw-w64-x86-64-posix, and wine64 for the tests.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

find_program(LISTA_MINGW_CXX x86_64-w64-mingw32-g++-posix)
if(NOT LISTA_MINGW_CXX)
  message(FATAL_ERROR "x86_64-w64-mingw32-g++-posix not found. "
    "Install the MinGW-w64 cross compiler with: apt-get install g++-mingw-w64-x86-64-posix")
endif()
set(CMAKE_CXX_COMPILER ${LISTA_MINGW_CXX})
# GoogleTest's project also enables C.
string(REGEX REPLACE "g\\+\\+-posix$" "gcc-posix" CMAKE_C_COMPILER ${LISTA_MINGW_CXX})

# Debian's wine64 installs no /usr/bin/wine: its loader is under /usr/lib/wine.
# -D CMAKE_CROSSCOMPILING_EMULATOR=... on the configure line takes its place.
find_program(LISTA_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(LISTA_WINE AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${LISTA_WINE} CACHE STRING "Runs the programs built here")
endif()

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libstdc++, libgcc and winpthread linked in, so that a program needs no DLL
# beyond those Windows brings.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
