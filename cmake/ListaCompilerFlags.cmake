# SPDX-License-Identifier: MIT
# What this toolchain can do for the project's own targets, probed once, and
# the function that gives a target the project's settings:
#
#   lista_own_target(<target>)
#
# Every own target gets the warning flags. Optimised configurations
# (Release, RelWithDebInfo, MinSizeRel) also get the hardening Debian gives
# its packages, and the program and the benchmarks are linked with
# link-time optimisation in Release. Warnings become errors only where
# CMAKE_COMPILE_WARNING_AS_ERROR is on, as in every developer preset; a
# user's build never fails on a warning that a newer compiler adds.
#
# Imported or bundled third-party code (GoogleTest, Google Benchmark) keeps
# its own settings. Every probe result is cached under a LISTA_ name.

include(CMakePushCheckState)
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckIPOSupported)
include(CheckLinkerFlag)

set(lista_optimised_configs Release,RelWithDebInfo,MinSizeRel)

set(lista_warning_flags)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(lista_warning_flags -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion)
elseif(MSVC)
  set(lista_warning_flags /W4)
endif()

# Every executable is position independent where the toolchain links one.
# The probe is CheckPIESupported's, cached under a name of lista's own; CMake
# adds the PIE link flags where CMAKE_CXX_LINK_PIE_SUPPORTED is true, here a
# variable of lista's folders only.
if(CMAKE_CXX_LINK_OPTIONS_PIE)
  check_linker_flag(CXX "${CMAKE_CXX_LINK_OPTIONS_PIE}" LISTA_HAS_PIE)
endif()
# Static libraries are position independent too, as a shared library that
# links them needs, unless the user's CMAKE_POSITION_INDEPENDENT_CODE says.
if(LISTA_HAS_PIE)
  set(CMAKE_CXX_LINK_PIE_SUPPORTED ON)
  if(NOT DEFINED CMAKE_POSITION_INDEPENDENT_CODE)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  endif()
else()
  message(STATUS "Position-independent executables are not available")
endif()

# Link-time optimisation, unless the user's CMAKE_INTERPROCEDURAL_OPTIMIZATION
# decides it for every target.
set(lista_ipo OFF)
if(NOT DEFINED CMAKE_INTERPROCEDURAL_OPTIMIZATION)
  check_ipo_supported(RESULT lista_ipo OUTPUT lista_ipo_output LANGUAGES CXX)
  if(NOT lista_ipo)
    message(STATUS "Link-time optimisation is not available: ${lista_ipo_output}")
  endif()
endif()

# lista_stack_protector_runtime: the library that code compiled with
# -fstack-protector-strong needs where the toolchain does not link it into
# every program (MinGW-w64's libssp, which GCC adds only to a link given the
# flag), or nothing. The probe compiles a protected function and links it
# as a user's program is linked, without the flag: CMAKE_REQUIRED_DEFINITIONS
# reach the compile alone. lista's static libraries of a hardened build pass
# that library on (lista_own_target, lista.pc), so that a program linking
# them needs no flag of its own.
set(lista_stack_protector_runtime)
macro(lista_probe_stack_protector_runtime)
  if("-fstack-protector-strong" IN_LIST lista_hardening_compile_flags)
    cmake_push_check_state(RESET)
    set(CMAKE_REQUIRED_DEFINITIONS -fstack-protector-strong)
    check_cxx_source_compiles([[
      static void fill(volatile char* data, int size) {
          for (int at = 0; at < size; ++at) {
              data[at] = static_cast<char>(at);
          }
      }
      int main(int argc, char**) {
          volatile char buffer[64];
          fill(buffer, 64);
          return buffer[argc % 64];
      }]] LISTA_STACK_PROTECTOR_LINKS_ALONE)
    cmake_pop_check_state()
    if(NOT LISTA_STACK_PROTECTOR_LINKS_ALONE)
      set(lista_stack_protector_runtime ssp)
    endif()
  endif()
endmacro()

