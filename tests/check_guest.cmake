# SPDX-License-Identifier: MIT
# lista's sources in a consumer's build (PROJECT: consumer/add-subdirectory
# or consumer/fetch-content) bring it no tests, no package targets, no
# install rules, no compile database, no version of lista's for CPack, and
# no cache entries but those docs/using.md names.
#
#   cmake -D PROJECT=<add-subdirectory|fetch-content> <what
#         consumer/build.cmake takes> -P check_guest.cmake
include("${CMAKE_CURRENT_LIST_DIR}/consumer/build.cmake")

# What lista adds to the consumer's cache, exactly as docs/using.md names it:
# its options, the results of its toolchain probes and what project()
# records of every project. FetchContent adds its own entries for any
# dependency it fetches.
set(guest_entries LISTA_ASSERTIONS LISTA_BENCH LISTA_BUILD_STATIC_AND_SHARED LISTA_BUILD_TESTS
  LISTA_DOCS LISTA_FUZZ
  LISTA_GTEST_FROM_SOURCE LISTA_INSTALL LISTA_RELOCATABLE
  LISTA_HAS_PIE LISTA_HAS_fstack_protector_strong LISTA_HAS_fstack_clash_protection
  LISTA_HAS_LINKER__z_relro LISTA_HAS_LINKER__z_now LISTA_HAS_FILE_PREFIX_MAP
  lista_BINARY_DIR lista_IS_TOP_LEVEL lista_SOURCE_DIR)
if(PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86)$")
  list(APPEND guest_entries LISTA_HAS_fcf_protection)
endif()
if(PROJECT STREQUAL "fetch-content")
  list(APPEND guest_entries FETCHCONTENT_BASE_DIR FETCHCONTENT_FULLY_DISCONNECTED
    FETCHCONTENT_QUIET FETCHCONTENT_SOURCE_DIR_LISTA FETCHCONTENT_UPDATES_DISCONNECTED
    FETCHCONTENT_UPDATES_DISCONNECTED_LISTA)
endif()
list(SORT guest_entries)

# The names in the cache of build.
function(cache_names result build)
  file(STRINGS "${build}/CMakeCache.txt" entries REGEX "^[A-Za-z_][^:#]*:")
  list(TRANSFORM entries REPLACE ":.*" "")
  list(SORT entries)
  set(${result} ${entries} PARENT_SCOPE)
endfunction()

set(options "-DLISTA_SOURCE=${SOURCE}" "-DBUILD_SHARED_LIBS=${SHARED}"
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
build_cmake_consumer("${PROJECT}" ${options})
set(build "${WORK_DIR}/build")
if(EXISTS "${build}/compile_commands.json")
  message(FATAL_ERROR "lista turned on a compile database in the consumer's build")
endif()

# The consumer's cache without lista: a project of the same name, configured
# alike.
set(alone "${WORK_DIR}/alone")
file(WRITE "${alone}/CMakeLists.txt"
  "cmake_minimum_required(VERSION 3.25)\nproject(lista_consumer LANGUAGES CXX)\n")
run(${CMAKE_COMMAND} -S "${alone}" -B "${alone}/build" ${consumer_options} ${options})
cache_names(before "${alone}/build")
cache_names(added "${build}")
list(REMOVE_ITEM added ${before} CMAKE_PROJECT_lista_consumer_INCLUDE)
if(NOT added STREQUAL guest_entries)
  set(unexpected ${added})
  list(REMOVE_ITEM unexpected ${guest_entries})
  set(missing ${guest_entries})
  list(REMOVE_ITEM missing ${added})
  message(FATAL_ERROR "lista's entries in the consumer's cache are not those docs/using.md names:\n"
    "  not named: ${unexpected}\n  named but not there: ${missing}")
endif()

run(${CMAKE_COMMAND} "${build}" -DWITH_CPACK=ON)
file(STRINGS "${build}/CPackConfig.cmake" version REGEX "^set\\(CPACK_PACKAGE_VERSION ")
if(NOT version STREQUAL "set(CPACK_PACKAGE_VERSION \"0.1.1\")")
  message(FATAL_ERROR "a consumer without a version should get CPack's default, "
    "0.1.1, and not lista's: ${version}")
endif()
