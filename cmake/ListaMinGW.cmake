# SPDX-License-Identifier: MIT
# The body of the Windows cross toolchain files (mingw-w64-<arch>.cmake):
# Debian's MinGW-w64 cross compiler with posix threads for
# LISTA_MINGW_TRIPLE, and Wine (LISTA_WINE_NAMES, looked for in
# /usr/lib/wine first) running what it builds when tests are built.
#
# -D CMAKE_CROSSCOMPILING_EMULATOR=... on the configure line takes Wine's
# place.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${LISTA_MINGW_PROCESSOR})

find_program(LISTA_MINGW_CXX ${LISTA_MINGW_TRIPLE}-g++-posix)
if(NOT LISTA_MINGW_CXX)
  message(FATAL_ERROR "${LISTA_MINGW_TRIPLE}-g++-posix not found. "
    "Install the MinGW-w64 cross compiler with: apt-get install ${LISTA_MINGW_PACKAGE}")
endif()
set(CMAKE_CXX_COMPILER ${LISTA_MINGW_CXX})
# GoogleTest's project also enables C.
string(REGEX REPLACE "g\\+\\+-posix$" "gcc-posix" CMAKE_C_COMPILER ${LISTA_MINGW_CXX})

# Debian installs no /usr/bin/wine with wine64 or wine32: the loaders are
# /usr/lib/wine/wine64 and /usr/lib/wine/wine.
find_program(LISTA_WINE NAMES ${LISTA_WINE_NAMES} HINTS /usr/lib/wine)
if(LISTA_WINE AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${LISTA_WINE} CACHE STRING "Runs the programs built here")
endif()

set(CMAKE_FIND_ROOT_PATH /usr/${LISTA_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libstdc++, libgcc and winpthread linked in, into programs and DLLs alike,
# so that nothing needs a DLL beyond those Windows brings (and, in a shared
# build, lista's own).
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
