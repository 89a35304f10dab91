# SPDX-License-Identifier: MIT
# check_versions.cmake on small source trees made in WORK_DIR, one a case:
# the version in CMakeLists.txt, the top line of debian/changelog, the
# sections of CHANGELOG.md, the export list and the records of releases. A
# case that must fail names the words its message must hold: which place
# differs, and what to write in which file.
#
#   cmake -D CHECK=<check_versions.cmake> -D WORK_DIR=<dir> -P check_versions_cases.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/case_verdicts.cmake)

set(released_1_0 "## 1.0.0\n\n- `create_list`, `get(list, index)`.\n")
set(prepared_1_1 "## 1.1.0 (unreleased)\n\n- `make_list`.\n\n${released_1_0}")
set(released_1_1 "## 1.1.0\n\n- `lista::make_list()`.\n\n${released_1_0}")
set(old_exports "1.0.0 lista::create_list()\n1.0.0 lista::get(lista::List const*, int)\n")
set(new_exports "${old_exports}1.1.0 lista::make_list()\n")
set(record_1_0 "1.0.0:exports_list.txt lista::create_list()\nexports_list.txt lista::get(lista::List const*, int)\n")
set(records_1_1 "${record_1_0}&1.1.0:exports_list.txt lista::make_list()\n")
# 1.1.0 released, then lista::clear listed with it and named in its section.
set(clear_in_1_1 "## 1.1.0\n\n- `lista::make_list()`, `lista::clear(list)`.\n\n${released_1_0}")
set(clear_exports "${new_exports}1.1.0 lista::clear(lista::List*)\n")

