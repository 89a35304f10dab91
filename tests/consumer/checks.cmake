# SPDX-License-Identifier: MIT
# What the tests add to each CMake consumer, read after its project() call
# (-D CMAKE_PROJECT_lista_consumer_INCLUDE=<this file>). At the end of its
# listfile: lista's targets pass on the language level and their include
# folders, no compile options, and no definition but LISTA_<NAME>_SHARED
# of a shared library; lista::lista is lista::list and lista::util; with
# CHECK_LISTA_TYPE (STATIC_LIBRARY, SHARED_LIBRARY) they are of that kind.
# lista brings the consumer no test and no package targets. Taken in as a
# guest (add_subdirectory, FetchContent), it adds to the cache exactly the
# entries docs/using.md names and turns on no compile database; with
# WITH_CPACK=ON, CPack keeps its default version. The program is compiled
# as a strict user does, every warning an error, and one test more installs
# the consumer: its install holds its program alone, which runs there (under
# the consumer's emulator, if any) when it links lista statically.
#
# That test, in script mode:
#   cmake -D BUILD=<consumer build> -D CONFIG=<config> -D RUN=ON|OFF
#         -D GUEST=ON|OFF -D PROGRAM=bin/app[.exe] [-D EMULATOR=<program>...]
#         -P checks.cmake
if(CMAKE_SCRIPT_MODE_FILE)
  if(GUEST AND EXISTS "${BUILD}/compile_commands.json")
    message(FATAL_ERROR "lista turned on a compile database in the consumer's build")
  endif()
  set(prefix "${BUILD}/installed")
  file(REMOVE_RECURSE "${prefix}")
  set(config)
  if(CONFIG)
    set(config --config "${CONFIG}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" ${config} --prefix "${prefix}"
    RESULT_VARIABLE status)
  file(GLOB_RECURSE installed RELATIVE "${prefix}" "${prefix}/*")
  if(NOT status EQUAL 0 OR NOT installed STREQUAL PROGRAM)
    message(FATAL_ERROR "the consumer's install should hold ${PROGRAM} alone: ${installed}")
  endif()
  if(RUN)
    execute_process(COMMAND ${EMULATOR} "${prefix}/${PROGRAM}"
      RESULT_VARIABLE status OUTPUT_VARIABLE out)
    # A Windows program ends its line with CR LF.
    string(REPLACE "\r\n" "\n" out "${out}")
    if(NOT status EQUAL 0 OR NOT out STREQUAL "[3 , 1 , 4 , 5]\n")
      message(FATAL_ERROR "the installed consumer exited with ${status} and wrote:\n${out}")
    endif()
  endif()
  return()
endif()

# What the cache holds before lista comes in, and no file of an earlier
# configure step that the checks below look for.
get_cmake_property(lista_cache_before CACHE_VARIABLES)
file(REMOVE "${CMAKE_BINARY_DIR}/CPackConfig.cmake" "${CMAKE_BINARY_DIR}/CPackSourceConfig.cmake"
  "${CMAKE_BINARY_DIR}/compile_commands.json")

