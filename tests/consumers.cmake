# SPDX-License-Identifier: MIT
# Someone else's programs (consumer/), built against this build and its
# installs, and the checks of those installs; host builds, and in a Windows
# tree the consumer against that tree's own install, under Wine. A CMake
# consumer is CMake's own `ctest --build-and-test` of its project; each
# install is a FIXTURES_SETUP test that the tests of it require. Scripts do
# only what CMake does not: consumer/meson_autotools.cmake builds a Meson or
# autotools project, check_installed_package.cmake reads what an install
# holds, check_pkg_config.cmake reads its lista.pc and builds with it, and
# consumer/quoted.cmake compares docs/using.md with the projects it quotes.

find_program(LISTA_PKG_CONFIG NAMES pkg-config pkgconf)
set(consumer_source ${CMAKE_CURRENT_SOURCE_DIR}/consumer)
set(consumer_scratch ${CMAKE_CURRENT_BINARY_DIR}/consumer)
set(prefixes ${consumer_scratch}/prefixes)
set(multiarch_libdir lib/x86_64-linux-gnu)
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(multiarch_libdir lib/${CMAKE_LIBRARY_ARCHITECTURE})
endif()

# This build's generator, configuration, compiler and flags, for every CMake
# build below; ctest_config picks the configuration of a multi-config one.
get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
set(ctest_config)
set(build_type -DCMAKE_BUILD_TYPE=$<CONFIG>)
if(multi_config)
  set(ctest_config -C $<CONFIG>)
  set(build_type)
endif()
set(this_compiler -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CMAKE_CXX_FLAGS}"
  "-DCMAKE_EXE_LINKER_FLAGS=${CMAKE_EXE_LINKER_FLAGS}"
  "-DCMAKE_SHARED_LINKER_FLAGS=${CMAKE_EXE_LINKER_FLAGS}")
# A Windows tree's consumers are built with its toolchain file, and run
# under its Wine.
if(CMAKE_CROSSCOMPILING)
  string(REPLACE ";" "$<SEMICOLON>" emulator "${CMAKE_CROSSCOMPILING_EMULATOR}")
  list(APPEND this_compiler -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
    "-DCMAKE_CROSSCOMPILING_EMULATOR=${emulator}")
endif()
set(generator -G ${CMAKE_GENERATOR} -DCMAKE_MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM})
set(configure ${generator} ${build_type})

# Sets out_var to the single-value keyword and its value when the value is
# not empty, else to nothing: a keyword passed on without a value is read
# differently from CMake 3.31 on (policy CMP0174), and warned about.
function(given_keyword out_var keyword value)
  set(${out_var} PARENT_SCOPE)
  if(NOT value STREQUAL "")
    set(${out_var} ${keyword} ${value} PARENT_SCOPE)
  endif()
endfunction()

# A test of this file: ARGN are add_test's arguments after the name, then
# any of SETUP <fixture> and REQUIRES <fixtures>.
function(add_consumer_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SETUP" "REQUIRES")
  add_test(NAME ${name} ${arg_UNPARSED_ARGUMENTS})
  set_tests_properties(${name} PROPERTIES LABELS consumer
    SKIP_REGULAR_EXPRESSION "SKIPPED: " FIXTURES_REQUIRED "consumer_scratch;${arg_REQUIRES}")
  if(arg_SETUP)
    set_tests_properties(${name} PROPERTIES FIXTURES_SETUP ${arg_SETUP})
  endif()
endfunction()

# `ctest --build-and-test` of the CMake project source in a fresh cache:
# OPTIONS go to its configure step, TARGET is built (all unless given) in
# CONFIG (this build's unless given), TEST is its test step (its own ctest
# unless given); SETUP and REQUIRES as add_consumer_test takes them.
function(add_build_and_test name source)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "TARGET;CONFIG;SETUP" "OPTIONS;TEST;REQUIRES")
  if(arg_CONFIG)
    string(REPLACE "$<CONFIG>" ${arg_CONFIG} ctest_config "${ctest_config}")
    string(REPLACE "$<CONFIG>" ${arg_CONFIG} build_type "${build_type}")
  endif()
  if(NOT arg_TEST)
    set(arg_TEST ${CMAKE_CTEST_COMMAND} ${ctest_config} --output-on-failure)
  endif()
  set(target)
  if(arg_TARGET)
    set(target --build-target ${arg_TARGET})
  endif()
  given_keyword(setup SETUP "${arg_SETUP}")
  add_consumer_test(${name}
    COMMAND ${CMAKE_CTEST_COMMAND} ${ctest_config}
      --build-and-test ${source} ${consumer_scratch}/${name}
      --build-generator ${CMAKE_GENERATOR}
      --build-makeprogram ${CMAKE_MAKE_PROGRAM}
      ${target}
      --build-options --fresh ${build_type} ${arg_OPTIONS}
      --test-command ${arg_TEST}
    ${setup} REQUIRES ${arg_REQUIRES})