# Each case: its name, then "cmake=" (the version, "-" for none), "debian=" (version and
# distribution, or ">" and the whole top line), "changes=", "exports=", "records=" (each
# "<version>:<lines>", separated by "&") and "expect=" (PASS, or the fragments of the failure,
# separated by "|").
set(cases
  # The versions agree.
  "released-agree|1.0.0|1.0.0-1 unstable|${released_1_0}|${old_exports}|${record_1_0}|PASS"
  "prepared-agree|1.1.0|1.1.0-1 UNRELEASED|${prepared_1_1}|${new_exports}|${record_1_0}|PASS"
  "released-again-agree|1.1.0|1.1.0-1 unstable|${released_1_1}|${new_exports}|${records_1_1}|PASS"
  "debian-revision-and-epoch|1.0.0|2:1.0.0-3 unstable|${released_1_0}|${old_exports}|${record_1_0}|PASS"
  # A place that names no version the check can read.
  "cmake-without-version|-|1.1.0-1 UNRELEASED|${prepared_1_1}|${new_exports}|${record_1_0}|CMakeLists.txt: no project(lista VERSION|CMakeLists.txt: VERSION 1.1.0 in project(lista ...)"
  "debian-top-line-unreadable|1.1.0|>lista 1.1.0-1 UNRELEASED|${prepared_1_1}|${new_exports}|${record_1_0}|the top line \"lista 1.1.0-1 UNRELEASED\" is not|debian/changelog: \"lista (1.1.0-1) UNRELEASED; urgency=medium\" as its top line"
  "changelog-without-sections|1.1.0|1.1.0-1 UNRELEASED|Nothing yet.\n|${new_exports}|${record_1_0}|CHANGELOG.md has no section|CHANGELOG.md: the section \"## 1.1.0 (unreleased)\" at the top while 1.1.0 is being prepared, \"## 1.1.0\" once it is released"
  "top-heading-without-version|1.1.0|1.1.0-1 UNRELEASED|## Unreleased\n\n- `make_list`.\n\n${released_1_0}|${new_exports}|${record_1_0}|the heading \"## Unreleased\" is not|CHANGELOG.md: \"## 1.1.0 (unreleased)\" while 1.1.0 is being prepared, \"## 1.1.0\" once it is released, in place of \"## Unreleased\""
  "older-heading-without-version|1.1.0|1.1.0-1 UNRELEASED|## 1.1.0 (unreleased)\n\n- `make_list`.\n\n## First\n\n- `create_list`.\n|${new_exports}|${record_1_0}|CHANGELOG.md: \"## <major>.<minor>.<patch>\", the version of that release, in place of \"## First\""
  "unreleased-below-another|1.1.0|1.1.0-1 UNRELEASED|## 1.1.0 (unreleased)\n\n- `make_list`.\n\n## 1.0.0 (unreleased)\n\n- `create_list`.\n|${new_exports}|${record_1_0}|\"## 1.0.0 (unreleased)\" is below another section|CHANGELOG.md: \"## 1.0.0\" in place of \"## 1.0.0 (unreleased)\""
  "export-line-without-version|1.1.0|1.1.0-1 UNRELEASED|${prepared_1_1}|${old_exports}lista::make_list()\n|${record_1_0}|tests/data/exports_list.txt: \"lista::make_list()\" is not \"<version> <function>\"|tests/data/exports_list.txt: \"1.1.0 lista::make_list()\", if it is new since the last release, in place of \"lista::make_list()\""
  "export-line-without-function|1.1.0|1.1.0-1 UNRELEASED|${prepared_1_1}|${old_exports}1.1.0 make_list\n|${record_1_0}|\"1.1.0 make_list\" is not \"<version> <function>\"|tests/data/exports_list.txt: \"<version> <function>\", the version that first exported it and the function as c++filt writes it, in place of \"1.1.0 make_list\""
  # The three places name more than one version.
  "cmake-differs|1.0.0|1.1.0-1 UNRELEASED|${prepared_1_1}|${new_exports}|${record_1_0}|CMakeLists.txt says 1.0.0 where debian/changelog and CHANGELOG.md say 1.1.0|CMakeLists.txt: VERSION 1.1.0 in project(lista ...)"
  "cmake-ahead|1.1.0|1.0.0-1 unstable|${released_1_0}|${old_exports}|${record_1_0}|debian/changelog: the entry of 1.1.0-1 on top, from dch --controlmaint -v 1.1.0-1|CMakeLists.txt goes back to 1.0.0: CMakeLists.txt: VERSION 1.0.0 in project(lista ...)"
  "debian-ahead|1.0.0|1.1.0-1 UNRELEASED|${released_1_0}|${old_exports}|${record_1_0}|debian/changelog says 1.1.0 where CMakeLists.txt and CHANGELOG.md say 1.0.0|CMakeLists.txt: VERSION 1.1.0 in project(lista ...)|CHANGELOG.md: the section \"## 1.1.0 (unreleased)\" at the top|debian/changelog goes back to 1.0.0: debian/changelog: its top entry, 1.1.0-1, taken out"
  "debian-behind|1.1.0|1.0.0-1 unstable|${prepared_1_1}|${new_exports}|${record_1_0}|debian/changelog says 1.0.0 where CMakeLists.txt and CHANGELOG.md say 1.1.0|debian/changelog: the entry of 1.1.0-1 on top, from dch --controlmaint -v 1.1.0-1"
  "changelog-behind|1.1.0|1.1.0-1 UNRELEASED|${released_1_0}|${old_exports}|${record_1_0}|CHANGELOG.md says 1.0.0 where CMakeLists.txt and debian/changelog say 1.1.0|CHANGELOG.md: the section \"## 1.1.0 (unreleased)\" at the top"
  "changelog-ahead|1.0.0|1.0.0-1 unstable|${prepared_1_1}|${new_exports}|${record_1_0}|CHANGELOG.md says 1.1.0 where CMakeLists.txt and debian/changelog say 1.0.0|CHANGELOG.md goes back to 1.0.0: CHANGELOG.md: its top section, of 1.1.0, taken out"
  "all-three-differ|1.2.0|1.1.0-1 UNRELEASED|${released_1_0}|${old_exports}|${record_1_0}|each name another|debian/changelog: the entry of 1.2.0-1 on top, from dch --controlmaint -v 1.2.0-1|CHANGELOG.md: the section \"## 1.2.0 (unreleased)\" at the top"
  # CHANGELOG.md and debian/changelog disagree on whether the version is released.
  "changelog-released-debian-not|1.1.0|1.1.0-1 UNRELEASED|${released_1_1}|${new_exports}|${records_1_1}|\"## 1.1.0\" says it is released|CHANGELOG.md: \"## 1.1.0 (unreleased)\" in place of \"## 1.1.0\"|debian/changelog: the entry finished by dch --controlmaint --release --distribution unstable \"\""
  "debian-released-changelog-not|1.1.0|1.1.0-1 unstable|${prepared_1_1}|${new_exports}|${record_1_0}|says 1.1.0 is unreleased|debian/changelog: UNRELEASED in place of unstable in the top line|CHANGELOG.md: \"## 1.1.0\" in place of \"## 1.1.0 (unreleased)\"|tests/data/releases/1.1.0.txt: the record of the release, written by cmake -D SOURCE_DIR=. -D RECORD_RELEASE=ON -P tests/check_versions.cmake"
  # A listed function and the sections of CHANGELOG.md.
  "new-function-before-its-release-opens|1.0.0|1.0.0-1 unstable|${released_1_0}|${new_exports}|${record_1_0}|lista::make_list() is listed as 1.1.0, which is not open yet|CMakeLists.txt: VERSION 1.1.0 in project(lista ...)|debian/changelog: the entry of 1.1.0-1 on top, from dch --controlmaint -v 1.1.0-1|CHANGELOG.md: the section \"## 1.1.0 (unreleased)\" at the top, with a line naming `lista::make_list`"
  "new-function-as-a-released-version|1.1.0|1.1.0-1 UNRELEASED|${prepared_1_1}|${old_exports}1.0.0 lista::make_list()\n|${record_1_0}|lista::make_list() is listed as 1.0.0, which was released without it|tests/data/exports_list.txt: \"1.1.0 lista::make_list()\" in place of \"1.0.0 lista::make_list()\"|CHANGELOG.md: under `## 1.1.0 (unreleased)`, a line naming `lista::make_list`"
  "new-function-as-the-last-release|1.0.0|1.0.0-1 unstable|${released_1_0}|${old_exports}1.0.0 lista::make_list()\n|${record_1_0}|tests/data/exports_list.txt: \"1.1.0 lista::make_list()\" in place of \"1.0.0 lista::make_list()\"|CMakeLists.txt: VERSION 1.1.0 in project(lista ...)|CHANGELOG.md: the section \"## 1.1.0 (unreleased)\" at the top, with a line naming `lista::make_list`"
  "new-function-left-out-of-its-section|1.1.0|1.1.0-1 UNRELEASED|## 1.1.0 (unreleased)\n\n- Faster.\n\n${released_1_0}|${new_exports}|${record_1_0}|lista::make_list() is listed as 1.1.0, whose section of CHANGELOG.md does not name it|CHANGELOG.md: under `## 1.1.0 (unreleased)`, a line naming `lista::make_list`"
  "released-function-left-out-of-its-section|1.0.0|1.0.0-1 unstable|## 1.0.0\n\n- `create_list`.\n|${old_exports}|${record_1_0}|CHANGELOG.md: under `## 1.0.0`, a line naming `lista::get`"
  "version-with-no-section|1.1.0|1.1.0-1 UNRELEASED|${prepared_1_1}|${old_exports}1.0.5 lista::make_list()\n|${record_1_0}|listed as 1.0.5, which is no version of CHANGELOG.md (1.1.0, 1.0.0)|tests/data/exports_list.txt: \"1.1.0 lista::make_list()\" in place of \"1.0.5 lista::make_list()\""
  # The ways CHANGELOG.md names a function: with or without its namespace and an argument list.
  "named-with-namespace|1.1.0|1.1.0-1 UNRELEASED|## 1.1.0 (unreleased)\n\n- `lista::make_list`.\n\n${released_1_0}|${new_exports}|${record_1_0}|PASS"
  "named-with-namespace-and-arguments|1.1.0|1.1.0-1 UNRELEASED|## 1.1.0 (unreleased)\n\n- `lista::make_list()` returns a new list.\n\n${released_1_0}|${new_exports}|${record_1_0}|PASS"
  "named-with-arguments|1.1.0|1.1.0-1 UNRELEASED|## 1.1.0 (unreleased)\n\n- `make_list(values, count)`.\n\n${released_1_0}|${new_exports}|${record_1_0}|PASS"
  "named-with-arguments-on-two-lines|1.1.0|1.1.0-1 UNRELEASED|## 1.1.0 (unreleased)\n\n- `lista::make_list(values,\n  count)`.\n\n${released_1_0}|${new_exports}|${record_1_0}|PASS"
  "named-with-nested-namespaces|1.1.0|1.1.0-1 UNRELEASED|## 1.1.0 (unreleased)\n\n- `lista::v2::make_list()`.\n\n${released_1_0}|${old_exports}1.1.0 lista::v2::make_list()\n|${record_1_0}|PASS"
  "named-in-another-namespace|1.1.0|1.1.0-1 UNRELEASED|## 1.1.0 (unreleased)\n\n- `std::make_list()`.\n\n${released_1_0}|${new_exports}|${record_1_0}|CHANGELOG.md: under `## 1.1.0 (unreleased)`, a line naming `lista::make_list`"
  "named-as-a-longer-name|1.1.0|1.1.0-1 UNRELEASED|## 1.1.0 (unreleased)\n\n- `make_list_of(values)`.\n\n${released_1_0}|${new_exports}|${record_1_0}|CHANGELOG.md: under `## 1.1.0 (unreleased)`, a line naming `lista::make_list`"
  # A released version is frozen: its record holds what it exported first.
  "function-added-to-a-released-version|1.1.0|1.1.0-1 unstable|${clear_in_1_1}|${clear_exports}|${records_1_1}|tests/data/exports_list.txt: lista::clear(lista::List*) is listed as 1.1.0, which was released without it|tests/data/exports_list.txt: \"1.2.0 lista::clear(lista::List*)\" in place of \"1.1.0 lista::clear(lista::List*)\"|CMakeLists.txt: VERSION 1.2.0 in project(lista ...)|debian/changelog: the entry of 1.2.0-1 on top, from dch --controlmaint -v 1.2.0-1|CHANGELOG.md: the section \"## 1.2.0 (unreleased)\" at the top, with a line naming `lista::clear`|CHANGELOG.md: `lista::clear` taken out of `## 1.1.0`"
  "function-added-to-a-released-version-while-the-next-is-open|1.2.0|1.2.0-1 UNRELEASED|## 1.2.0 (unreleased)\n\n- Faster.\n\n${clear_in_1_1}|${clear_exports}|${records_1_1}|lista::clear(lista::List*) is listed as 1.1.0, which was released without it|tests/data/exports_list.txt: \"1.2.0 lista::clear(lista::List*)\" in place of \"1.1.0 lista::clear(lista::List*)\"|CHANGELOG.md: under `## 1.2.0 (unreleased)`, a line naming `lista::clear`"
  "function-added-to-an-older-release|1.1.0|1.1.0-1 unstable|${released_1_1}|${new_exports}1.0.0 lista::clear(lista::List*)\n|${records_1_1}|lista::clear(lista::List*) is listed as 1.0.0, which was released without it|\"1.2.0 lista::clear(lista::List*)\" in place of \"1.0.0 lista::clear(lista::List*)\""
  "released-without-its-record|1.1.0|1.1.0-1 unstable|${released_1_1}|${new_exports}|${record_1_0}|CHANGELOG.md says 1.1.0 is released, and tests/data/releases/1.1.0.txt|tests/data/releases/1.1.0.txt: written by cmake -D SOURCE_DIR=. -D RECORD_RELEASE=ON -P tests/check_versions.cmake"
  "older-release-without-its-record|1.1.0|1.1.0-1 unstable|${released_1_1}|${new_exports}|1.1.0:exports_list.txt lista::make_list()\n|tests/data/releases/1.0.0.txt, the record of what it exported first, is missing|tests/data/releases/1.0.0.txt: as the release of 1.0.0 wrote it"
  "no-records|1.0.0|1.0.0-1 unstable|${released_1_0}|${old_exports}||tests/data/releases/1.0.0.txt: written by cmake -D SOURCE_DIR=. -D RECORD_RELEASE=ON"
  "record-of-the-version-being-prepared|1.1.0|1.1.0-1 UNRELEASED|${prepared_1_1}|${new_exports}|${records_1_1}|tests/data/releases/1.1.0.txt records a release of 1.1.0, which CHANGELOG.md does not have|tests/data/releases/1.1.0.txt: taken out"
  "record-not-named-for-a-version|1.0.0|1.0.0-1 unstable|${released_1_0}|${old_exports}|${record_1_0}&latest:|tests/data/releases/latest.txt is not named for a version|tests/data/releases/latest.txt: taken out, or named for the version"
  "record-line-unreadable|1.0.0|1.0.0-1 unstable|${released_1_0}|${old_exports}|1.0.0:lista::create_list()\nexports_list.txt lista::get(lista::List const*, int)\n|tests/data/releases/1.0.0.txt: \"lista::create_list()\" is not \"exports_<library>.txt <function>\"|tests/data/releases/1.0.0.txt: as that release wrote it"
  "recorded-function-no-longer-listed|1.0.0|1.0.0-1 unstable|${released_1_0}|1.0.0 lista::create_list()\n|${record_1_0}|tests/data/releases/1.0.0.txt says 1.0.0 exported lista::get(lista::List const*, int) first, and no export list has it now|tests/data/exports_list.txt: \"1.0.0 lista::get(lista::List const*, int)\", back in"
  "recorded-function-given-another-version|1.1.0|1.1.0-1 UNRELEASED|${prepared_1_1}|1.0.0 lista::create_list()\n1.1.0 lista::get(lista::List const*, int)\n1.1.0 lista::make_list()\n|${record_1_0}|lista::get(lista::List const*, int) is listed as 1.1.0, while tests/data/releases/1.0.0.txt says 1.0.0 exported it first|tests/data/exports_list.txt: \"1.0.0 lista::get(lista::List const*, int)\" in place of \"1.1.0 lista::get(lista::List const*, int)\""
  "recorded-function-in-another-list|1.0.0|1.0.0-1 unstable|${released_1_0}|${old_exports}|1.0.0:exports_util.txt lista::create_list()\nexports_list.txt lista::get(lista::List const*, int)\n|tests/data/exports_util.txt: \"1.0.0 lista::create_list()\"|tests/data/exports_list.txt: \"1.0.0 lista::create_list()\" taken out"
  "function-of-an-older-major-version-no-longer-listed|2.0.0|2.0.0-1 unstable|## 2.0.0\n\n- `create_list`, `get`.\n\n## 1.0.0\n\n- `clear`.\n|2.0.0 lista::create_list()\n2.0.0 lista::get(lista::List const*, int)\n|1.0.0:exports_list.txt lista::clear(lista::List*)\n&2.0.0:exports_list.txt lista::create_list()\nexports_list.txt lista::get(lista::List const*, int)\n|PASS")

