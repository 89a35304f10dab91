# SPDX-License-Identifier: MIT
# Runs the two sh blocks of CONTRIBUTING.md's "Releasing", read by
# tools/page-commands: the dch line that opens 1.1.0
# (contributing-release-open) and the lines that release it
# (contributing-release-finish), on a small copy of a released
# 1.0.0 made in WORK_DIR, as someone other than the Maintainer (DEBEMAIL
# names someone else, EMAIL is unset). Each must give an entry signed by the
# Maintainer of SOURCE_DIR's debian/control, with no non-maintainer upload
# line, UNRELEASED after the first and unstable after the second; and with
# the page's other edits made, check_versions.cmake passes on the copy. The
# release must record what 1.1.0 exported first, so that a function listed
# with 1.1.0 after it fails the check.
#
#   cmake -D SOURCE_DIR=<lista's source> -D WORK_DIR=<dir> -P check_release_steps.cmake

cmake_minimum_required(VERSION 3.25)

find_program(DCH dch)
if(NOT DCH)
  message(STATUS "SKIPPED: the release steps need dch. Install it with: apt-get install devscripts")
  return()
endif()

execute_process(COMMAND bash "${SOURCE_DIR}/tools/page-commands" contributing-release-open
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(status EQUAL 3)
  message(STATUS "SKIPPED: the release steps are not read: ${err}")
  return()
endif()

file(STRINGS "${SOURCE_DIR}/debian/control" maintainer REGEX "^Maintainer: ")
string(REGEX REPLACE "^Maintainer: " "" maintainer "${maintainer}")

set(tree "${WORK_DIR}/lista")
file(REMOVE_RECURSE "${WORK_DIR}")
file(COPY "${SOURCE_DIR}/debian/control" DESTINATION "${tree}/debian")
file(WRITE "${tree}/debian/changelog" "lista (1.0.0-1) unstable; urgency=medium\n\n"
  "  * Initial release.\n\n -- ${maintainer}  Wed, 23 Dec 2026 22:00:00 +0000\n")
file(WRITE "${tree}/CMakeLists.txt" "project(lista\n  VERSION 1.0.0\n  LANGUAGES CXX)\n")
file(WRITE "${tree}/CHANGELOG.md" "# Changes\n\n## 1.0.0\n\n- `create_list`.\n")
file(WRITE "${tree}/tests/data/exports_list.txt" "1.0.0 lista::create_list()\n")
file(WRITE "${tree}/tests/data/releases/1.0.0.txt" "exports_list.txt lista::create_list()\n")
file(COPY "${CMAKE_CURRENT_LIST_DIR}/check_versions.cmake" DESTINATION "${tree}/tests")

# run_block(<name> <distribution>): the page's block run in the copy, and
# the top entry it leaves.
function(run_block name distribution)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env "DEBEMAIL=Someone Else <someone@example.org>"
      --unset=EMAIL --unset=DEBFULLNAME --unset=NAME
      bash "${SOURCE_DIR}/tools/page-commands" --run ${name}
    WORKING_DIRECTORY "${tree}" INPUT_FILE /dev/null
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "CONTRIBUTING.md's block failed (${status}):\n${out}")
  endif()
  file(READ "${tree}/debian/changelog" changelog)
  string(FIND "${changelog}" "\nlista (1.0.0-1)" previous)
  string(SUBSTRING "${changelog}" 0 ${previous} entry)
  if(NOT entry MATCHES "^lista \\(1\\.1\\.0-1\\) ${distribution};"
      OR NOT entry MATCHES "\n -- ${maintainer}  [^\n]+\n"
      OR entry MATCHES "Non-maintainer upload")
    message(FATAL_ERROR "CONTRIBUTING.md's block ${name}\nrun by someone else did not "
      "give lista (1.1.0-1) ${distribution} signed by ${maintainer}, with no non-maintainer "
      "upload, but:\n${entry}")
  endif()
endfunction()

# check_versions(<step> [<fragment>]): check_versions.cmake passes on the
# copy after <step>, or with <fragment> fails saying it.
function(check_versions step)
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${tree}"
      -P "${CMAKE_CURRENT_LIST_DIR}/check_versions.cmake"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(REGEX REPLACE "[ \n]+" " " said "${out}")
  string(FIND "${said}" "${ARGV1}" at)
  if(ARGC EQUAL 1 AND NOT status EQUAL 0)
    message(FATAL_ERROR "After ${step}, check_versions.cmake fails:\n${out}")
  elseif(ARGC EQUAL 2 AND (status EQUAL 0 OR at EQUAL -1))
    message(FATAL_ERROR "After ${step}, check_versions.cmake does not fail saying "
      "\"${ARGV1}\":\n${out}")
  endif()
endfunction()

# Opening 1.1.0 with a new function: the dch line, and the page's two edits.
run_block(contributing-release-open UNRELEASED)
file(WRITE "${tree}/CMakeLists.txt" "project(lista\n  VERSION 1.1.0\n  LANGUAGES CXX)\n")
file(WRITE "${tree}/CHANGELOG.md"
  "# Changes\n\n## 1.1.0 (unreleased)\n\n- `make_list`.\n\n## 1.0.0\n\n- `create_list`.\n")
file(APPEND "${tree}/tests/data/exports_list.txt" "1.1.0 lista::make_list()\n")
check_versions("opening 1.1.0")
execute_process(COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${tree}" -DRECORD_RELEASE=ON
    -P "${CMAKE_CURRENT_LIST_DIR}/check_versions.cmake"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(status EQUAL 0 OR EXISTS "${tree}/tests/data/releases/1.1.0.txt")
  message(FATAL_ERROR "check_versions.cmake recorded 1.1.0 before its release:\n${out}")
endif()

# Releasing it: the heading, then the page's block.
file(READ "${tree}/CHANGELOG.md" changes)
string(REPLACE "## 1.1.0 (unreleased)" "## 1.1.0" changes "${changes}")
file(WRITE "${tree}/CHANGELOG.md" "${changes}")
run_block(contributing-release-finish unstable)
if(NOT EXISTS "${tree}/tests/data/releases/1.1.0.txt")
  message(FATAL_ERROR "CONTRIBUTING.md's block contributing-release-finish did not write "
    "tests/data/releases/1.1.0.txt, the record of what 1.1.0 exported first")
endif()
file(STRINGS "${tree}/tests/data/releases/1.1.0.txt" recorded REGEX "^[^#]")
if(NOT recorded STREQUAL "exports_list.txt lista::make_list()")
  message(FATAL_ERROR "CONTRIBUTING.md's block contributing-release-finish recorded "
    "\"${recorded}\" as what 1.1.0 exported first, not \"exports_list.txt lista::make_list()\"")
endif()
check_versions("releasing 1.1.0")

# A function listed with 1.1.0 once it is released.
file(APPEND "${tree}/tests/data/exports_list.txt" "1.1.0 lista::clear(lista::List*)\n")
string(REPLACE "- `make_list`." "- `make_list`, `lista::clear(list)`." changes "${changes}")
file(WRITE "${tree}/CHANGELOG.md" "${changes}")
check_versions("adding lista::clear to the released 1.1.0"
  "lista::clear(lista::List*) is listed as 1.1.0, which was released without it")

message(STATUS "CONTRIBUTING.md's release steps, run by someone else, open and release 1.1.0 "
  "signed by ${maintainer}, the versions agree after each, and the release's record keeps "
  "a function out of 1.1.0")
