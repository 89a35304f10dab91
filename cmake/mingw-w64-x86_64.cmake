# Cross-build for 64-bit Windows with MinGW-w64 (posix threads), running
# what it builds under Wine.
#
#   cmake --preset windows
#
# Needs Debian's g++-mingw-w64-x86-64-posix and wine64.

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

find_program(LISTA_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(NOT LISTA_WINE)
  message(FATAL_ERROR "Wine not found. Install it with: apt-get install wine64")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${LISTA_WINE})

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libstdc++, libgcc and winpthread linked in, so that a program needs no DLL
# beyond those Windows brings.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
