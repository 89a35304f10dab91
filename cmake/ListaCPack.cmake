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
set(CPACK_VERBATIM_VARIABLES ON)
# Every entry of the ZIP gets one time, the same in every build of a commit:
# SOURCE_DATE_EPOCH, or else the last commit's (ListaCPackTime.cmake).
find_program(LISTA_GIT git)
mark_as_advanced(LISTA_GIT)
set(CPACK_LISTA_GIT "${LISTA_GIT}")
set(CPACK_LISTA_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/ListaCPackTime.cmake)
# Its folders have the same modes whatever the umask (ListaCPackModes.cmake).
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/ListaCPackModes.cmake)
# The source package is what git tracks, made by tools/source-package as
# lista-<version>.tar.gz at the top of the build tree: `package_source` runs
# it in place of CPack's, which would take whatever lies in the source tree.
set(CPACK_SOURCE_OUTPUT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackSourceConfig.unused.cmake)
include(CPack)
add_custom_target(package_source
  COMMAND ${PROJECT_SOURCE_DIR}/tools/source-package ${PROJECT_BINARY_DIR}
  COMMENT "Making lista-${PROJECT_VERSION}.tar.gz from what git tracks"
  VERBATIM)
