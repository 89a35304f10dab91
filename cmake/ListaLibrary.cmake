# SPDX-License-Identifier: MIT
# A library of the installed package.
#
#   lista_library(<name> SOURCES <source>... HEADERS <header>...)
#
# defines the target lista_<name>, also known as lista::<name> (the name it
# has once installed). Its users include its headers as
# <lista/<name>/...>: from src/ here, from include/ once installed. It
# brings C++20 to its users, and nothing else of this build.
#
# Only what is marked LISTA_<NAME>_EXPORT is exported from a shared build,
# in every configuration; <lista/<name>/export.hpp>, generated for the kind
# of library being built and installed with it, defines the mark. A
# shared library has a SONAME of the major version.
include(GenerateExportHeader)

function(lista_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;HEADERS")
  set(target lista_${name})
  add_library(${target} ${arg_SOURCES})
  add_library(lista::${name} ALIAS ${target})
  string(TOUPPER ${name} upper)
  set(generated ${PROJECT_BINARY_DIR}/include)
  generate_export_header(${target}
    BASE_NAME LISTA_${upper}
    EXPORT_FILE_NAME ${generated}/lista/${name}/export.hpp)
  target_sources(${target} PUBLIC FILE_SET HEADERS
    BASE_DIRS ${PROJECT_SOURCE_DIR}/src ${generated}
    FILES ${arg_HEADERS} ${generated}/lista/${name}/export.hpp)
  # Also as a plain include folder, for what does not read file sets:
  # Meson, CMake before 3.23.
  target_include_directories(${target} PUBLIC
    "$<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src;${generated}>")
  target_compile_features(${target} PUBLIC cxx_std_20)
  set_target_properties(${target} PROPERTIES
    EXPORT_NAME ${name}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})
  lista_own_target(${target})
  lista_link_time_optimised(${target} INSTALLED)
endfunction()
