# SPDX-License-Identifier: MIT
# The API reference: Doxygen over the headers that are installed, as HTML in
# build/docs/html, installed under the doc folder. Any entity left
# undocumented, and any other Doxygen warning, fails the build. The export
# marks are defined away, so the reference shows the declarations a user
# writes; the export headers themselves, which hold nothing else, are left
# out.
find_package(Doxygen)
if(NOT DOXYGEN_FOUND)
  message(FATAL_ERROR "LISTA_DOCS needs Doxygen: apt-get install doxygen "
    "(or configure with -D LISTA_DOCS=OFF)")
endif()

set(lista_doc_headers)
foreach(target IN ITEMS lista_list lista_util)
  get_target_property(headers ${target} HEADER_SET)
  foreach(header IN LISTS headers)
    get_filename_component(header_name ${header} NAME)
    if(NOT header_name STREQUAL "export.hpp")
      list(APPEND lista_doc_headers ${header})
    endif()
  endforeach()
endforeach()

set(DOXYGEN_PROJECT_NAME lista)
set(DOXYGEN_PROJECT_BRIEF "${PROJECT_DESCRIPTION}")
set(DOXYGEN_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/docs)
set(DOXYGEN_GENERATE_HTML YES)
set(DOXYGEN_GENERATE_LATEX NO)
set(DOXYGEN_STRIP_FROM_PATH ${PROJECT_SOURCE_DIR}/src)
set(DOXYGEN_STRIP_FROM_INC_PATH ${PROJECT_SOURCE_DIR}/src)
set(DOXYGEN_WARN_IF_UNDOCUMENTED YES)
set(DOXYGEN_WARN_IF_DOC_ERROR YES)
set(DOXYGEN_WARN_NO_PARAMDOC NO)
set(DOXYGEN_WARN_AS_ERROR FAIL_ON_WARNINGS)
set(DOXYGEN_QUIET YES)
set(DOXYGEN_HAVE_DOT NO)
set(DOXYGEN_ENABLE_PREPROCESSING YES)
set(DOXYGEN_MACRO_EXPANSION YES)
set(DOXYGEN_EXPAND_ONLY_PREDEF YES)
set(DOXYGEN_PREDEFINED LISTA_LIST_EXPORT= LISTA_UTIL_EXPORT=)
# Prose as it is written: the first sentence is not a brief of its own.
set(DOXYGEN_JAVADOC_AUTOBRIEF NO)
set(DOXYGEN_EXTRACT_ALL NO)


doxygen_add_docs(lista_docs ${lista_doc_headers} ALL
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "The API reference of lista's installed headers")

if(LISTA_INSTALL)
  # OPTIONAL: a tree where only the libraries were built still installs.
  install(DIRECTORY ${DOXYGEN_OUTPUT_DIRECTORY}/html/
    DESTINATION ${CMAKE_INSTALL_DOCDIR}/html
    COMPONENT development
    OPTIONAL)
endif()