# The tests of directory and all below it.
function(lista_tests_below result directory)
  get_directory_property(tests DIRECTORY "${directory}" TESTS)
  get_directory_property(included DIRECTORY "${directory}" TEST_INCLUDE_FILES)
  get_directory_property(subdirectories DIRECTORY "${directory}" SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    lista_tests_below(below "${subdirectory}")
    list(APPEND tests ${below})
  endforeach()
  set(${result} ${tests} ${included} PARENT_SCOPE)
endfunction()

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
    get_target_property(features ${target} INTERFACE_COMPILE_FEATURES)
    list(FIND features cxx_std_20 at)
    if(NOT definitions STREQUAL expected OR options OR NOT includes OR at EQUAL -1)
      message(FATAL_ERROR "${target} (${type}) passes on definitions '${definitions}', "
        "options '${options}', include folders '${includes}', features '${features}'")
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

  lista_tests_below(tests "${CMAKE_SOURCE_DIR}")
  if(NOT tests STREQUAL "consumer_app_runs")
    message(FATAL_ERROR "the consumer should have its own test alone: ${tests}")
  endif()
  if(NOT WITH_CPACK AND (EXISTS "${CMAKE_BINARY_DIR}/CPackConfig.cmake" OR
      EXISTS "${CMAKE_BINARY_DIR}/CPackSourceConfig.cmake"))
    message(FATAL_ERROR "lista gave the consumer package targets")
  endif()

  get_target_property(imported lista::list IMPORTED)
  if(NOT imported AND NOT WITH_CPACK)
    # What lista adds to the consumer's cache, exactly as docs/using.md
    # names it: its options, the results of its toolchain probes and what
    # project() records of every project; and what FetchContent adds for
    # anything it fetches (here given FETCHCONTENT_SOURCE_DIR_LISTA, it
    # adds no entry of lista's).
    set(named LISTA_ASSERTIONS LISTA_BENCH LISTA_BUILD_STATIC_AND_SHARED LISTA_BUILD_TESTS
      LISTA_DOCS LISTA_FUZZ LISTA_GTEST_FROM_SOURCE LISTA_INSTALL LISTA_RELOCATABLE
      LISTA_REPRODUCIBLE_PATHS
      LISTA_HAS_PIE LISTA_HAS_fstack_protector_strong LISTA_STACK_PROTECTOR_LINKS_ALONE
      LISTA_HAS_fstack_clash_protection
      LISTA_HAS_LINKER__z_relro LISTA_HAS_LINKER__z_now LISTA_HAS_FILE_PREFIX_MAP
      lista_BINARY_DIR lista_IS_TOP_LEVEL lista_SOURCE_DIR)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86)$")
      list(APPEND named LISTA_HAS_fcf_protection)
    endif()
    if(DEFINED CACHE{FETCHCONTENT_BASE_DIR})
      list(APPEND named FETCHCONTENT_BASE_DIR FETCHCONTENT_FULLY_DISCONNECTED
        FETCHCONTENT_QUIET FETCHCONTENT_UPDATES_DISCONNECTED)
    endif()
    get_cmake_property(added CACHE_VARIABLES)
    list(REMOVE_ITEM added ${lista_cache_before})
    list(SORT added)
    list(SORT named)
    if(NOT added STREQUAL named)
      set(unnamed ${added})
      list(REMOVE_ITEM unnamed ${named})
      set(missing ${named})
      list(REMOVE_ITEM missing ${added})
      message(FATAL_ERROR "lista's entries in the consumer's cache are not those "
        "docs/using.md names:\n  not named: ${unnamed}\n  named but not there: ${missing}")
    endif()
  endif()
  if(WITH_CPACK)
    file(STRINGS "${CMAKE_BINARY_DIR}/CPackConfig.cmake" version
      REGEX "^set\\(CPACK_PACKAGE_VERSION ")
    if(NOT version STREQUAL "set(CPACK_PACKAGE_VERSION \"0.1.1\")")
      message(FATAL_ERROR "a consumer without a version should get CPack's default, "
        "0.1.1, and not lista's: ${version}")
    endif()
  endif()

  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(app PRIVATE
      -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Werror)
  endif()
  # Linked against shared libraries it does not install, the program runs
  # only in its build tree.
  set(run ON)
  get_target_property(type lista::list TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    set(run OFF)
  endif()
  set(guest ON)
  if(imported)
    set(guest OFF)
  endif()
  add_test(NAME consumer_installs_its_program_alone
    COMMAND ${CMAKE_COMMAND} -D "BUILD=${CMAKE_BINARY_DIR}" -D CONFIG=$<CONFIG> -D RUN=${run}
      -D GUEST=${guest} -D PROGRAM=bin/app${CMAKE_EXECUTABLE_SUFFIX}
      "-D EMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}" -P "${CMAKE_CURRENT_FUNCTION_LIST_FILE}")
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL lista_consumer_checks)
