# SPDX-License-Identifier: MIT
# Checks the version of the source tree SOURCE_DIR:
#   - project(VERSION) of CMakeLists.txt, the upstream part of the top entry
#     of debian/changelog and the top section of CHANGELOG.md name one
#     version, and the debian/changelog entry is UNRELEASED exactly when
#     that section reads "## <version> (unreleased)": the version being
#     prepared;
#   - each line "<version> <name>" of tests/data/exports_*.txt gives a
#     version that has a section in CHANGELOG.md, and that section names the
#     function (`name` or `name(...)`). A function new since the last release
#     is so listed with the version being prepared: dpkg-gensymbols lowers a
#     version above the package's to the package's own (1.0.0-1, which
#     lintian rejects), and one already released would let a package that
#     uses the function depend on a library that lacks it.
#
#   cmake -D SOURCE_DIR=<lista's source tree> -P check_versions.cmake

cmake_minimum_required(VERSION 3.25)

set(releasing "(CONTRIBUTING.md, \"Releasing\")")

# The command that gives debian/changelog an UNRELEASED entry for <version>.
function(open_entry_command version out)
  set(${out} "dch --controlmaint -v ${version}-1 \"New upstream release.\"" PARENT_SCOPE)
endfunction()

# The next minor version after <version>: the one that a new function opens.
function(next_minor version out)
  string(REGEX MATCH "^([0-9]+)\\.([0-9]+)" _ "${version}")
  math(EXPR minor "${CMAKE_MATCH_2} + 1")
  set(${out} "${CMAKE_MATCH_1}.${minor}.0" PARENT_SCOPE)
endfunction()

