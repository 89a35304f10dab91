# What `cmake --install` gives:
#
#   bin/lista                                  the program (component runtime)
#   include/lista/{list,util}/*.hpp            the library headers
#   lib/liblista_{list,util}.{a,so*}           the two libraries
#   lib/cmake/lista/                           find_package(lista) support
#   lib/pkgconfig/lista.pc                     pkg-config support
#
# Headers, static libraries and the package files form the component
# development; the program, the shared libraries and the README form the
# component runtime, which alone goes into the Windows ZIP.

include(CMakePackageConfigHelpers)

set(lista_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/lista)

install(TARGETS lista_list lista_util
  EXPORT lista-targets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime
    NAMELINK_COMPONENT development
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

# The headers keep their folder, under lista/: <lista/list/list.hpp>. They
# include each other by relative name, which holds in both trees.
install(FILES ${PROJECT_SOURCE_DIR}/list/list.hpp ${PROJECT_SOURCE_DIR}/list/iterator.hpp
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/lista/list COMPONENT development)
install(FILES ${PROJECT_SOURCE_DIR}/util/util.hpp
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/lista/util COMPONENT development)

install(EXPORT lista-targets
  NAMESPACE lista::
  DESTINATION ${lista_cmake_dir}
  COMPONENT development)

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

# lista.pc finds its prefix from its own place, so the installed tree can be
# moved as a whole.
set(lista_pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
cmake_path(APPEND CMAKE_INSTALL_PREFIX ${lista_pc_dir} OUTPUT_VARIABLE pc_dir_full)
file(RELATIVE_PATH lista_pc_to_prefix ${pc_dir_full} ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" lista_pc_to_prefix "${lista_pc_to_prefix}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/lista.pc.in ${PROJECT_BINARY_DIR}/lista.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/lista.pc DESTINATION ${lista_pc_dir} COMPONENT development)
