# SPDX-License-Identifier: MIT
# `cpack` (the package step of the windows workflows) writes
# lista-<version>-<system>.zip at the top of the build tree, holding the
# runtime component: the program, the README, the licence and the notices
# of what the program carries statically. Only the top-level project
# packages; a parent that takes lista in keeps its own packaging.

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME lista)
set(CPACK_PACKAGE_VENDOR "the lista authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(CPACK_SYSTEM_NAME win64)
elseif(WIN32)
  set(CPACK_SYSTEM_NAME win32)
endif()
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_COMPONENTS_ALL runtime)
set(CPACK_STRIP_FILES ON)
# The source package is the repository's files, without Git's folder and
# without build trees: build/ of the presets, and this one wherever it is.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_SOURCE_IGNORE_FILES)
foreach(dir IN ITEMS "${PROJECT_SOURCE_DIR}/.git" "${PROJECT_SOURCE_DIR}/build"
                     "${PROJECT_SOURCE_DIR}/.cache" "${PROJECT_BINARY_DIR}")
  string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" pattern "${dir}")
  list(APPEND CPACK_SOURCE_IGNORE_FILES "^${pattern}/")
endforeach()
include(CPack)
