# SPDX-License-Identifier: MIT
# Someone else's program (consumer/) built against this build in every way a
# project takes lista in; see consume.cmake. Host builds only.

find_program(LISTA_PKG_CONFIG NAMES pkg-config pkgconf)

function(add_consumer_test name mode)
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND}
      -D MODE=${mode}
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
      ${ARGN}
      -P ${CMAKE_CURRENT_SOURCE_DIR}/consume.cmake)
  set_tests_properties(${name} PROPERTIES TIMEOUT 600 SKIP_REGULAR_EXPRESSION "SKIPPED: ")
endfunction()

add_consumer_test(Consumer.TakesListaThroughAddSubdirectory add_subdirectory)
add_consumer_test(Consumer.TakesListaThroughFetchContent FetchContent)
add_consumer_test(Consumer.FindsListaInItsBuildTree build-tree)
add_consumer_test(Configure.LeavesTheTestsOutWithoutGoogleTestUnlessAskedFor tests-optional)
add_consumer_test(Meson.TakesListaSourcesAsACMakeSubproject meson-subproject)
if(LISTA_INSTALL)
  add_consumer_test(Install.ConsumerFindsTheMovedInstall installed-cmake)
  add_consumer_test(Install.ConsumerOfTheOldestPoliciesFindsTheComponents old-policies)
  add_consumer_test(Meson.FindsTheInstallThroughCMakeWithoutModules meson-cmake)
  add_consumer_test(Meson.FindsTheInstallThroughCMakeModules meson-cmake-modules)
  if(LISTA_PKG_CONFIG)
    add_consumer_test(Install.ConsumerBuildsWithPkgConfigOnTheMovedInstall installed-pkg-config)
    add_consumer_test(Install.PkgConfigOfARelativePrefixNamesItAbsolute relative-pkg-config)
    add_consumer_test(Install.PkgConfigOfAUsrInstallAddsNoSystemFolders usr-pkg-config)
    add_consumer_test(Meson.FindsTheInstallThroughPkgConfig meson-pkg-config)
    add_consumer_test(Autotools.FindsTheInstallThroughPkgCheckModules autotools)
  else()
    message(STATUS "pkg-config not found: the pkg-config consumer tests are left out "
      "(to run them: apt-get install pkgconf)")
  endif()

  # One build of both kinds, installed as a distribution does, then taken
  # in with each pick; and a shared install that moves with its RUNPATH.
  set(both_kinds ${CMAKE_CURRENT_BINARY_DIR}/consumer/Install.OneBuildInstallsBothKinds)
  add_consumer_test(Install.OneBuildInstallsBothKinds both-kinds-install
    -D OBJDUMP=${CMAKE_OBJDUMP} -D MULTIARCH=${CMAKE_LIBRARY_ARCHITECTURE})
  set_tests_properties(Install.OneBuildInstallsBothKinds PROPERTIES FIXTURES_SETUP lista_both_kinds)
  set(picks ConsumerPicksTheStaticOfBothKinds:static ConsumerPicksTheSharedOfBothKinds:shared
    ConsumerGetsTheSharedOfBothKindsByDefault:default)
  if(LISTA_PKG_CONFIG)
    list(APPEND picks PkgConfigFindsTheMovedMultiarchInstall:pkg-config)
  endif()
  foreach(row IN LISTS picks)
    string(REPLACE ":" ";" row "${row}")
    list(GET row 0 name)
    list(GET row 1 pick)
    add_consumer_test(Install.${name} both-kinds -D PICK=${pick} -D BOTH_KINDS=${both_kinds}/installed)
    set_tests_properties(Install.${name} PROPERTIES FIXTURES_REQUIRED lista_both_kinds)
  endforeach()
  add_consumer_test(Install.RelocatableProgramRunsFromItsMovedTree relocatable
    -D MULTIARCH=${CMAKE_LIBRARY_ARCHITECTURE})
endif()

# The archives of each compiler's Release build, link-time optimised where
# that is safe, linked by the other compiler. (A later -D CXX wins.)
if(LISTA_INSTALL AND NOT CMAKE_CXX_FLAGS)
  find_program(LISTA_GXX g++)
  find_program(LISTA_CLANGXX clang++)
  if(LISTA_GXX AND LISTA_CLANGXX)
    add_consumer_test(Install.GccBuildLinkedByClang other-compiler
      -D LISTA_CXX=${LISTA_GXX} -D CXX=${LISTA_CLANGXX})
    add_consumer_test(Install.ClangBuildLinkedByGcc other-compiler
      -D LISTA_CXX=${LISTA_CLANGXX} -D CXX=${LISTA_GXX})
  else()
    message(STATUS "g++ and clang++ not both found: the tests that link one's build with the "
      "other are left out (to run them: apt-get install g++ clang)")
  endif()
endif()