# Whether lista's own code may be built hardened: in an optimised build
# type, or in any configuration of a multi-config generator.
get_property(lista_multi_config_generator GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
string(TOUPPER "${CMAKE_BUILD_TYPE}" lista_build_type)
set(lista_hardened_build OFF)
if(lista_multi_config_generator OR lista_build_type MATCHES "^(RELEASE|RELWITHDEBINFO|MINSIZEREL)$")
  set(lista_hardened_build ON)
endif()

# Hardening flags, each kept only when this toolchain takes it without a
# diagnostic, so that a toolchain lacking one still builds.
set(lista_hardening_compile_flags)
set(lista_hardening_link_flags)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(candidates -fstack-protector-strong)
  # Windows code probes every page of a large stack frame already
  # (___chkstk_ms), and MinGW-w64's GCC 12 stops with an internal error
  # (seh_emit_stackalloc) on some functions that throw when given
  # -fstack-clash-protection.
  if(NOT WIN32)
    list(APPEND candidates -fstack-clash-protection)
  endif()
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86)$")
    list(APPEND candidates -fcf-protection)
  endif()
  foreach(flag IN LISTS candidates)
    string(MAKE_C_IDENTIFIER "LISTA_HAS${flag}" result)
    check_cxx_compiler_flag(${flag} ${result})
    if(${result})
      list(APPEND lista_hardening_compile_flags ${flag})
    endif()
  endforeach()
  # The link gets them too: with link-time optimisation that is where the
  # code is generated, and MinGW links the stack guard's runtime (libssp)
  # only when it sees the flag.
  list(APPEND lista_hardening_link_flags ${lista_hardening_compile_flags})
  # A level the user chose stays. A compiler that already defines
  # _FORTIFY_SOURCE (as Ubuntu's does) would warn about a redefinition.
  set(user_flags "${CMAKE_CXX_FLAGS}")
  foreach(config IN ITEMS RELEASE RELWITHDEBINFO MINSIZEREL)
    string(APPEND user_flags " ${CMAKE_CXX_FLAGS_${config}}")
  endforeach()
  if(NOT user_flags MATCHES "_FORTIFY_SOURCE")
    list(APPEND lista_hardening_compile_flags -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
  endif()
  lista_probe_stack_protector_runtime()
  foreach(flag IN ITEMS "LINKER:-z,relro" "LINKER:-z,now")
    string(MAKE_C_IDENTIFIER "LISTA_HAS_${flag}" result)
    check_linker_flag(CXX "${flag}" ${result})
    if(${result})
      list(APPEND lista_hardening_link_flags "${flag}")
    endif()
  endforeach()
endif()

# The same source gives the same bytes, in any folder and at any time.
# GCC names the sections of its link-time objects from a random number
# unless it is given a seed: each object gets its source's path in the
# project. A PE linker leaves the link time out of the header. The RPATH of
# a program or library in the build tree is relative to it, so that its
# length does not depend on the folder either.
#
# With LISTA_REPRODUCIBLE_PATHS, debug information, __FILE__ and the
# locations in link-time objects name the source and build folders by fixed
# absolute names where the compiler can map them (a relative name would
# make GCC record the folder it compiles in beside it). That is for what is
# shipped or compared: the default in an optimised build, the user presets
# and the cross-built packages. A debugger, a sanitizer's report and a
# failed test of a Debug build or a developer preset name the real files;
# so does a build whose flags map folders themselves (as Debian's do), whose
# names stay theirs.
set(lista_reproducible_paths_default ON)
set(lista_own_flags "${CMAKE_CXX_FLAGS}")
foreach(config IN ITEMS DEBUG RELEASE RELWITHDEBINFO MINSIZEREL)
  string(APPEND lista_own_flags " ${CMAKE_CXX_FLAGS_${config}}")
endforeach()
if(lista_build_type STREQUAL "DEBUG" OR lista_own_flags MATCHES "-f(file|debug|macro)-prefix-map=")
  set(lista_reproducible_paths_default OFF)
endif()
option(LISTA_REPRODUCIBLE_PATHS
  "Name the source and build folders /usr/src/lista-<version> in what the compiler writes"
  ${lista_reproducible_paths_default})
set(lista_file_prefix_maps)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  check_cxx_compiler_flag(-ffile-prefix-map=a=b LISTA_HAS_FILE_PREFIX_MAP)
endif()
if(LISTA_REPRODUCIBLE_PATHS AND LISTA_HAS_FILE_PREFIX_MAP)
  set(lista_mapped_source_dir /usr/src/lista-${PROJECT_VERSION})
  # GCC takes the last map that matches, so the source folder comes last: a
  # build tree inside it keeps its place below the source's name.
  cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${PROJECT_BINARY_DIR}" lista_build_in_source)
  if(NOT lista_build_in_source)
    list(APPEND lista_file_prefix_maps
      "-ffile-prefix-map=${PROJECT_BINARY_DIR}=${lista_mapped_source_dir}/build")
  endif()
  list(APPEND lista_file_prefix_maps "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=${lista_mapped_source_dir}")
endif()
if(WIN32)
  check_linker_flag(CXX "LINKER:--no-insert-timestamp" LISTA_HAS_NO_INSERT_TIMESTAMP)
endif()

set(lista_launcher_script ${CMAKE_CURRENT_LIST_DIR}/ListaRelativeSource.cmake)
function(lista_reproducible target)
  target_compile_options(${target} PRIVATE ${lista_file_prefix_maps})
  get_target_property(type ${target} TYPE)
  if(type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
    set_target_properties(${target} PROPERTIES BUILD_RPATH_USE_ORIGIN ON)
    if(LISTA_HAS_NO_INSERT_TIMESTAMP)
      target_link_options(${target} PRIVATE "LINKER:--no-insert-timestamp")
    endif()
  endif()
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  # CMake leaves a source with options of its own out of a unity build, so
  # there the launcher seeds each compile, a combined source included.
  get_target_property(unity ${target} UNITY_BUILD)
  if(unity)
    lista_gcc_launcher(${target} SEED)
  else()
    lista_seed_sources(${target})
  endif()
endfunction()

# Gives each C++ source of target the -frandom-seed of its path in the
# project.
function(lista_seed_sources target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$" OR source MATCHES "\\$<")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${dir}")
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE seed)
    get_property(options SOURCE "${source}" TARGET_DIRECTORY ${target} PROPERTY COMPILE_OPTIONS)
    if(NOT "-frandom-seed=${seed}" IN_LIST options)
      set_property(SOURCE "${source}" TARGET_DIRECTORY ${target} APPEND PROPERTY
        COMPILE_OPTIONS "-frandom-seed=${seed}")
    endif()
  endforeach()
endfunction()

# Gives target lista's GCC launcher (ListaRelativeSource.cmake) before any
# launcher of the user's, and the launcher the roles named, added to those
# it has: SEED (a -frandom-seed for each compile) and RELATIVE (the source
# passed by a relative path).
function(lista_gcc_launcher target)
  get_target_property(roles ${target} LISTA_LAUNCHER_ROLES)
  if(NOT roles)
    get_target_property(users ${target} CXX_COMPILER_LAUNCHER)
    if(NOT users)
      set(users "")
    endif()
    set_target_properties(${target} PROPERTIES LISTA_USERS_LAUNCHER "${users}")
    set(roles "")
  endif()
  list(APPEND roles ${ARGN})
  list(REMOVE_DUPLICATES roles)
  set_target_properties(${target} PROPERTIES LISTA_LAUNCHER_ROLES "${roles}")
  get_target_property(users ${target} LISTA_USERS_LAUNCHER)
  set(launcher ${CMAKE_COMMAND} -D "LISTA_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    -D "LISTA_BINARY_DIR=${PROJECT_BINARY_DIR}" -D "LISTA_MAPPED_DIR=${lista_mapped_source_dir}")
  foreach(role IN LISTS roles)
    list(APPEND launcher -D LISTA_${role}=ON)
  endforeach()
  list(APPEND launcher -P ${lista_launcher_script} -- ${users})
  set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${launcher}")
endfunction()

# GCC writes the name of the file it compiles, exactly as the build tool
# gives it, into its link-time objects, and the build tools give absolute
# names. The objects of target get the name relative to the folder they are
# compiled in (ListaRelativeSource.cmake, before any launcher of the user's).
function(lista_relative_sources target)
  if(lista_file_prefix_maps)
    lista_gcc_launcher(${target} RELATIVE)
  endif()
endfunction()

function(lista_own_target target)
  target_compile_features(${target} PRIVATE cxx_std_20)
  target_compile_options(${target} PRIVATE ${lista_warning_flags}
    "$<$<CONFIG:${lista_optimised_configs}>:${lista_hardening_compile_flags}>")
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE" OR type STREQUAL "SHARED_LIBRARY")
    target_link_options(${target} PRIVATE
      "$<$<CONFIG:${lista_optimised_configs}>:${lista_hardening_link_flags}>")
  endif()
  if(type STREQUAL "EXECUTABLE")
    lista_link_time_optimised(${target})
  endif()
  # A static library passes it on as $<LINK_ONLY:...>, to be linked after it.
  if(type STREQUAL "STATIC_LIBRARY" AND lista_hardened_build AND lista_stack_protector_runtime)
    target_link_libraries(${target} PRIVATE ${lista_stack_protector_runtime})
  endif()
  lista_reproducible(${target})
endfunction()

# Link-time optimisation of target in Release, where the toolchain has it
# and the user has not decided otherwise. Objects that may end up in an
# installed archive must stay readable by any linker: only GCC can add the
# machine code beside its own bytecode (fat objects), so other compilers
# leave those targets alone.
#
#   lista_link_time_optimised(<target> [INSTALLED])
function(lista_link_time_optimised target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "INSTALLED" "" "")
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND arg_INSTALLED)
    # Also where the user's CMAKE_INTERPROCEDURAL_OPTIMIZATION turned it on.
    target_compile_options(${target} PRIVATE -ffat-lto-objects)
    lista_relative_sources(${target})
  elseif(arg_INSTALLED)
    return()
  endif()
  if(lista_ipo)
    set_target_properties(${target} PROPERTIES INTERPROCEDURAL_OPTIMIZATION_RELEASE ON)
  endif()
endfunction()
