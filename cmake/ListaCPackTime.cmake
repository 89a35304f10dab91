# SPDX-License-Identifier: MIT
# Read by cpack before it packs. CPack's archives give every entry the time
# in SOURCE_DATE_EPOCH when it is set; when it is not, it is set here to the
# last commit's time, or outside a git checkout to the time of the top
# CMakeLists.txt (the commit's, in an unpacked source package), so that the
# time of the build never enters the package. A ZIP entry also holds that
# time as a local date, written in UTC whatever the packer's time zone.
set(ENV{TZ} UTC)
if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  return()
endif()
set(lista_epoch "")
if(CPACK_LISTA_GIT)
  execute_process(COMMAND "${CPACK_LISTA_GIT}" -C "${CPACK_LISTA_SOURCE_DIR}" log -1 --format=%ct
    OUTPUT_VARIABLE lista_epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(NOT lista_epoch MATCHES "^[0-9]+$")
  file(TIMESTAMP "${CPACK_LISTA_SOURCE_DIR}/CMakeLists.txt" lista_epoch "%s" UTC)
endif()
set(ENV{SOURCE_DATE_EPOCH} "${lista_epoch}")
