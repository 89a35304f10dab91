# SPDX-License-Identifier: MIT
# What `cmake --install` gives:
#
#   bin/lista                                  the program (component runtime)
#   include/lista/{list,util}/*.hpp            the library headers
#   lib/liblista_{list,util}.{a,so*}           the two libraries
#   lib/cmake/lista/                           find_package(lista) support
#   lib/pkgconfig/lista.pc                     pkg-config support
#   share/doc/lista/{README.md,LICENSE}        (in bin/ on Windows, with the
#                                              winpthreads notice)
#   share/man/man1/lista.1                     the program's manual page
#                                              (not on Windows)
#
# Headers, static libraries and the package files form the component
# development; the program, the shared libraries, the README and the
# licence form the component runtime, which alone goes into the Windows ZIP.
#
# The build tree is a package too: find_package(lista) with lista_DIR set to
# it takes the libraries as they were built, without installing.

include(CMakePackageConfigHelpers)

set(lista_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/lista)

install(TARGETS lista_list lista_util
  EXPORT lista-targets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime
    NAMELINK_COMPONENT development
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)

install(EXPORT lista-targets
  NAMESPACE lista::
  DESTINATION ${lista_cmake_dir}
  COMPONENT development)
export(EXPORT lista-targets
  NAMESPACE lista::
  FILE ${PROJECT_BINARY_DIR}/lista-targets.cmake)

configure_package_config_file(
  ${CMAKE_CURRENT_LIST_DIR}/lista-config.cmake.in
  ${PROJECT_BINARY_DIR}/lista-config.cmake
  INSTALL_DESTINATION ${lista_cmake_dir})
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/lista-config-version.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
    ${PROJECT_BINARY_DIR}/lista-config.cmake
    ${PROJECT_BINARY_DIR}/lista-config-version.cmake
  DESTINATION ${lista_cmake_dir}
  COMPONENT development)

# lista.pc names the prefix it is installed to, which `cmake --install
# --prefix` may choose: it is written at install time. A tree moved after
# that is served by `pkg-config --define-prefix`.
set(lista_pc_prefix @PREFIX@)
foreach(dir IN ITEMS LIBDIR INCLUDEDIR)
  string(TOLOWER ${dir} name)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    set(lista_pc_${name} "${CMAKE_INSTALL_${dir}}")
  else()
    set(lista_pc_${name} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()
set(lista_pc_template ${PROJECT_BINARY_DIR}/lista.pc.in)
set(lista_pc_file ${PROJECT_BINARY_DIR}/pkgconfig/lista.pc)
configure_file(${CMAKE_CURRENT_LIST_DIR}/lista.pc.in ${lista_pc_template} @ONLY)
install(CODE "
  file(READ \"${lista_pc_template}\" text)
  string(REPLACE @PREFIX@ \"\${CMAKE_INSTALL_PREFIX}\" text \"\${text}\")
  file(WRITE \"${lista_pc_file}\" \"\${text}\")"
  COMPONENT development)
install(FILES ${lista_pc_file} DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
  COMPONENT development)

if(WIN32)
  # A Windows user finds them beside lista.exe.
  set(lista_doc_dir ${CMAKE_INSTALL_BINDIR})
else()
  set(lista_doc_dir ${CMAKE_INSTALL_DOCDIR})
endif()
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
  DESTINATION ${lista_doc_dir} COMPONENT runtime)
if(NOT WIN32)
  install(FILES ${PROJECT_SOURCE_DIR}/docs/lista.1
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT runtime)
endif()
# MinGW-w64 links its winpthreads library into every program (-static),
# and its licence asks for its notice in every binary redistribution. The
# GCC runtime (libgcc, libstdc++) falls under the GCC Runtime Library
# Exception, which asks for none.
if(MINGW)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/notices/winpthreads.txt
    DESTINATION ${lista_doc_dir} RENAME NOTICE-winpthreads.txt COMPONENT runtime)
endif()