endfunction()

# A CMake consumer: the project in consumer/<folder> built with this build's
# compiler and flags, every warning an error, checks.cmake read after its
# project() call, GoogleTest hidden; ARGN are further configure options,
# then what add_consumer_test takes.
function(add_cmake_consumer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SETUP;REQUIRES")
  given_keyword(setup SETUP "${arg_SETUP}")
  add_build_and_test(${name} ${consumer_source}/${folder}
    OPTIONS ${this_compiler} -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
      -DCMAKE_PROJECT_lista_consumer_INCLUDE=${consumer_source}/checks.cmake
      -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON ${arg_UNPARSED_ARGUMENTS}
    ${setup} REQUIRES ${arg_REQUIRES})
endfunction()

# lista built from its sources without its tests (the compiler and flags
# given in OPTIONS), installed to prefixes/<prefix> as the set-up of
# fixture; TEST runs after the install (a move, or a check of it).
function(add_lista_install name prefix fixture)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "CONFIG" "OPTIONS;TEST")
  if(NOT arg_TEST)
    set(arg_TEST ${CMAKE_COMMAND} -E true)
  endif()
  given_keyword(config CONFIG "${arg_CONFIG}")
  add_build_and_test(${name} ${PROJECT_SOURCE_DIR} TARGET install ${config}
    OPTIONS -DLISTA_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX=${prefixes}/${prefix} ${arg_OPTIONS}
    TEST ${arg_TEST} SETUP ${fixture})
endfunction()

# A project of consumer/ built by Meson or the autotools.
function(add_other_consumer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "REQUIRES")
  add_consumer_test(${name}
    COMMAND ${CMAKE_COMMAND} -D PROJECT=${consumer_source}/${folder}
      -D WORK_DIR=${consumer_scratch}/${name} -D CXX=${CMAKE_CXX_COMPILER}
      "-D CXX_FLAGS=${CMAKE_CXX_FLAGS}" "-D LINKER_FLAGS=${CMAKE_EXE_LINKER_FLAGS}"
      ${arg_UNPARSED_ARGUMENTS} -P ${consumer_source}/meson_autotools.cmake
    REQUIRES ${arg_REQUIRES})
endfunction()

# Runs the program installed in prefixes/<prefix> against the report, with
# the environment given (a library path, or none).
function(add_installed_program_test name prefix environment)
  add_consumer_test(${name}
    COMMAND ${CMAKE_COMMAND} -D PROGRAM=${prefixes}/${prefix}/bin/lista
      -D EXPECTED=${report_expected} -D WORK_DIR=${consumer_scratch}/${name}
      -P ${CMAKE_CURRENT_SOURCE_DIR}/run_report.cmake
    ${ARGN})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT_MODIFICATION "${environment}")
endfunction()

# The scratch prefixes start empty in each run.
add_test(NAME Consumer.ScratchStartsEmpty COMMAND ${CMAKE_COMMAND} -E rm -rf ${consumer_scratch})
set_tests_properties(Consumer.ScratchStartsEmpty PROPERTIES
  LABELS consumer FIXTURES_SETUP consumer_scratch)

# The README's test command runs every test also where a tool is missing:
# without pkg-config, the tests of lista.pc skip, naming the install line.
if(NOT LISTA_PKG_CONFIG)
  message(STATUS "pkg-config not found: the pkg-config consumer tests are skipped "
    "(to run them: apt-get install pkgconf)")
