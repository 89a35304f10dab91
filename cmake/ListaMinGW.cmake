# SPDX-License-Identifier: MIT
# The body of the Windows cross toolchain files (mingw-w64-<arch>.cmake):
# Debian's MinGW-w64 cross compiler with posix threads for
# LISTA_MINGW_TRIPLE, and Wine (LISTA_WINE_NAMES, looked for in
# /usr/lib/wine first) running what it builds when tests are built.
#
# -D CMAKE_CROSSCOMPILING_EMULATOR=... on the configure line takes Wine's
# place.

include(${CMAKE_CURRENT_LIST_DIR}/ListaCross.cmake)

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${LISTA_MINGW_PROCESSOR})

lista_cross_compilers(${LISTA_MINGW_TRIPLE}-g++-posix ${LISTA_MINGW_PACKAGE})
# Debian installs no /usr/bin/wine with wine64 or wine32: the loaders are
# /usr/lib/wine/wine64 and /usr/lib/wine/wine.
find_program(LISTA_WINE NAMES ${LISTA_WINE_NAMES} HINTS /usr/lib/wine)
if(LISTA_WINE)
  lista_cross_emulator(${LISTA_WINE})
endif()
lista_cross_root(/usr/${LISTA_MINGW_TRIPLE})

# libstdc++, libgcc and winpthread linked in, into programs and DLLs alike,
# so that nothing needs a DLL beyond those Windows brings (and, in a shared
# build, lista's own).
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
