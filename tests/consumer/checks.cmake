# SPDX-License-Identifier: MIT
# What the tests add to each CMake consumer, read after its project() call
# (-D CMAKE_PROJECT_lista_consumer_INCLUDE=<this file>). At the end of its
# listfile: lista's targets pass on the language level and their include
# folders, no compile options, and no definition but LISTA_<NAME>_SHARED
# of a shared library; lista::lista is lista::list and lista::util; with
# CHECK_LISTA_TYPE (STATIC_LIBRARY, SHARED_LIBRARY) they are of that kind.
# The program is compiled as a strict user does, every warning an error.
function(lista_consumer_checks)
  set(parts)
  foreach(name IN ITEMS list util)
    set(target lista::${name})
    get_target_property(type ${target} TYPE)
    if(CHECK_LISTA_TYPE AND NOT type STREQUAL CHECK_LISTA_TYPE)
      message(FATAL_ERROR "${target} is a ${type}, not the ${CHECK_LISTA_TYPE} expected")
    endif()
    set(expected definitions-NOTFOUND)
    if(type STREQUAL "SHARED_LIBRARY")
      string(TOUPPER "LISTA_${name}_SHARED" expected)
    endif()
    get_target_property(definitions ${target} INTERFACE_COMPILE_DEFINITIONS)
    get_target_property(options ${target} INTERFACE_COMPILE_OPTIONS)
    get_target_property(includes ${target} INTERFACE_INCLUDE_DIRECTORIES)
    if(NOT definitions STREQUAL expected OR options OR NOT includes)
      message(FATAL_ERROR "${target} (${type}) passes on definitions '${definitions}', "
        "options '${options}', include folders '${includes}'")
    endif()
    get_target_property(aliased ${target} ALIASED_TARGET)
    if(aliased)
      list(APPEND parts ${aliased})
    else()
      list(APPEND parts ${target})
    endif()
  endforeach()
  get_target_property(definitions lista::lista INTERFACE_COMPILE_DEFINITIONS)
  get_target_property(options lista::lista INTERFACE_COMPILE_OPTIONS)
  get_target_property(links lista::lista INTERFACE_LINK_LIBRARIES)
  if(definitions OR options OR NOT links STREQUAL parts)
    message(FATAL_ERROR "lista::lista passes on definitions '${definitions}', options "
      "'${options}', and links '${links}' instead of '${parts}'")
  endif()
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(app PRIVATE
      -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Werror)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL lista_consumer_checks)