endif()
# A check of lista.pc under prefixes/<prefix>: see check_pkg_config.cmake;
# ARGN are its further -D options, then REQUIRES <fixture>.
function(add_pkg_config_test name prefix)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "REQUIRES")
  if(NOT LISTA_PKG_CONFIG)
    add_consumer_test(${name} COMMAND ${CMAKE_COMMAND} -E echo
      "SKIPPED: not installed: pkg-config; apt-get install pkgconf runs this test")
    return()
  endif()
  add_consumer_test(${name}
    COMMAND ${CMAKE_COMMAND} -D PKG_CONFIG=${LISTA_PKG_CONFIG} -D PREFIX=${prefixes}/${prefix}
      -D CXX=${CMAKE_CXX_COMPILER} "-D CXX_FLAGS=${CMAKE_CXX_FLAGS}"
      "-D LINKER_FLAGS=${CMAKE_EXE_LINKER_FLAGS}" -D APP_DIR=${consumer_source}
      "-D EMULATOR=${emulator}" -D EXECUTABLE_SUFFIX=${CMAKE_EXECUTABLE_SUFFIX}
      -D PAGE_COMMANDS=${PROJECT_SOURCE_DIR}/tools/page-commands
      -D WORK_DIR=${consumer_scratch}/${name}
      ${arg_UNPARSED_ARGUMENTS} -P ${CMAKE_CURRENT_SOURCE_DIR}/check_pkg_config.cmake
    REQUIRES ${arg_REQUIRES})
endfunction()

# A Windows tree: this build installed, then the CMake consumer (through
# find_package) and the page's pkg-config lines for Windows (through the
# host's pkg-config), each built with this tree's compiler and flags and
# run under its Wine. A program linked to the DLLs finds them where the
# install puts them, in its bin folder, which these tests put on WINEPATH
# (Wine's PATH), as docs/using.md tells a user to. In a tree of both kinds
# the CMake consumer also asks for the static libraries (lista_SHARED_LIBS
# OFF), and that program runs without WINEPATH.
if(CMAKE_CROSSCOMPILING)
  if(LISTA_INSTALL)
    set(installed ${prefixes}/installed)
    add_consumer_test(Install.IntoAScratchPrefix
      COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --config $<CONFIG>
        --prefix ${installed}
      SETUP lista_installed)
    set(type STATIC_LIBRARY)
    if(lista_shared)
      set(type SHARED_LIBRARY)
    endif()
    add_cmake_consumer(Install.ConsumerFindsTheInstallInItsFindRoot .
      -DCMAKE_FIND_ROOT_PATH=${installed} -DCHECK_LISTA_TYPE=${type}
      REQUIRES lista_installed)
    # The program pkg-config's flags build imports no DLL beyond Windows'
    # own and, with DLLs, lista's, which it must import (joined by
    # $<SEMICOLON>: the list passes through the functions' arguments).
    list(JOIN lista_own_dlls "$<SEMICOLON>" dlls)
    set(imports -D OBJDUMP=${CMAKE_OBJDUMP} "-D IMPORTS=${dlls}")
    add_pkg_config_test(Install.ConsumerBuildsWithPkgConfigOnTheInstall installed
      -D PAGE_CXX=x86_64-w64-mingw32-g++-posix -D COMMANDS=using-mingw-pkg-config ${imports}
      REQUIRES lista_installed)
    set_tests_properties(Install.ConsumerFindsTheInstallInItsFindRoot
      Install.ConsumerBuildsWithPkgConfigOnTheInstall PROPERTIES
      ENVIRONMENT_MODIFICATION "WINEPATH=set:${installed}/${CMAKE_INSTALL_BINDIR}")
    if(LISTA_BUILD_STATIC_AND_SHARED)
      add_cmake_consumer(Install.ConsumerPicksTheStaticOfBothKindsInItsFindRoot .
        -DCMAKE_FIND_ROOT_PATH=${installed} -DCHECK_LISTA_TYPE=STATIC_LIBRARY
        -Dlista_SHARED_LIBS=OFF REQUIRES lista_installed)
      set_tests_properties(Install.ConsumerPicksTheStaticOfBothKindsInItsFindRoot PROPERTIES
        ENVIRONMENT_MODIFICATION "WINEPATH=unset:")
    endif()
  endif()
  return()
endif()

