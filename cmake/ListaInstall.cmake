# SPDX-License-Identifier: MIT
# What `cmake --install` gives:
#
#   bin/lista                                  the program (component runtime)
#   include/lista/{list,util}/*.hpp            the library headers
#   lib/liblista_{list,util}.{a,so*}           the two libraries, static or
#                                              shared or, with
#                                              LISTA_BUILD_STATIC_AND_SHARED, both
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

# Each kind of library built has an export set of its own, installed as
# lista-static-targets.cmake or lista-shared-targets.cmake; lista-config.cmake
# picks one. Both kinds name their targets lista::list and lista::util.
set(lista_kinds)
get_target_property(lista_list_type lista_list TYPE)
if(lista_list_type STREQUAL "SHARED_LIBRARY")
  list(APPEND lista_kinds shared)
  set(lista_shared_targets lista_list lista_util lista_lista)
else()
  list(APPEND lista_kinds static)
  set(lista_static_targets lista_list lista_util lista_lista)
endif()
if(TARGET lista_list_static)
  list(APPEND lista_kinds static)
  set(lista_static_targets lista_list_static lista_util_static lista_lista_static)
endif()
foreach(kind IN ITEMS static shared)
  if(NOT kind IN_LIST lista_kinds)
    # What an earlier configure of this build tree exported, left behind.
    file(REMOVE ${PROJECT_BINARY_DIR}/lista-${kind}-targets.cmake)
    continue()
  endif()
  install(TARGETS ${lista_${kind}_targets}
    EXPORT lista-${kind}-targets
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime
      NAMELINK_COMPONENT development
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
    FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  install(EXPORT lista-${kind}-targets
    NAMESPACE lista::
    DESTINATION ${lista_cmake_dir}
    COMPONENT development)
  export(EXPORT lista-${kind}-targets
    NAMESPACE lista::
    FILE ${PROJECT_BINARY_DIR}/lista-${kind}-targets.cmake)
endforeach()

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
# --prefix` may choose: it is written at install time, straight to where it
# is installed (under DESTDIR), so that installs from one build tree to
# different places never share a file. A relative prefix is made absolute
# from the folder the install runs in, as the files were placed, and a
# space in it is escaped with a backslash, as pkg-config reads Cflags and
# Libs. A tree moved after that is served by
# `pkg-config --define-variable=prefix=<new place>`, or by
# `pkg-config --define-prefix` when lista.pc is two folders below the prefix.
set(lista_pc_prefix @PREFIX@)
foreach(dir IN ITEMS LIBDIR INCLUDEDIR)
  string(TOLOWER ${dir} name)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    string(REPLACE " " "\\ " lista_pc_${name} "${CMAKE_INSTALL_${dir}}")
  else()
    set(lista_pc_${name} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()
set(lista_pc_cflags "")
if(lista_assertions_definition)
  set(lista_pc_cflags " -D${lista_assertions_definition}")
endif()
# Where both kinds are installed, -l<name> links the shared libraries,
# which the linker prefers. A Windows DLL is linked through its import
# library, which lista.pc names by its file (-l:liblista_list.dll.a), so
# that a program which links its own runtime statically (-static, as
# lista's toolchain files do) links the DLLs all the same. The runtime of
# the stack protector that the static libraries need, where the toolchain
# does not bring it to every link (lista_stack_protector_runtime), follows
# them: in Libs when they are the only kind, in Libs.private when
# `pkg-config --static` asks for them.
set(lista_pc_libs "")
foreach(name IN ITEMS list util)
  if("shared" IN_LIST lista_kinds AND CMAKE_IMPORT_LIBRARY_SUFFIX)
    string(APPEND lista_pc_libs
      " -l:${CMAKE_IMPORT_LIBRARY_PREFIX}lista_${name}${CMAKE_IMPORT_LIBRARY_SUFFIX}")
  else()
    string(APPEND lista_pc_libs " -llista_${name}")
  endif()
endforeach()
set(lista_pc_libs_private "")
if("static" IN_LIST lista_kinds AND lista_hardened_build AND lista_stack_protector_runtime)
  list(TRANSFORM lista_stack_protector_runtime PREPEND " -l" OUTPUT_VARIABLE runtime)
  list(JOIN runtime "" runtime)
  if("shared" IN_LIST lista_kinds)
    set(lista_pc_libs_private "\nLibs.private:${runtime}")
  else()
    string(APPEND lista_pc_libs "${runtime}")
  endif()
endif()
set(lista_pc_template ${PROJECT_BINARY_DIR}/lista.pc.in)
configure_file(${CMAKE_CURRENT_LIST_DIR}/lista.pc.in ${lista_pc_template} @ONLY)
install(CODE "
  cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
  set(pc \"${CMAKE_INSTALL_LIBDIR}/pkgconfig/lista.pc\")
  if(NOT IS_ABSOLUTE \"\${pc}\")
    set(pc \"\${prefix}/\${pc}\")
  endif()
  message(STATUS \"Installing: \$ENV{DESTDIR}\${pc}\")
  file(READ \"${lista_pc_template}\" text)
  string(REPLACE \" \" \"\\\\ \" prefix \"\${prefix}\")
  string(REPLACE @PREFIX@ \"\${prefix}\" text \"\${text}\")
  file(WRITE \"\$ENV{DESTDIR}\${pc}\" \"\${text}\")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${pc}\")"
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
  # The manual page names the version of the project().
  configure_file(${PROJECT_SOURCE_DIR}/docs/lista.1.in ${PROJECT_BINARY_DIR}/lista.1 @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/lista.1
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
