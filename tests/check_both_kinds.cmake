# SPDX-License-Identifier: MIT
# One build of both kinds of library, as a distribution makes it, and the
# consumer's pick of a kind:
#   PICK unset           lista built from SOURCE with both kinds and the
#                        multiarch libdir lib/MULTIARCH, installed to
#                        WORK_DIR/installed: both kinds of each library, the
#                        SONAME liblista_<name>.so.1, the program without a
#                        RUNPATH
#   PICK static, shared  that install (BOTH_KINDS) copied; lista_SHARED_LIBS,
#                        and alone BUILD_SHARED_LIBS, give the consumer the
#                        kind picked
#   PICK default         neither set: the shared libraries, as pkg-config
#                        gives
#
#   cmake [-D PICK=<pick> -D BOTH_KINDS=<install>] [-D MULTIARCH=<triplet>]
#         [-D OBJDUMP=<objdump>] <what consumer/build.cmake takes>
#         -P check_both_kinds.cmake
include("${CMAKE_CURRENT_LIST_DIR}/consumer/build.cmake")

if(NOT PICK)
  set(lib_dir lib/${MULTIARCH})
  set(prefix "${WORK_DIR}/installed")
  build_lista("${prefix}" -DLISTA_BUILD_STATIC_AND_SHARED=ON "-DCMAKE_INSTALL_LIBDIR=${lib_dir}")
  foreach(name IN ITEMS list util)
    set(library "${prefix}/${lib_dir}/liblista_${name}")
    foreach(file IN ITEMS .a .so .so.1)
      if(NOT EXISTS "${library}${file}")
        message(FATAL_ERROR "liblista_${name}${file} is not installed in ${prefix}/${lib_dir}")
      endif()
    endforeach()
    if(OBJDUMP)
      execute_process(COMMAND "${OBJDUMP}" -p "${library}.so" OUTPUT_VARIABLE headers)
      if(NOT headers MATCHES "SONAME +liblista_${name}\\.so\\.1\n")
        message(FATAL_ERROR "liblista_${name}.so has not the SONAME liblista_${name}.so.1:\n${headers}")
      endif()
    endif()
  endforeach()
  run_installed_program("${prefix}" "")
  return()
endif()

# A copy of the install, so that every pick has its own.
set(prefix "${WORK_DIR}/installed")
file(COPY "${BOTH_KINDS}/" DESTINATION "${prefix}")
set(SHARED ON)
set(type SHARED_LIBRARY)
if(PICK STREQUAL "static")
  set(SHARED OFF)
  set(type STATIC_LIBRARY)
endif()
set(options "-DCMAKE_PREFIX_PATH=${prefix}" "-DCHECK_LISTA_TYPE=${type}")
if(PICK STREQUAL "default")
  build_cmake_consumer(. ${options})
  return()
endif()
build_cmake_consumer(. ${options} "-Dlista_SHARED_LIBS=${SHARED}")
# A consumer's BUILD_SHARED_LIBS picks the same kind.
run(${CMAKE_COMMAND} -S "${WORK_DIR}/project" -B "${WORK_DIR}/by-build-shared-libs"
  ${consumer_options} "-DCMAKE_PROJECT_lista_consumer_INCLUDE=${consumers}/checks.cmake"
  ${options} "-DBUILD_SHARED_LIBS=${SHARED}")