# docs/using.md quotes these projects as they stand; and the page's
# pkg-config command lines (using-pkg-config, using-pkg-config-eval) are
# those check_pkg_config.cmake runs.
set(quoted CMakeLists.txt add-subdirectory/CMakeLists.txt fetch-content/CMakeLists.txt
  meson/meson.build meson-modules/meson.build meson-pkg-config/meson.build
  meson-subproject/meson.build autotools/configure.ac autotools/Makefile.am)
list(TRANSFORM quoted PREPEND tests/consumer/)
add_consumer_test(Consumer.UsingPageQuotesTheProjectsAsTheyStand
  COMMAND ${CMAKE_COMMAND} -D DOC=${PROJECT_SOURCE_DIR}/docs/using.md
    -D SOURCE=${PROJECT_SOURCE_DIR} "-D FILES=${quoted}" -P ${consumer_source}/quoted.cmake)
# And each of them copies whole, its own app.cpp in it.
add_consumer_test(Consumer.EachProjectCopiesWholeWithItsApp
  COMMAND ${CMAKE_COMMAND} -D CONSUMER=${consumer_source} -P ${consumer_source}/copies.cmake)

# lista taken in as a guest, from its sources; and, with WITH_CPACK=ON
# (configured only), the consumer's CPack keeps its own default version.
foreach(way IN ITEMS AddSubdirectory FetchContent)
  string(REGEX REPLACE "([a-z])([A-Z])" "\\1-\\2" folder ${way})
  string(TOLOWER ${folder} folder)
  set(sources -DLISTA_SOURCE=${PROJECT_SOURCE_DIR})
  if(way STREQUAL "FetchContent")
    # FetchContent's own way to take sources at hand instead of its download.
    set(sources -DFETCHCONTENT_SOURCE_DIR_LISTA=${PROJECT_SOURCE_DIR})
  endif()
  add_cmake_consumer(Consumer.TakesListaThrough${way} ${folder} ${sources}
    -DBUILD_SHARED_LIBS=${lista_shared})
  add_consumer_test(Consumer.${way}LeavesCPackItsDefaultVersion
    COMMAND ${CMAKE_COMMAND} --fresh -S ${consumer_source}/${folder}
      -B ${consumer_scratch}/${way}-cpack ${configure} ${this_compiler} ${sources}
      -DCMAKE_PROJECT_lista_consumer_INCLUDE=${consumer_source}/checks.cmake
      -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DWITH_CPACK=ON)
endforeach()
add_cmake_consumer(Consumer.FindsListaInItsBuildTree . -Dlista_DIR=${PROJECT_BINARY_DIR})
add_other_consumer(Meson.TakesListaSourcesAsACMakeSubproject meson-subproject
  -D SOURCE=${PROJECT_SOURCE_DIR})

# lista configured on its own without GoogleTest: left to the default, it
# builds no tests and says so in one line; asked for them, it stops.
set(alone ${consumer_scratch}/without-gtest)
add_consumer_test(Configure.WithoutGoogleTestLeavesTheTestsOutSayingSo
  COMMAND ${CMAKE_COMMAND} --fresh -S ${PROJECT_SOURCE_DIR} -B ${alone} ${generator}
    ${this_compiler} -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
  SETUP lista_without_gtest)
set_tests_properties(Configure.WithoutGoogleTestLeavesTheTestsOutSayingSo PROPERTIES
  PASS_REGULAR_EXPRESSION "\n-- GoogleTest not found: building without lista's tests \\(to build them: apt-get install libgtest-dev\\)\n.*-- Generating done"
  FAIL_REGULAR_EXPRESSION "CMake (Error|Warning)|GTest")
add_consumer_test(Configure.WithoutGoogleTestListsNoTest
  COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${alone} -N REQUIRES lista_without_gtest)
set_tests_properties(Configure.WithoutGoogleTestListsNoTest PROPERTIES
  PASS_REGULAR_EXPRESSION "\nTotal Tests: 0\n")
add_consumer_test(Configure.WithoutGoogleTestStopsWhenAskedForTheTests
  COMMAND ${CMAKE_COMMAND} --fresh -S ${PROJECT_SOURCE_DIR} -B ${consumer_scratch}/tests-asked
    ${generator} ${this_compiler} -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DLISTA_BUILD_TESTS=ON)
set_tests_properties(Configure.WithoutGoogleTestStopsWhenAskedForTheTests PROPERTIES
  PASS_REGULAR_EXPRESSION "CMake Error at [^\n]*\n *lista's tests need GoogleTest")

