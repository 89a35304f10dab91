# SPDX-License-Identifier: MIT
# What the cross toolchains (linux.cmake, ListaMinGW.cmake) share.
#
#   lista_cross_compilers(<g++ name> <Debian package>)
#       CMAKE_CXX_COMPILER, and CMAKE_C_COMPILER beside it (gcc for g++),
#       which GoogleTest's project also enables; stops with the install
#       line when the compiler is missing.
#   lista_cross_emulator(<command>...)
#       CMAKE_CROSSCOMPILING_EMULATOR, unless the configure line gave one.
#   lista_cross_root(<dir>)
#       libraries, headers and packages come from the find root paths only,
#       with dir added after any the configure line gave (a sysroot of the
#       user's own).

macro(lista_cross_compilers name package)
  find_program(LISTA_CROSS_CXX ${name})
  if(NOT LISTA_CROSS_CXX)
    message(FATAL_ERROR "${name} not found. "
      "Install the cross compiler with: apt-get install ${package}")
  endif()
  set(CMAKE_CXX_COMPILER ${LISTA_CROSS_CXX})
  string(REGEX REPLACE "g\\+\\+(-posix|)$" "gcc\\1" CMAKE_C_COMPILER ${LISTA_CROSS_CXX})
endmacro()

macro(lista_cross_emulator)
  if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${ARGN}" CACHE STRING "Runs the programs built here")
  endif()
endmacro()

macro(lista_cross_root dir)
  list(FIND CMAKE_FIND_ROOT_PATH "${dir}" lista_cross_root_index)
  if(lista_cross_root_index EQUAL -1)
    list(APPEND CMAKE_FIND_ROOT_PATH "${dir}")
  endif()
  set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
  set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
  set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
  set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
endmacro()