file(REMOVE_RECURSE "${WORK_DIR}")
set(failed)
# While a case is split into its fields, a stand-in holds each of its semicolons.
string(ASCII 31 semicolon)
foreach(case IN LISTS cases)
  string(REPLACE ";" "${semicolon}" case "${case}")
  string(REPLACE "|" ";" fields "${case}")
  list(POP_FRONT fields name cmake_version debian_version changes exports records)
  foreach(field IN ITEMS debian_version changes exports)
    string(REPLACE "${semicolon}" ";" ${field} "${${field}}")
  endforeach()
  set(tree "${WORK_DIR}/${name}")
  set(version_line "\n  VERSION ${cmake_version}")
  if(cmake_version STREQUAL "-")
    set(version_line "")
  endif()
  file(WRITE "${tree}/CMakeLists.txt"
    "cmake_minimum_required(VERSION 3.25)\nproject(lista${version_line}\n  LANGUAGES CXX)\n")
  if(debian_version MATCHES "^>(.*)$")
    set(debian_line "${CMAKE_MATCH_1}")
  else()
    string(REGEX REPLACE "^([^ ]+) (.+)$" "lista (\\1) \\2; urgency=medium" debian_line "${debian_version}")
  endif()
  file(WRITE "${tree}/debian/changelog" "${debian_line}\n\n"
    "  * A change.\n\n -- lista maintainers <m@example.org>  Wed, 23 Dec 2026 22:00:00 +0000\n")
  file(WRITE "${tree}/CHANGELOG.md" "# Changes\n\n${changes}")
  file(WRITE "${tree}/tests/data/exports_list.txt" "# The functions.\n${exports}")
  string(REPLACE "&" ";" records "${records}")
  foreach(record IN LISTS records)
    string(REPLACE "${semicolon}" ";" record "${record}")
    string(REGEX MATCH "^([^:]+):(.*)$" _ "${record}")
    file(WRITE "${tree}/tests/data/releases/${CMAKE_MATCH_1}.txt" "# What it exported first.\n${CMAKE_MATCH_2}")
  endforeach()
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${tree}" -P "${CHECK}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  judge_case("${name}" "${status}" "${out}${err}" ${fields})
endforeach()
list(LENGTH cases count)
report_cases("check_versions.cmake passes or fails, saying what to write, in each of ${count} cases")