if(LISTA_INSTALL)
  # This build installed, as it is; and installed again and moved.
  set(install_this ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --config $<CONFIG> --prefix)
  add_consumer_test(Install.IntoAScratchPrefix
    COMMAND ${install_this} ${prefixes}/installed SETUP lista_installed)
  add_consumer_test(Install.IntoAPrefixToMove
    COMMAND ${install_this} ${prefixes}/to-move SETUP lista_to_move)
  add_consumer_test(Install.MovesTheInstall
    COMMAND ${CMAKE_COMMAND} -E rename ${prefixes}/to-move ${prefixes}/moved
    REQUIRES lista_to_move SETUP lista_moved)

  # The moved install: it holds the public headers, README.md and LICENSE,
  # its program runs in its new place without a RUNPATH, the CMake consumer
  # builds against it, and find_package keeps to the package's rules.
  add_consumer_test(Install.MovedInstallHoldsTheHeadersAndDocs
    COMMAND ${CMAKE_COMMAND} -D PREFIX=${prefixes}/moved -D HEADERS=ON -D RUNPATH=
      -P ${CMAKE_CURRENT_SOURCE_DIR}/check_installed_package.cmake
    REQUIRES lista_moved)
  add_installed_program_test(Install.MovedProgramRuns moved
    "LD_LIBRARY_PATH=set:${prefixes}/moved/${CMAKE_INSTALL_LIBDIR}" REQUIRES lista_moved)
  add_cmake_consumer(Install.ConsumerFindsTheMovedInstall .
    -DCMAKE_PREFIX_PATH=${prefixes}/moved REQUIRES lista_moved)
  # find_package(lista <request>) with further options: it succeeds, or
  # fails saying failure.
  function(add_find_package_probe name request failure)
    add_consumer_test(Install.FindPackage${name}
      COMMAND ${CMAKE_COMMAND} --fresh -S ${consumer_source}/probe
        -B ${consumer_scratch}/probe-${name} ${configure} ${this_compiler}
        -DCMAKE_PREFIX_PATH=${prefixes}/moved "-DREQUEST=${request}" ${ARGN}
      REQUIRES lista_moved)
    if(failure)
      string(REPLACE " " "[ \t\r\n]+" failure "CMake Error .*${failure}")
      set_tests_properties(Install.FindPackage${name} PROPERTIES
        PASS_REGULAR_EXPRESSION "${failure}")
    endif()
  endfunction()
  add_find_package_probe(RefusesAnotherMajorVersion 2.0
    "compatible with requested version \"2.0\"")
  add_find_package_probe(TakesBothComponents "1.0 COMPONENTS list util" "")
  add_find_package_probe(RefusesAnUnknownComponent "1.0 COMPONENTS list queue"
    "lista has no component \"queue\"")
  # One kind installed: lista_SHARED_LIBS asks for it, and asking for the
  # other one fails; BUILD_SHARED_LIBS only prefers the other one.
  if(NOT LISTA_BUILD_STATIC_AND_SHARED)
    set(type STATIC_LIBRARY)
    set(other shared)
    set(other_on ON)
    if(lista_shared)
      set(type SHARED_LIBRARY)
      set(other static)
      set(other_on OFF)
    endif()
    add_find_package_probe(GivesTheKindInstalledAskedFor 1.0 ""
      -Dlista_SHARED_LIBS=${lista_shared} -DEXPECTED_TYPE=${type})
    add_find_package_probe(GivesTheKindInstalledWhateverBuildSharedLibsPrefers 1.0 ""
      -DBUILD_SHARED_LIBS=${other_on} -DEXPECTED_TYPE=${type})
    add_find_package_probe(RefusesTheKindNotInstalled 1.0
      "which asks for lista's ${other} libraries" -Dlista_SHARED_LIBS=${other_on})
  endif()
  add_pkg_config_test(Install.ConsumerBuildsWithPkgConfigOnTheMovedInstall moved
    -D INSTALLED_TO=${prefixes}/to-move REQUIRES lista_moved)

  # The installed tree as it is, for the consumers of other policies and
  # other build tools.
  # CMake 4 takes no project of policies older than 3.5.
  set(oldest)
  if(CMAKE_VERSION VERSION_GREATER_EQUAL 4.0)
    set(oldest -DCMAKE_POLICY_VERSION_MINIMUM=3.5)
  endif()
  add_cmake_consumer(Install.ConsumerOfTheOldestPoliciesFindsTheComponents old-cmake
    -DCMAKE_PREFIX_PATH=${prefixes}/installed ${oldest} REQUIRES lista_installed)
  foreach(way IN ITEMS CMakeWithoutModules CMakeModules PkgConfig)
    set(folder meson)
    if(way STREQUAL "CMakeModules")
      set(folder meson-modules)
    elseif(way STREQUAL "PkgConfig")
      set(folder meson-pkg-config)
      if(NOT LISTA_PKG_CONFIG)
        continue()
      endif()
    endif()
    add_other_consumer(Meson.FindsTheInstallThrough${way} ${folder}
      -D PREFIX=${prefixes}/installed REQUIRES lista_installed)
  endforeach()
  if(LISTA_PKG_CONFIG)
    add_other_consumer(Autotools.FindsTheInstallThroughPkgCheckModules autotools
      -D PREFIX=${prefixes}/installed REQUIRES lista_installed)
  endif()

  # An install to a relative --prefix names its absolute place; a /usr
  # install staged with DESTDIR names no system folder.
  add_consumer_test(Install.ToARelativePrefix
    COMMAND ${install_this} consumer/prefixes/relative
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} SETUP lista_relative)
  add_pkg_config_test(Install.PkgConfigOfARelativePrefixNamesItAbsolute relative
    REQUIRES lista_relative)
  add_consumer_test(Install.StagedAsAUsrInstall
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${prefixes}/usr-stage ${install_this} /usr
      --component development
    SETUP lista_usr)
  add_pkg_config_test(Install.PkgConfigOfAUsrInstallAddsNoSystemFolders usr-stage -D USR=ON
    REQUIRES lista_usr)

  # One build of both kinds, installed as a distribution does, then taken
  # in with each pick.
  add_lista_install(Install.OneBuildInstallsBothKinds both-kinds lista_both_kinds
    OPTIONS ${this_compiler} -DLISTA_BUILD_STATIC_AND_SHARED=ON
      -DCMAKE_INSTALL_LIBDIR=${multiarch_libdir}
    TEST ${CMAKE_COMMAND} -D PREFIX=${prefixes}/both-kinds -D LIBDIR=${multiarch_libdir}
      -D BOTH_KINDS=ON -D OBJDUMP=${CMAKE_OBJDUMP} -D RUNPATH=
      -P ${CMAKE_CURRENT_SOURCE_DIR}/check_installed_package.cmake)
  add_installed_program_test(Install.ProgramOfBothKindsRuns both-kinds
    "LD_LIBRARY_PATH=set:${prefixes}/both-kinds/${multiarch_libdir}" REQUIRES lista_both_kinds)
  foreach(pick IN ITEMS Static Shared Default)
    set(type SHARED_LIBRARY)
    set(asked -Dlista_SHARED_LIBS=ON)
    if(pick STREQUAL "Static")
      set(type STATIC_LIBRARY)
      set(asked -Dlista_SHARED_LIBS=OFF)
    elseif(pick STREQUAL "Default")
      set(asked)
    endif()
    set(name Install.ConsumerPicksThe${pick}OfBothKinds)
    if(pick STREQUAL "Default")
      set(name Install.ConsumerGetsTheSharedOfBothKindsByDefault)
    endif()
    add_cmake_consumer(${name} . -DCMAKE_PREFIX_PATH=${prefixes}/both-kinds
      -DCHECK_LISTA_TYPE=${type} ${asked} REQUIRES lista_both_kinds)
    if(asked)
      # A consumer's BUILD_SHARED_LIBS alone picks the same kind.
      string(REPLACE "lista_SHARED_LIBS" "BUILD_SHARED_LIBS" asked "${asked}")
      add_consumer_test(Install.ConsumersBuildSharedLibsPicksThe${pick}OfBothKinds
        COMMAND ${CMAKE_COMMAND} --fresh -S ${consumer_source} -B ${consumer_scratch}/${pick}-kind
          ${configure} ${this_compiler} -DCMAKE_PREFIX_PATH=${prefixes}/both-kinds
          -DCMAKE_PROJECT_lista_consumer_INCLUDE=${consumer_source}/checks.cmake
          -DCHECK_LISTA_TYPE=${type} ${asked}
        REQUIRES lista_both_kinds)
    endif()
  endforeach()
  # That install copied elsewhere, its lista.pc naming the first place.
  add_consumer_test(Install.CopiesTheBothKindsInstall
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${prefixes}/both-kinds ${prefixes}/both-kinds-moved
    REQUIRES lista_both_kinds SETUP lista_both_kinds_moved)
  add_pkg_config_test(Install.PkgConfigFindsTheMovedMultiarchInstall both-kinds-moved
    -D INSTALLED_TO=${prefixes}/both-kinds REQUIRES lista_both_kinds_moved)

  # A shared install with LISTA_RELOCATABLE, moved: the program runs from
  # its RUNPATH $ORIGIN/../lib/<multiarch>, with no library path.
  add_lista_install(Install.RelocatableBuildInstallsAndMoves relocatable lista_relocatable
    OPTIONS ${this_compiler} -DBUILD_SHARED_LIBS=ON -DLISTA_RELOCATABLE=ON
      -DCMAKE_INSTALL_LIBDIR=${multiarch_libdir}
    TEST ${CMAKE_COMMAND} -E rename ${prefixes}/relocatable ${prefixes}/relocatable-moved)
  add_consumer_test(Install.RelocatableProgramHasItsOriginRunpath
    COMMAND ${CMAKE_COMMAND} -D PREFIX=${prefixes}/relocatable-moved
      "-D RUNPATH=$ORIGIN/../${multiarch_libdir}"
      -P ${CMAKE_CURRENT_SOURCE_DIR}/check_installed_package.cmake
    REQUIRES lista_relocatable)
  add_installed_program_test(Install.RelocatableProgramRunsFromItsMovedTree relocatable-moved
    "LD_LIBRARY_PATH=unset:" REQUIRES lista_relocatable)