function(read_cmake_version out)
  file(READ "${SOURCE_DIR}/CMakeLists.txt" text)
  if(NOT text MATCHES "project\\(lista[^)]*[ \t\r\n]VERSION[ \t\r\n]+([0-9]+\\.[0-9]+\\.[0-9]+)[ \t\r\n)]")
    message(FATAL_ERROR "CMakeLists.txt: no project(lista VERSION <major>.<minor>.<patch> ...)")
  endif()
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# The top entry of debian/changelog: its version whole, its upstream part
# (no epoch, no Debian revision) and its distribution.
function(read_debian_entry out_version out_upstream out_distribution)
  file(READ "${SOURCE_DIR}/debian/changelog" text)
  string(REGEX MATCH "^[^\n]*" first "${text}")
  if(NOT first MATCHES "^[a-z0-9][a-z0-9.+-]* \\((([0-9]+:)?(.+)-[^-]+)\\) ([^ ;]+)")
    message(FATAL_ERROR "debian/changelog: the top line \"${first}\" is not "
      "\"<source> (<upstream>-<revision>) <distribution>; ...\"")
  endif()
  set(${out_version} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  set(${out_upstream} "${CMAKE_MATCH_3}" PARENT_SCOPE)
  set(${out_distribution} "${CMAKE_MATCH_4}" PARENT_SCOPE)
endfunction()

# CHANGELOG.md's sections, top first: <prefix>_versions, and for each
# version <prefix>_text_<version> (the section's text) and
# <prefix>_unreleased_<version>.
function(read_changelog prefix)
  file(READ "${SOURCE_DIR}/CHANGELOG.md" text)
  string(REGEX MATCHALL "\n## [^\n]*" headings "\n${text}")
  if(NOT headings)
    message(FATAL_ERROR "CHANGELOG.md has no section \"## <version>\"")
  endif()
  set(versions)
  set(rest "\n${text}")
  foreach(heading IN LISTS headings)
    if(NOT heading MATCHES "^\n## ([0-9]+\\.[0-9]+\\.[0-9]+)( \\(unreleased\\))?$")
      string(STRIP "${heading}" heading)
      message(FATAL_ERROR "CHANGELOG.md: the heading \"${heading}\" is not "
        "\"## <version>\" or \"## <version> (unreleased)\"")
    endif()
    set(version "${CMAKE_MATCH_1}")
    set(unreleased OFF)
    if(CMAKE_MATCH_2)
      set(unreleased ON)
    endif()
    if(unreleased AND versions)
      message(FATAL_ERROR "CHANGELOG.md: \"## ${version} (unreleased)\" is below another "
        "section; only the top section is the version being prepared")
    endif()
    list(APPEND versions "${version}")
    string(FIND "${rest}" "${heading}" start)
    string(LENGTH "${heading}" length)
    math(EXPR start "${start} + ${length}")
    string(SUBSTRING "${rest}" ${start} -1 rest)
    string(FIND "${rest}" "\n## " end)
    string(SUBSTRING "${rest}" 0 ${end} section)
    set(${prefix}_text_${version} "${section}" PARENT_SCOPE)
    set(${prefix}_unreleased_${version} ${unreleased} PARENT_SCOPE)
  endforeach()
  set(${prefix}_versions "${versions}" PARENT_SCOPE)
endfunction()

read_cmake_version(cmake_version)
read_debian_entry(debian_version debian_upstream debian_distribution)
read_changelog(changes)
list(GET changes_versions 0 changes_version)
set(prepared ${changes_unreleased_${changes_version}})

# The three places agree. Where two agree, the third is the one that
# differs; the mends bring each place to the highest version, the one a
# commit opens.
set(places "CMakeLists.txt" "debian/changelog" "CHANGELOG.md")
set(place_versions "${cmake_version}" "${debian_upstream}" "${changes_version}")
list(REMOVE_DUPLICATES place_versions)
list(LENGTH place_versions distinct)
if(distinct GREATER 1)
  set(place_versions "${cmake_version}" "${debian_upstream}" "${changes_version}")
  set(highest "${cmake_version}")
  foreach(version IN LISTS place_versions)
    if(version VERSION_GREATER highest)
      set(highest "${version}")
    endif()
  endforeach()
  set(odd)
  set(others)
  set(mends)
  open_entry_command("${highest}" open_entry)
  foreach(index RANGE 2)
    list(GET places ${index} place)
    list(GET place_versions ${index} version)
    set(count 0)
    foreach(other IN LISTS place_versions)
      if(other STREQUAL version)
        math(EXPR count "${count} + 1")
      endif()
    endforeach()
    if(count EQUAL 1)
      list(APPEND odd "${place}")
      set(odd_version "${version}")
    else()
      list(APPEND others "${place}")
      set(others_version "${version}")
    endif()
    if(version STREQUAL highest)
      continue()
    endif()
    if(place STREQUAL "CMakeLists.txt")
      list(APPEND mends "set VERSION ${highest} in project() of CMakeLists.txt")
    elseif(place STREQUAL "debian/changelog")
      list(APPEND mends "add its entry to debian/changelog: ${open_entry}")
    else()
      list(APPEND mends "add the section \"## ${highest} (unreleased)\" at the top of CHANGELOG.md")
    endif()
  endforeach()
  if(others)
    list(JOIN others " and " others_text)
    set(summary "${odd} says ${odd_version} where ${others_text} say ${others_version}")
  else()
    set(summary "CMakeLists.txt, debian/changelog and CHANGELOG.md each name another")
  endif()
  list(JOIN mends ";\n  " mends_text)
  set(back "")
  if(others AND odd_version STREQUAL highest)
    set(back "\nIf ${highest} is not to be opened yet, bring ${odd} back to ${others_version}.")
  endif()
  message(FATAL_ERROR "The version differs: ${summary}.\n"
    "  CMakeLists.txt   project(VERSION) ${cmake_version}\n"
    "  debian/changelog top entry ${debian_version} ${debian_distribution}\n"
    "  CHANGELOG.md     top section ${changes_version}\n"
    "The commit that opens ${highest} names it in all three ${releasing}:\n  ${mends_text}.${back}")
endif()

# The version being prepared is UNRELEASED in debian/changelog, and only it.
set(debian_prepared OFF)
if(debian_distribution STREQUAL "UNRELEASED")
  set(debian_prepared ON)
endif()
if(prepared AND NOT debian_prepared)
  message(FATAL_ERROR "CHANGELOG.md's top section says ${changes_version} is unreleased, while "
    "debian/changelog's ${debian_version} is for ${debian_distribution}. Either ${changes_version} "
    "is still being prepared: its debian/changelog entry names UNRELEASED where it names "
    "${debian_distribution}; or it is released: its section is "
    "\"## ${changes_version}\" ${releasing}.")
elseif(debian_prepared AND NOT prepared)
  message(FATAL_ERROR "debian/changelog's ${debian_version} is UNRELEASED, while CHANGELOG.md's "
    "top section \"## ${changes_version}\" says it is released. Either ${changes_version} is "
    "still being prepared: its section is \"## ${changes_version} (unreleased)\"; or it is "
    "released: dch --controlmaint --release --distribution unstable \"\" ${releasing}.")
endif()

# Each exported function with the version that first exported it.
if(prepared)
  set(new_version "${changes_version}")
  set(how_to_open "")
else()
  next_minor("${changes_version}" new_version)
  open_entry_command("${new_version}" open_entry)
  set(how_to_open " The commit that adds the first new function of a release opens it: VERSION "
    "${new_version} in project() of CMakeLists.txt, ${open_entry}, and the section "
    "\"## ${new_version} (unreleased)\" at the top of CHANGELOG.md ${releasing}.")
  string(JOIN "" how_to_open ${how_to_open})
endif()
file(GLOB export_lists "${SOURCE_DIR}/tests/data/exports_*.txt")
if(NOT export_lists)
  message(FATAL_ERROR "${SOURCE_DIR}/tests/data holds no exports_*.txt")
endif()
set(faults)
macro(add_fault)
  string(CONCAT fault ${ARGN})
  list(APPEND faults "${fault}")
endmacro()
foreach(export_list IN LISTS export_lists)
  cmake_path(RELATIVE_PATH export_list BASE_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE list_name)
  file(STRINGS "${export_list}" entries REGEX "^[^#]")
  foreach(entry IN LISTS entries)
    if(NOT entry MATCHES "^([0-9]+\\.[0-9]+\\.[0-9]+) ((([A-Za-z_][A-Za-z0-9_]*)::)*([A-Za-z_][A-Za-z0-9_]*)\\(.*)$")
      message(FATAL_ERROR "${list_name}: \"${entry}\" is not \"<version> <function>\"")
    endif()
    set(version "${CMAKE_MATCH_1}")
    set(function "${CMAKE_MATCH_2}")
    set(name "${CMAKE_MATCH_5}")
    set(new_line "\"${new_version} ${function}\"")
    if(NOT DEFINED changes_text_${version})
      list(JOIN changes_versions ", " known)
      if(version STREQUAL new_version)
        add_fault("${list_name}: ${function} is listed as ${version}, which is not open yet: "
          "CHANGELOG.md has ${known}. Name `${name}` in the section of ${version}."
          "${how_to_open}")
      else()
        add_fault("${list_name}: ${function} is listed as ${version}, which is no version "
          "of CHANGELOG.md (${known}). A function new since the last release is listed with "
          "the version being prepared: write ${new_line}, and name `${name}` in the section "
          "of ${new_version}.${how_to_open}")
      endif()
      continue()
    endif()
    string(REGEX MATCH "`${name}[`(]" named "${changes_text_${version}}")
    if(named)
      continue()
    endif()
    if(changes_unreleased_${version})
      add_fault("${list_name}: ${function} is listed as ${version}, being prepared, "
        "whose section of CHANGELOG.md does not name it: name `${name}` in that section.")
    else()
      add_fault("${list_name}: ${function} is listed as ${version}, a released version "
        "whose section of CHANGELOG.md does not name it, so ${version} did not export it. "
        "A function new since the last release is listed with the version being prepared: "
        "write ${new_line}, and name `${name}` in the section of ${new_version}.${how_to_open}")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n" faults_text)
  message(FATAL_ERROR "${faults_text}")
endif()

message(STATUS "CMakeLists.txt, debian/changelog (${debian_version} ${debian_distribution}) and "
  "CHANGELOG.md say ${cmake_version}; every exported function is named in the section of its version")
