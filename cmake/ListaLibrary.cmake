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
# Only what is marked LISTA_<NAME>_EXPORT (<lista/<name>/export.hpp>) is
# exported from a shared build, in every configuration. A shared library
# defines LISTA_<NAME>_SHARED for itself and its users, which is how that
# one header fits either kind, and has a SONAME of the major version.

#
# With LISTA_BUILD_STATIC_AND_SHARED, lista_<name> is the shared library and
# lista_<name>_static the static one, with the same file name but for its
# suffix (MSVC, whose import and static libraries are both .lib, gets
# lista_<name>_static.lib).
function(lista_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;HEADERS")
  set(target lista_${name})
  if(LISTA_BUILD_STATIC_AND_SHARED)
    add_library(${target} SHARED ${arg_SOURCES})
    add_library(${target}_static STATIC ${arg_SOURCES})
    lista_library_settings(${target}_static ${name} HEADERS ${arg_HEADERS} export.hpp)
    if(MSVC)
      set_target_properties(${target}_static PROPERTIES OUTPUT_NAME lista_${name}_static)
    endif()
  else()
    add_library(${target} ${arg_SOURCES})
  endif()
  add_library(lista::${name} ALIAS ${target})
  lista_library_settings(${target} ${name} HEADERS ${arg_HEADERS} export.hpp)
endfunction()

# What every library target of lista gets, whichever its kind.
function(lista_library_settings target name)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "HEADERS")
  string(TOUPPER ${name} upper)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    target_compile_definitions(${target} PUBLIC LISTA_${upper}_SHARED
      PRIVATE LISTA_${upper}_BUILDING)
  endif()
  target_sources(${target} PUBLIC FILE_SET HEADERS
    BASE_DIRS ${PROJECT_SOURCE_DIR}/src
    FILES ${arg_HEADERS})
  target_compile_features(${target} PUBLIC cxx_std_20)
  set_target_properties(${target} PROPERTIES
    EXPORT_NAME ${name}
    OUTPUT_NAME lista_${name}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})
  lista_own_target(${target})
  lista_link_time_optimised(${target} INSTALLED)
endfunction()
