# SPDX-License-Identifier: MIT
# What an install of lista holds, which no CMake command checks:
#   HEADERS=ON     the public headers under include/, README.md and LICENSE
#                  under share/doc/lista
#   BOTH_KINDS=ON  under LIBDIR, both kinds of each library, and with
#                  OBJDUMP the SONAME liblista_<name>.so.1
#   RUNPATH        the RUNPATH of bin/lista, empty for none
#
#   cmake -D PREFIX=<install> [-D HEADERS=ON] [-D BOTH_KINDS=ON -D LIBDIR=<libdir>
#         [-D OBJDUMP=<objdump>]] [-D RUNPATH=<runpath>] -P check_installed_package.cmake
cmake_minimum_required(VERSION 3.25)

if(HEADERS)
  file(GLOB_RECURSE headers RELATIVE "${PREFIX}/include" "${PREFIX}/include/*")
  list(SORT headers)
  set(expected lista/list/checks.hpp lista/list/export.hpp lista/list/iterator.hpp
    lista/list/list.hpp lista/list/owner.hpp lista/list/range_v3.hpp lista/list/values.hpp
    lista/util/export.hpp lista/util/util.hpp)
  if(NOT headers STREQUAL expected)
    message(FATAL_ERROR "installed under include/: ${headers}\nexpected: ${expected}")
  endif()
  foreach(doc IN ITEMS README.md LICENSE)
    if(NOT EXISTS "${PREFIX}/share/doc/lista/${doc}")
      message(FATAL_ERROR "${doc} is not installed in share/doc/lista")
    endif()
  endforeach()
endif()

if(BOTH_KINDS)
  foreach(name IN ITEMS list util)
    set(library "${PREFIX}/${LIBDIR}/liblista_${name}")
    foreach(file IN ITEMS .a .so .so.1)
      if(NOT EXISTS "${library}${file}")
        message(FATAL_ERROR "liblista_${name}${file} is not installed in ${PREFIX}/${LIBDIR}")
      endif()
    endforeach()
    if(OBJDUMP)
      execute_process(COMMAND "${OBJDUMP}" -p "${library}.so" OUTPUT_VARIABLE headers)
      if(NOT headers MATCHES "SONAME +liblista_${name}\\.so\\.1\n")
        message(FATAL_ERROR "liblista_${name}.so has not the SONAME liblista_${name}.so.1:\n${headers}")
      endif()
    endif()
  endforeach()
endif()

if(DEFINED RUNPATH)
  set(program "${PREFIX}/bin/lista")
  file(READ_ELF "${program}" RUNPATH found_runpath RPATH found_rpath ELF_ERROR elf_error)
  if(NOT elf_error AND NOT "${found_runpath}${found_rpath}" STREQUAL RUNPATH)
    message(FATAL_ERROR
      "${program} has RUNPATH '${found_runpath}' RPATH '${found_rpath}', expected '${RUNPATH}'")
  endif()
endif()
