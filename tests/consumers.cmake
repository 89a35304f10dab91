# SPDX-License-Identifier: MIT
# The projects of consumer/, built against this build in every way a project
# takes lista in, and the checks of its installs. Host builds only.

find_program(LISTA_PKG_CONFIG NAMES pkg-config pkgconf)

# A test that runs script (consumer/run.cmake or a check_*.cmake) with this
# build's generator, configuration, compiler and flags, and any -D options.
function(add_consumer_test name script)
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND}
      -D SOURCE=${PROJECT_SOURCE_DIR}
      -D BUILD_DIR=${PROJECT_BINARY_DIR}
      -D WORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/consumer/${name}
      -D EXPECTED=${report_expected}
      "-D GENERATOR=${CMAKE_GENERATOR}"
      "-D MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}"
      -D CONFIG=$<CONFIG>
      -D CXX=${CMAKE_CXX_COMPILER}
      "-D CXX_FLAGS=${CMAKE_CXX_FLAGS}"
      "-D LINKER_FLAGS=${CMAKE_EXE_LINKER_FLAGS}"
      -D PKG_CONFIG=${LISTA_PKG_CONFIG}
      -D SHARED=${lista_shared}
      -D PROCESSOR=${CMAKE_SYSTEM_PROCESSOR}
      -D MULTIARCH=${CMAKE_LIBRARY_ARCHITECTURE}
      ${ARGN}
      -P ${CMAKE_CURRENT_SOURCE_DIR}/${script})
  set_tests_properties(${name} PROPERTIES TIMEOUT 600 SKIP_REGULAR_EXPRESSION "SKIPPED: "
    LABELS consumer)
endfunction()

# A project of consumer/ built against lista taken in one way; see run.cmake.
function(add_project_test name project lista)
  add_consumer_test(${name} consumer/run.cmake -D PROJECT=${project} -D LISTA=${lista} ${ARGN})
endfunction()

add_consumer_test(Consumer.TakesListaThroughAddSubdirectory check_guest.cmake
  -D PROJECT=add-subdirectory)
add_consumer_test(Consumer.TakesListaThroughFetchContent check_guest.cmake
  -D PROJECT=fetch-content)
add_project_test(Consumer.FindsListaInItsBuildTree . build-tree)
add_consumer_test(Configure.LeavesTheTestsOutWithoutGoogleTestUnlessAskedFor
  check_tests_optional.cmake)
add_project_test(Meson.TakesListaSourcesAsACMakeSubproject meson-subproject sources)
if(LISTA_INSTALL)
  add_consumer_test(Install.ConsumerFindsTheMovedInstall check_installed_package.cmake)
  add_project_test(Install.ConsumerOfTheOldestPoliciesFindsTheComponents old-cmake installed)
  add_project_test(Meson.FindsTheInstallThroughCMakeWithoutModules meson installed
    -D OPTIONS=-Dlista_method=cmake)
  add_project_test(Meson.FindsTheInstallThroughCMakeModules meson installed
    -D OPTIONS=-Dlista_method=cmake-modules)
  if(LISTA_PKG_CONFIG)
    add_consumer_test(Install.ConsumerBuildsWithPkgConfigOnTheMovedInstall check_pkg_config.cmake
      -D WAY=moved)
    add_consumer_test(Install.PkgConfigOfARelativePrefixNamesItAbsolute check_pkg_config.cmake
      -D WAY=relative)
    add_consumer_test(Install.PkgConfigOfAUsrInstallAddsNoSystemFolders check_pkg_config.cmake
      -D WAY=usr)
    add_project_test(Meson.FindsTheInstallThroughPkgConfig meson installed
      -D OPTIONS=-Dlista_method=pkg-config)
    add_project_test(Autotools.FindsTheInstallThroughPkgCheckModules autotools installed)
  else()
    message(STATUS "pkg-config not found: the pkg-config consumer tests are left out "
      "(to run them: apt-get install pkgconf)")
  endif()

  # One build of both kinds, installed as a distribution does, then taken
  # in with each pick; and a shared install that moves with its RUNPATH.
  add_consumer_test(Install.OneBuildInstallsBothKinds check_both_kinds.cmake
    -D OBJDUMP=${CMAKE_OBJDUMP})
  set_tests_properties(Install.OneBuildInstallsBothKinds PROPERTIES FIXTURES_SETUP lista_both_kinds)
  set(both_kinds ${CMAKE_CURRENT_BINARY_DIR}/consumer/Install.OneBuildInstallsBothKinds/installed)
  function(add_both_kinds_test name)
    add_consumer_test(Install.${name} ${ARGN})
    set_tests_properties(Install.${name} PROPERTIES FIXTURES_REQUIRED lista_both_kinds)
  endfunction()
  foreach(pick IN ITEMS Static Shared)
    string(TOLOWER ${pick} lower)
    add_both_kinds_test(ConsumerPicksThe${pick}OfBothKinds check_both_kinds.cmake
      -D PICK=${lower} -D BOTH_KINDS=${both_kinds})
  endforeach()
  add_both_kinds_test(ConsumerGetsTheSharedOfBothKindsByDefault check_both_kinds.cmake
    -D PICK=default -D BOTH_KINDS=${both_kinds})
  if(LISTA_PKG_CONFIG)
    add_both_kinds_test(PkgConfigFindsTheMovedMultiarchInstall check_pkg_config.cmake
      -D WAY=moved -D INSTALL=${both_kinds})
  endif()
  add_consumer_test(Install.RelocatableProgramRunsFromItsMovedTree check_relocatable.cmake)
endif()

# The archives of each compiler's Release build, link-time optimised where
# that is safe, linked by the other compiler.
if(LISTA_INSTALL AND NOT CMAKE_CXX_FLAGS)
  find_program(LISTA_GXX g++)
  find_program(LISTA_CLANGXX clang++)
  if(LISTA_GXX AND LISTA_CLANGXX)
    add_project_test(Install.GccBuildLinkedByClang . other-compiler
      -D LISTA_CXX=${LISTA_GXX} -D CXX=${LISTA_CLANGXX})
    add_project_test(Install.ClangBuildLinkedByGcc . other-compiler
      -D LISTA_CXX=${LISTA_CLANGXX} -D CXX=${LISTA_GXX})
  else()
    message(STATUS "g++ and clang++ not both found: the tests that link one's build with the "
      "other are left out (to run them: apt-get install g++ clang)")
  endif()
endif()