endif()

# The archives of each compiler's Release build, link-time optimised where
# that is safe, linked by the other compiler.
if(LISTA_INSTALL AND NOT CMAKE_CXX_FLAGS)
  find_program(LISTA_GXX g++)
  find_program(LISTA_CLANGXX clang++)
  set(builders Gcc Clang)
  set(linkers Clang Gcc)
  if(LISTA_GXX AND LISTA_CLANGXX)
    set(Gcc_cxx ${LISTA_GXX})
    set(Clang_cxx ${LISTA_CLANGXX})
    foreach(builder linker IN ZIP_LISTS builders linkers)
      add_lista_install(Install.${builder}ReleaseBuildInstalls ${builder}-release
        lista_${builder}_release CONFIG Release
        OPTIONS -DCMAKE_CXX_COMPILER=${${builder}_cxx} -DBUILD_SHARED_LIBS=${lista_shared})
      add_build_and_test(Install.${builder}BuildLinkedBy${linker} ${consumer_source} CONFIG Release
        OPTIONS -DCMAKE_CXX_COMPILER=${${linker}_cxx}
          -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
          -DCMAKE_PROJECT_lista_consumer_INCLUDE=${consumer_source}/checks.cmake
          -DCMAKE_PREFIX_PATH=${prefixes}/${builder}-release
        REQUIRES lista_${builder}_release)
    endforeach()
  else()
    set(missing)
    set(packages)
    if(NOT LISTA_GXX)
      list(APPEND missing g++)
      list(APPEND packages g++)
    endif()
    if(NOT LISTA_CLANGXX)
      list(APPEND missing clang++)
      list(APPEND packages clang)
    endif()
    list(JOIN missing ", " missing)
    list(JOIN packages " " packages)
    message(STATUS "${missing} not found: the tests that link one compiler's build with the "
      "other's are skipped (to run them: apt-get install ${packages})")
    foreach(builder linker IN ZIP_LISTS builders linkers)
      foreach(name ReleaseBuildInstalls BuildLinkedBy${linker})
        add_consumer_test(Install.${builder}${name} COMMAND ${CMAKE_COMMAND} -E echo
          "SKIPPED: not installed: ${missing}; apt-get install ${packages} runs this test")
      endforeach()
    endforeach()
  endif()
endif()
