# SPDX-License-Identifier: MIT
# Wine for the tests of a Windows build, whose programs it runs
# (CMAKE_CROSSCOMPILING_EMULATOR). Included only when tests are built.
#
# The build tree gets a Wine prefix of its own, made once here, so that Wine
# never creates or updates one while a test runs (it would say so on
# standard error). Every test run by ctest in this tree uses that prefix,
# with Wine's own messages turned off.

list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 lista_wine)
get_filename_component(lista_wine_dir ${lista_wine} DIRECTORY)
set(LISTA_WINEPREFIX ${PROJECT_BINARY_DIR}/wine-prefix)
# No .NET or browser engine: nothing here needs them, and Wine would offer
# to download them.
set(lista_wine_environment
  WINEPREFIX=${LISTA_WINEPREFIX}
  WINEDEBUG=-all
  "WINEDLLOVERRIDES=mscoree,mshtml=")

if(NOT EXISTS ${LISTA_WINEPREFIX}/system.reg)
  message(STATUS "Making the Wine prefix ${LISTA_WINEPREFIX}")
  find_program(LISTA_WINESERVER NAMES wineserver64 wineserver HINTS ${lista_wine_dir})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${lista_wine_environment}
      ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot -i
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(LISTA_WINESERVER)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${lista_wine_environment}
      ${LISTA_WINESERVER} -w)
  endif()
  if(NOT EXISTS ${LISTA_WINEPREFIX}/system.reg)
    message(FATAL_ERROR "wineboot could not make ${LISTA_WINEPREFIX} (status ${status})")
  endif()
endif()

set(lista_wine_script ${PROJECT_BINARY_DIR}/wine-environment.cmake)
file(WRITE ${lista_wine_script} "# Written by cmake/ListaWine.cmake: Wine's settings for ctest.\n")
foreach(setting IN LISTS lista_wine_environment)
  string(REGEX MATCH "^[^=]+" name "${setting}")
  string(REGEX REPLACE "^[^=]+=" "" value "${setting}")
  file(APPEND ${lista_wine_script} "set(ENV{${name}} \"${value}\")\n")
endforeach()
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES ${lista_wine_script})
