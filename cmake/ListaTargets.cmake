# Compile settings for the project's own targets, and only those: imported
# or bundled third-party code (GoogleTest, Google Benchmark) keeps its own.
#
#   lista_own_target(<target>)
#
# gives the target the warning flags and, in Release builds, the hardening
# that Debian applies to its packages. Warnings become errors only where
# CMAKE_COMPILE_WARNING_AS_ERROR is on, as in every developer preset; a
# user's build never fails on a warning that a newer compiler adds.

include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

set(lista_warning_flags)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(lista_warning_flags -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion)
elseif(MSVC)
  set(lista_warning_flags /W4)
endif()

# Every executable is position independent where the toolchain can link one.
check_pie_supported(OUTPUT_VARIABLE lista_pie_output LANGUAGES CXX)
if(CMAKE_CXX_LINK_PIE_SUPPORTED)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
else()
  message(STATUS "Position-independent executables are not available: ${lista_pie_output}")
endif()

# Hardening flags, each kept only when this toolchain accepts it without a
# diagnostic, so that a toolchain lacking one still builds.
set(lista_hardening_compile_flags)
set(lista_hardening_link_flags)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(candidates -fstack-protector-strong -fstack-clash-protection)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86)$")
    list(APPEND candidates -fcf-protection)
  endif()
  foreach(flag IN LISTS candidates)
    string(MAKE_C_IDENTIFIER "lista_has${flag}" result)
    check_cxx_compiler_flag(${flag} ${result})
    if(${result})
      list(APPEND lista_hardening_compile_flags ${flag})
    endif()
  endforeach()
  # The link gets them too: with link-time optimisation that is where the
  # code is generated, and MinGW links the stack guard's runtime (libssp)
  # only when it sees the flag.
  list(APPEND lista_hardening_link_flags ${lista_hardening_compile_flags})
  # A compiler that already defines _FORTIFY_SOURCE (as Ubuntu's does) would
  # warn about the redefinition.
  list(APPEND lista_hardening_compile_flags -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
  foreach(flag IN ITEMS "LINKER:-z,relro" "LINKER:-z,now")
    string(MAKE_C_IDENTIFIER "lista_has_${flag}" result)
    check_linker_flag(CXX "${flag}" ${result})
    if(${result})
      list(APPEND lista_hardening_link_flags "${flag}")
    endif()
  endforeach()
endif()

function(lista_own_target target)
  target_compile_options(${target} PRIVATE ${lista_warning_flags})
  target_compile_options(${target} PRIVATE
    "$<$<CONFIG:Release>:${lista_hardening_compile_flags}>")
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE" OR type STREQUAL "SHARED_LIBRARY")
    target_link_options(${target} PRIVATE "$<$<CONFIG:Release>:${lista_hardening_link_flags}>")
  endif()
endfunction()

# A library of the installed package: lista::<name>, C++20 for its users,
# headers included from the repository root here and from include/ once
# installed, and a SONAME of the major version when shared.
#
#   lista_library(<name> <source>...)   defines the target lista_<name>
function(lista_library name)
  set(target lista_${name})
  add_library(${target} ${ARGN})
  add_library(lista::${name} ALIAS ${target})
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_compile_features(${target} PUBLIC cxx_std_20)
  set_target_properties(${target} PROPERTIES
    EXPORT_NAME ${name}
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})
  lista_own_target(${target})
endfunction()
