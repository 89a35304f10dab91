# SPDX-License-Identifier: MIT
# check_versions.cmake on small source trees made in WORK_DIR, one a case:
# the version in CMakeLists.txt, the top line of debian/changelog, the
# sections of CHANGELOG.md and the export list. A case that must fail names
# the words its message must hold: which place differs, and what to write.
#
#   cmake -D CHECK=<check_versions.cmake> -D WORK_DIR=<dir> -P check_versions_cases.cmake

cmake_minimum_required(VERSION 3.25)

set(released_1_0 "## 1.0.0\n\n- `create_list`, `get(list, index)`.\n")
set(prepared_1_1 "## 1.1.0 (unreleased)\n\n- `make_list`.\n\n${released_1_0}")
set(old_exports "1.0.0 lista::create_list()\n1.0.0 lista::get(lista::List const*, int)\n")
set(new_exports "${old_exports}1.1.0 lista::make_list()\n")

# Each case: its name, then "cmake=", "debian=" (version and distribution), "changes=", "exports=" and
# "expect=" (PASS, or the fragments of the failure, separated by "|").
set(cases
  "released-agree|1.0.0|1.0.0-1 unstable|${released_1_0}|${old_exports}|PASS"
  "prepared-agree|1.1.0|1.1.0-1 UNRELEASED|${prepared_1_1}|${new_exports}|PASS"
  "debian-revision-and-epoch|1.0.0|2:1.0.0-3 unstable|${released_1_0}|${old_exports}|PASS"
  "cmake-differs|1.0.0|1.1.0-1 UNRELEASED|${prepared_1_1}|${new_exports}|CMakeLists.txt says 1.0.0 where debian/changelog and CHANGELOG.md say 1.1.0|set VERSION 1.1.0 in project()"
  "debian-differs|1.0.0|1.1.0-1 UNRELEASED|${released_1_0}|${old_exports}|debian/changelog says 1.1.0 where CMakeLists.txt and CHANGELOG.md say 1.0.0|bring debian/changelog back to 1.0.0|set VERSION 1.1.0 in project()"
  "debian-behind|1.1.0|1.0.0-1 unstable|${prepared_1_1}|${new_exports}|debian/changelog says 1.0.0 where CMakeLists.txt and CHANGELOG.md say 1.1.0|dch --controlmaint -v 1.1.0-1"
  "changelog-differs|1.1.0|1.1.0-1 UNRELEASED|${released_1_0}|${old_exports}|CHANGELOG.md says 1.0.0 where CMakeLists.txt and debian/changelog say 1.1.0|\"## 1.1.0 (unreleased)\" at the top of CHANGELOG.md"
  "all-three-differ|1.2.0|1.1.0-1 UNRELEASED|${released_1_0}|${old_exports}|each name another|dch --controlmaint -v 1.2.0-1|\"## 1.2.0 (unreleased)\" at the top"
  "changelog-released-debian-not|1.1.0|1.1.0-1 UNRELEASED|## 1.1.0\n\n- `make_list`.\n\n${released_1_0}|${new_exports}|\"## 1.1.0\" says it is released|dch --controlmaint --release"
  "debian-released-changelog-not|1.1.0|1.1.0-1 unstable|${prepared_1_1}|${new_exports}|says 1.1.0 is unreleased|its section is \"## 1.1.0\""
  "new-function-before-its-release-opens|1.0.0|1.0.0-1 unstable|${released_1_0}|${new_exports}|lista::make_list() is listed as 1.1.0, which is not open yet|Name `make_list` in the section of 1.1.0|VERSION 1.1.0 in project()|dch --controlmaint -v 1.1.0-1|\"## 1.1.0 (unreleased)\" at the top of CHANGELOG.md"
  "new-function-as-a-released-version|1.1.0|1.1.0-1 UNRELEASED|${prepared_1_1}|${old_exports}1.0.0 lista::make_list()\n|lista::make_list() is listed as 1.0.0, a released version|write \"1.1.0 lista::make_list()\""
  "new-function-as-the-last-release|1.0.0|1.0.0-1 unstable|${released_1_0}|${old_exports}1.0.0 lista::make_list()\n|write \"1.1.0 lista::make_list()\"|opens it: VERSION 1.1.0"
  "new-function-left-out-of-its-section|1.1.0|1.1.0-1 UNRELEASED|## 1.1.0 (unreleased)\n\n- Faster.\n\n${released_1_0}|${new_exports}|name `make_list` in that section"
  "version-with-no-section|1.1.0|1.1.0-1 UNRELEASED|${prepared_1_1}|${old_exports}1.0.5 lista::make_list()\n|listed as 1.0.5, which is no version of CHANGELOG.md (1.1.0, 1.0.0)|write \"1.1.0 lista::make_list()\"")

file(REMOVE_RECURSE "${WORK_DIR}")
set(failed)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(POP_FRONT fields name cmake_version debian_version changes exports expect)
  set(tree "${WORK_DIR}/${name}")
  file(WRITE "${tree}/CMakeLists.txt"
    "cmake_minimum_required(VERSION 3.25)\nproject(lista\n  VERSION ${cmake_version}\n  LANGUAGES CXX)\n")
  string(REGEX REPLACE "^([^ ]+) (.+)$" "lista (\\1) \\2" debian_line "${debian_version}")
  file(WRITE "${tree}/debian/changelog" "${debian_line}; urgency=medium\n\n"
    "  * A change.\n\n -- lista maintainers <m@example.org>  Wed, 23 Dec 2026 22:00:00 +0000\n")
  file(WRITE "${tree}/CHANGELOG.md" "# Changes\n\n${changes}")
  file(WRITE "${tree}/tests/data/exports_list.txt" "# The functions.\n${exports}")
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${tree}" -P "${CHECK}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # The message as written, its lines joined again.
  string(REGEX REPLACE "[ \n]+" " " said "${out}${err}")
  if(expect STREQUAL "PASS")
    if(NOT status EQUAL 0)
      list(APPEND failed "${name}: failed where it must pass:\n${out}${err}")
    endif()
    continue()
  endif()
  if(status EQUAL 0)
    list(APPEND failed "${name}: passed where it must fail:\n${out}${err}")
    continue()
  endif()
  foreach(fragment IN LISTS expect fields)
    string(FIND "${said}" "${fragment}" at)
    if(at EQUAL -1)
      list(APPEND failed "${name}: the failure does not say \"${fragment}\":\n${out}${err}")
    endif()
  endforeach()
endforeach()
if(failed)
  list(JOIN failed "\n" failed_text)
  message(FATAL_ERROR "${failed_text}")
endif()
list(LENGTH cases count)
message(STATUS "check_versions.cmake passes or fails, saying what to write, in each of ${count} cases")
