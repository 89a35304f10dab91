# SPDX-License-Identifier: MIT
# Checks that a Windows program imports from no DLL beyond those Windows
# itself brings and the OWN_DLLS of a shared build, so that it runs where it
# is copied, with no runtime DLLs (libstdc++, libgcc, winpthread, libssp)
# beside it; and that it imports each of REQUIRED_DLLS, as a program linked
# to lista's DLLs must.
#
#   cmake -D OBJDUMP=<x86_64-w64-mingw32-objdump> -D PROGRAM=<exe>
#         [-D OWN_DLLS=<dll>;...] [-D REQUIRED_DLLS=<dll>;...] -P check_imports.cmake

cmake_minimum_required(VERSION 3.25)

foreach(required OBJDUMP PROGRAM)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "check_imports.cmake needs -D ${required}=...")
  endif()
endforeach()

execute_process(COMMAND "${OBJDUMP}" -p "${PROGRAM}"
  RESULT_VARIABLE status OUTPUT_VARIABLE headers ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed:\n${err}")
endif()

string(REGEX MATCHALL "DLL Name: [^\r\n]+" entries "${headers}")
if(NOT entries)
  message(FATAL_ERROR "no import table found in ${PROGRAM}:\n${headers}")
endif()

# The system DLLs a console program of this kind may use.
set(windows_own kernel32.dll msvcrt.dll ucrtbase.dll advapi32.dll user32.dll ntdll.dll)
string(TOLOWER "${OWN_DLLS}" own_dlls)
set(foreign)
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^DLL Name: " "" dll "${entry}")
  string(TOLOWER "${dll}" dll_lower)
  if(NOT dll_lower IN_LIST windows_own AND NOT dll_lower IN_LIST own_dlls
     AND NOT dll_lower MATCHES "^api-ms-win-")
    list(APPEND foreign "${dll}")
  endif()
endforeach()
if(foreign)
  message(FATAL_ERROR "${PROGRAM} needs DLLs that Windows does not bring: ${foreign}")
endif()
string(REPLACE "DLL Name: " "" dlls "${entries}")
string(TOLOWER "${dlls}" imported)
foreach(dll IN LISTS REQUIRED_DLLS)
  string(TOLOWER "${dll}" dll_lower)
  if(NOT dll_lower IN_LIST imported)
    message(FATAL_ERROR "${PROGRAM} does not import ${dll}: ${dlls}")
  endif()
endforeach()
message(STATUS "${PROGRAM} imports only from ${dlls}")
