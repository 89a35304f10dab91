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

# Wine's loaders (wine64, wine) start a program through the preloader
# beside them (wine64-preloader, wine-preloader), which keeps the addresses
# Windows fixes free. Debian ships it apart, and without it the x64
# loader's heap now and then already holds Windows' shared user data
# address: Wine ends with status 1, nothing written, before the program
# starts. The kernel starts that heap at any page of the 1 GiB above the
# loader, and when Wine maps the shared user data at 0x7ffe0000, before it
# reaches the Wine server, the heap's first 132 KiB hold that address for 33
# of those 262,144 pages: about once in 8,000 runs (its "failed to map the
# shared user data: c0000018" is an error line, which WINEDEBUG=-all keeps
# quiet). A script that starts a loader, such as Debian's /usr/bin/wine, is
# not looked into.
file(REAL_PATH ${lista_wine} lista_wine_real)
get_filename_component(lista_wine_loader ${lista_wine_real} NAME)
get_filename_component(lista_wine_real_dir ${lista_wine_real} DIRECTORY)
set(lista_wine_preloader_package_wine64 wine64-preloader)
set(lista_wine_preloader_package_wine wine32-preloader:i386)
if(DEFINED lista_wine_preloader_package_${lista_wine_loader} AND EXISTS ${lista_wine_real}
    AND NOT EXISTS ${lista_wine_real_dir}/${lista_wine_loader}-preloader)
  message(FATAL_ERROR "Wine's preloader ${lista_wine_real_dir}/${lista_wine_loader}-preloader "
    "is missing: without it Wine now and then ends a test with status 1 before "
    "the test starts. Install it with: "
    "apt-get install ${lista_wine_preloader_package_${lista_wine_loader}}")
endif()

set(LISTA_WINEPREFIX ${PROJECT_BINARY_DIR}/wine-prefix)
# No .NET or browser engine: nothing here needs them, and Wine would offer
# to download them.
set(lista_wine_environment
  WINEPREFIX=${LISTA_WINEPREFIX}
  WINEDEBUG=-all
  "WINEDLLOVERRIDES=mscoree,mshtml=")
# A 32-bit build gets a 32-bit prefix, which the 32-bit loader runs alone.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  list(APPEND lista_wine_environment WINEARCH=win32)
endif()

# GoogleTest binaries run through lista-wine-gtest.sh, which judges a
# run whose Wine process exit crashed by what the binary reported.
set(lista_wine_gtest_emulator
  sh ${CMAKE_CURRENT_LIST_DIR}/lista-wine-gtest.sh ${CMAKE_CROSSCOMPILING_EMULATOR})

find_program(LISTA_WINESERVER NAMES wineserver64 wineserver32 wineserver HINTS ${lista_wine_dir})
if(NOT EXISTS ${LISTA_WINEPREFIX}/system.reg)
  message(STATUS "Making the Wine prefix ${LISTA_WINEPREFIX}")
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
  # The value whole: it may hold '=' of its own (WINEDLLOVERRIDES does).
  string(REGEX MATCH "^([^=]+)=(.*)$" setting "${setting}")
  file(APPEND ${lista_wine_script} "set(ENV{${CMAKE_MATCH_1}} \"${CMAKE_MATCH_2}\")\n")
endforeach()
# One Wine server for the whole run, kept until it has been idle for a
# while, instead of one started and stopped around every test: that costs
# seconds a test, and a test starting while the last server shuts down can
# hang. The server outlives this script, so it gets files, not pipes.
if(LISTA_WINESERVER)
  file(APPEND ${lista_wine_script}
    "execute_process(COMMAND \"${LISTA_WINESERVER}\" -p30\n"
    "  INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null)\n")
endif()
# The first Wine program of a server's session starts Wine's services
# (services.exe, winedevice.exe, plugplay.exe, rpcss.exe), which inherit
# its standard streams and keep them open until the server shuts down. A
# program started here, before test discovery and the tests, starts them
# with nothing to hold: otherwise the first test or the first listing of
# tests would wait on its own output for the server's idle time.
list(JOIN CMAKE_CROSSCOMPILING_EMULATOR "\" \"" lista_wine_command)
file(APPEND ${lista_wine_script}
  "execute_process(COMMAND \"${lista_wine_command}\" cmd /c exit\n"
  "  INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null)\n")
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES ${lista_wine_script})
