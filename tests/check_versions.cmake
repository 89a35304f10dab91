# SPDX-License-Identifier: MIT
# Checks the version of the source tree SOURCE_DIR:
#   - project(VERSION) of CMakeLists.txt, the upstream part of the top entry
#     of debian/changelog and the top section of CHANGELOG.md name one
#     version, and the debian/changelog entry is UNRELEASED exactly when
#     that section reads "## <version> (unreleased)": the version being
#     prepared;
#   - each line "<version> <function>" of tests/data/exports_*.txt gives a
#     version that has a section in CHANGELOG.md, and that section names the
#     function: `make_list`, `lista::make_list`, or either with an argument
#     list, `lista::make_list()`. A function new since the last release is
#     so listed with the version being prepared: dpkg-gensymbols lowers a
#     version above the package's to the package's own (1.0.0-1, which
#     lintian rejects), and one already released would let a package that
#     uses the function depend on a library that lacks it;
#   - a released version is frozen: tests/data/releases/<version>.txt, which
#     its release wrote, names each function it exported first after the
#     list that has it ("exports_list.txt lista::create_list()"), and the
#     lists give that version to those functions and to no other.
# Each failure says what to write, and in which file.
#
#   cmake -D SOURCE_DIR=<lista's source tree> [-D RECORD_RELEASE=ON] -P check_versions.cmake
#
# RECORD_RELEASE=ON, the last step of a release, first writes the record of
# the top section's version, which must be released, unless it is there.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR OR NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "SOURCE_DIR \"${SOURCE_DIR}\" is no folder. Usage:\n"
    "  cmake -D SOURCE_DIR=<lista's source tree> [-D RECORD_RELEASE=ON] -P check_versions.cmake")
endif()

set(releasing "(CONTRIBUTING.md, \"Releasing\")")
set(records "tests/data/releases")
set(record_command "cmake -D SOURCE_DIR=. -D RECORD_RELEASE=ON -P tests/check_versions.cmake")
# A function as c++filt writes it; its first group is the qualified name.
set(function_regex "(([A-Za-z_][A-Za-z0-9_]*::)*[A-Za-z_][A-Za-z0-9_]*)\\(.*")

# fault(NOW|LATER <headline>... LINES <line>...): the headline, then what
# to write, each line ("<file>: <text>") indented on a line of its own. NOW
# stops with it, LATER keeps it for the end, which reports every fault kept.
function(fault when)
  set(text "")
  set(indent "")
  math(EXPR last "${ARGC} - 1")
  foreach(index RANGE 1 ${last})
    if("${ARGV${index}}" STREQUAL "LINES")
      set(indent "\n  ")
    else()
      string(APPEND text "${indent}${ARGV${index}}")
    endif()
  endforeach()
  if(when STREQUAL "NOW")
    message(FATAL_ERROR "${text}")
  endif()
  set_property(GLOBAL APPEND_STRING PROPERTY version_faults "${text}\n")
endfunction()

# Stops with the faults kept, if any, after <preface>.
function(report_faults preface)
  get_property(faults GLOBAL PROPERTY version_faults)
  if(faults)
    message(FATAL_ERROR "${preface}${faults}")
  endif()
endfunction()

function(open_entry_command version out)
  set(${out} "dch --controlmaint -v ${version}-1 \"New upstream release.\"" PARENT_SCOPE)
endfunction()

# The next minor version after <version>: the one that a new function opens.
function(next_minor version out)
  string(REGEX MATCH "^([0-9]+)\\.([0-9]+)" _ "${version}")
  math(EXPR minor "${CMAKE_MATCH_2} + 1")
  set(${out} "${CMAKE_MATCH_1}.${minor}.0" PARENT_SCOPE)
endfunction()

# What opening <version> writes in each of <places> (a list of
# CMakeLists.txt, debian/changelog and CHANGELOG.md).
function(opening_lines version places out)
  open_entry_command("${version}" open_entry)
  set(lines)
  foreach(place IN LISTS places)
    if(place STREQUAL "CMakeLists.txt")
      list(APPEND lines "CMakeLists.txt: VERSION ${version} in project(lista ...)")
    elseif(place STREQUAL "debian/changelog")
      list(APPEND lines "debian/changelog: the entry of ${version}-1 on top, from ${open_entry}")
    else()
      list(APPEND lines "CHANGELOG.md: the section \"## ${version} (unreleased)\" at the top")
    endif()
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# The version of project(lista) in CMakeLists.txt, empty if it has none.
function(read_cmake_version out)
  file(READ "${SOURCE_DIR}/CMakeLists.txt" text)
  set(version "")
  if(text MATCHES "project\\(lista[^)]*[ \t\r\n]VERSION[ \t\r\n]+([0-9]+\\.[0-9]+\\.[0-9]+)[ \t\r\n)]")
    set(version "${CMAKE_MATCH_1}")
  endif()
  set(${out} "${version}" PARENT_SCOPE)
endfunction()

# The top entry of debian/changelog: its version whole, its upstream part
# (no epoch, no Debian revision) and its distribution. <example> is the
# top line that the failure offers.
function(read_debian_entry example out_version out_upstream out_distribution)
  file(READ "${SOURCE_DIR}/debian/changelog" text)
  string(REGEX MATCH "^[^\n]*" first "${text}")
  if(NOT first MATCHES "^[a-z0-9][a-z0-9.+-]* \\((([0-9]+:)?(.+)-[^-]+)\\) ([^ ;]+)")
    fault(NOW "debian/changelog: the top line \"${first}\" is not "
      "\"<source> (<upstream>-<revision>) <distribution>; ...\":" LINES
      "debian/changelog: \"${example}\" as its top line")
  endif()
  set(${out_version} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  set(${out_upstream} "${CMAKE_MATCH_3}" PARENT_SCOPE)
  set(${out_distribution} "${CMAKE_MATCH_4}" PARENT_SCOPE)
endfunction()

# CHANGELOG.md's sections, top first: <prefix>_versions, and for each
# version <prefix>_text_<version> (the section's text) and
# <prefix>_unreleased_<version>. <hint> is the version that a missing or
# unreadable top heading is offered.
function(read_changelog prefix hint)
  file(READ "${SOURCE_DIR}/CHANGELOG.md" text)
  set(either "while ${hint} is being prepared, \"## ${hint}\" once it is released")
  string(REGEX MATCHALL "\n## [^\n]*" headings "\n${text}")
  if(NOT headings)
    fault(NOW "CHANGELOG.md has no section \"## <version>\":" LINES
      "CHANGELOG.md: the section \"## ${hint} (unreleased)\" at the top ${either}")
  endif()
  set(versions)
  set(rest "\n${text}")
  foreach(heading IN LISTS headings)
    if(NOT heading MATCHES "^\n## ([0-9]+\\.[0-9]+\\.[0-9]+)( \\(unreleased\\))?$")
      string(STRIP "${heading}" heading)
      if(versions)
        set(offer "\"## <major>.<minor>.<patch>\", the version of that release,")
      else()
        set(offer "\"## ${hint} (unreleased)\" ${either},")
      endif()
      fault(NOW "CHANGELOG.md: the heading \"${heading}\" is not \"## <version>\" or "
        "\"## <version> (unreleased)\":" LINES "CHANGELOG.md: ${offer} in place of \"${heading}\"")
    endif()
    set(version "${CMAKE_MATCH_1}")
    set(unreleased OFF)
    if(CMAKE_MATCH_2)
      set(unreleased ON)
    endif()
    if(unreleased AND versions)
      fault(NOW "CHANGELOG.md: \"## ${version} (unreleased)\" is below another section, and "
        "only the top section is the version being prepared:" LINES
        "CHANGELOG.md: \"## ${version}\" in place of \"## ${version} (unreleased)\"")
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

# Whether <text> names the function <qualified> (lista::make_list) in
# backquotes as CHANGELOG.md writes it: after any tail of its namespaces
# (none, lista::), with or without an argument list.
function(names_function text qualified out)
  string(REPLACE "::" ";" parts "${qualified}")
  list(POP_BACK parts name)
  set(namespaces "")
  foreach(part IN LISTS parts)
    set(namespaces "(${namespaces}${part}::)?")
  endforeach()
  set(named OFF)
  if(text MATCHES "`${namespaces}${name}(\\([^`]*\\))?`")
    set(named ON)
  endif()
  set(${out} ${named} PARENT_SCOPE)
endfunction()

read_cmake_version(cmake_version)
set(hint "${cmake_version}")
if(NOT hint)
  set(hint "<major>.<minor>.<patch>")
endif()
read_changelog(changes "${hint}")
list(GET changes_versions 0 changes_version)
set(prepared ${changes_unreleased_${changes_version}})
if(NOT cmake_version)
  fault(NOW "CMakeLists.txt: no project(lista VERSION <major>.<minor>.<patch> ...):" LINES
    "CMakeLists.txt: VERSION ${changes_version} in project(lista ...), the version of \
CHANGELOG.md's top section")
endif()
set(example_distribution "unstable")
if(prepared)
  set(example_distribution "UNRELEASED")
endif()
read_debian_entry("lista (${changes_version}-1) ${example_distribution}; urgency=medium"
  debian_version debian_upstream debian_distribution)
set(released_versions)
foreach(version IN LISTS changes_versions)
  if(NOT changes_unreleased_${version})
    list(APPEND released_versions "${version}")
  endif()
endforeach()

# The three places agree. Where two agree, the third is the one that
# differs; the mends bring each place to the highest version, the one a
# commit opens, or else the odd one back.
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
  set(below)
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
    if(NOT version STREQUAL highest)
      list(APPEND below "${place}")
    endif()
  endforeach()
  if(others)
    list(JOIN others " and " others_text)
    set(summary "${odd} says ${odd_version} where ${others_text} say ${others_version}")
  else()
    set(summary "CMakeLists.txt, debian/changelog and CHANGELOG.md each name another")
  endif()
  opening_lines("${highest}" "${below}" mends)
  list(JOIN mends "\n  " mends_text)
  set(back "")
  if(others AND odd_version STREQUAL highest)
    if(odd STREQUAL "CMakeLists.txt")
      set(back_line "CMakeLists.txt: VERSION ${others_version} in project(lista ...)")
    elseif(odd STREQUAL "debian/changelog")
      set(back_line "debian/changelog: its top entry, ${debian_version}, taken out, down to \
that of ${others_version}")
    else()
      set(back_line "CHANGELOG.md: its top section, of ${changes_version}, taken out, down to \
that of ${others_version}")
    endif()
    string(CONCAT back "\nIf ${highest} is not to be opened yet, ${odd} goes back to "
      "${others_version}:\n  ${back_line}")
  endif()
  message(FATAL_ERROR "The version differs: ${summary}.\n"
    "  CMakeLists.txt   project(VERSION) ${cmake_version}\n"
    "  debian/changelog top entry ${debian_version} ${debian_distribution}\n"
    "  CHANGELOG.md     top section ${changes_version}\n"
    "The commit that opens ${highest} names it in all three ${releasing}:\n  ${mends_text}${back}")
endif()

# The version being prepared is UNRELEASED in debian/changelog, and only it.
set(finish_entry "debian/changelog: the entry finished by dch --controlmaint --release \
--distribution unstable \"\"")
set(drop_unreleased "CHANGELOG.md: \"## ${changes_version}\" in place of \
\"## ${changes_version} (unreleased)\"")
set(debian_prepared OFF)
if(debian_distribution STREQUAL "UNRELEASED")
  set(debian_prepared ON)
endif()
if(prepared AND NOT debian_prepared)
  message(FATAL_ERROR "CHANGELOG.md's top section says ${changes_version} is unreleased, while "
    "debian/changelog's ${debian_version} is for ${debian_distribution}. Either "
    "${changes_version} is still being prepared:\n  debian/changelog: UNRELEASED in place of "
    "${debian_distribution} in the top line\nor it is released ${releasing}:\n"
    "  ${drop_unreleased}\n"
    "  ${records}/${changes_version}.txt: the record of the release, written by ${record_command}")
elseif(debian_prepared AND NOT prepared)
  message(FATAL_ERROR "debian/changelog's ${debian_version} is UNRELEASED, while CHANGELOG.md's "
    "top section \"## ${changes_version}\" says it is released. Either ${changes_version} is "
    "still being prepared:\n  CHANGELOG.md: \"## ${changes_version} (unreleased)\" in place of "
    "\"## ${changes_version}\"\nor it is released ${releasing}:\n  ${finish_entry}")
endif()

# The version a function new since the last release is listed with.
set(new_version "${changes_version}")
if(NOT prepared)
  next_minor("${changes_version}" new_version)
endif()

# What lists <function> (of <list_file>, listed as <listed_version>) as new
# since the last release: with <new_version>, opened first if it is not yet.
function(new_function_lines list_file function listed_version out)
  string(REGEX MATCH "^[^(]*" qualified "${function}")
  set(lines)
  if(NOT listed_version STREQUAL new_version)
    string(CONCAT line "tests/data/${list_file}: \"${new_version} ${function}\" in place of "
      "\"${listed_version} ${function}\"")
    list(APPEND lines "${line}")
  endif()
  if(DEFINED changes_text_${new_version})
    list(APPEND lines
      "CHANGELOG.md: under `## ${new_version} (unreleased)`, a line naming `${qualified}`")
  else()
    opening_lines("${new_version}" "CMakeLists.txt;debian/changelog" opening)
    list(APPEND lines ${opening} "CHANGELOG.md: the section \"## ${new_version} (unreleased)\" at \
the top, with a line naming `${qualified}`")
  endif()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# Each exported function: <prefix> a list of "<version> <list file>
# <function>", <prefix>_functions a list of the functions.
function(read_export_lists prefix)
  file(GLOB export_lists "${SOURCE_DIR}/tests/data/exports_*.txt")
  if(NOT export_lists)
    message(FATAL_ERROR "${SOURCE_DIR}/tests/data holds no exports_*.txt")
  endif()
  set(listed)
  set(functions)
  foreach(export_list IN LISTS export_lists)
    cmake_path(GET export_list FILENAME list_file)
    file(STRINGS "${export_list}" entries REGEX "^[^#]")
    foreach(entry IN LISTS entries)
      if(entry MATCHES "^([0-9]+\\.[0-9]+\\.[0-9]+) (${function_regex})$")
        list(APPEND listed "${CMAKE_MATCH_1} ${list_file} ${CMAKE_MATCH_2}")
        list(APPEND functions "${CMAKE_MATCH_2}")
        continue()
      endif()
      string(CONCAT offer "\"<version> <function>\", the version that first exported it and "
        "the function as c++filt writes it,")
      if(entry MATCHES "^${function_regex}$")
        set(offer "\"${new_version} ${entry}\", if it is new since the last release,")
      endif()
      fault(LATER "tests/data/${list_file}: \"${entry}\" is not \"<version> <function>\":" LINES
        "tests/data/${list_file}: ${offer} in place of \"${entry}\"")
    endforeach()
  endforeach()
  set(${prefix} "${listed}" PARENT_SCOPE)
  set(${prefix}_functions "${functions}" PARENT_SCOPE)
endfunction()

# Writes the record of the top section's version, released, from the
# functions <listed> gives it, unless the record is there.
function(record_release listed)
  set(record "${records}/${changes_version}.txt")
  if(prepared)
    fault(NOW "CHANGELOG.md's top section says ${changes_version} is unreleased, and a release "
      "is recorded once it is released ${releasing}:" LINES "${drop_unreleased}" "${finish_entry}")
  endif()
  report_faults("${record} is not written from export lists that fail:\n")
  if(EXISTS "${SOURCE_DIR}/${record}")
    message(STATUS "${record} is there already: a release is recorded once")
    return()
  endif()
  set(lines "")
  foreach(item IN LISTS listed)
    if(item MATCHES "^${changes_version} (.*)$")
      string(APPEND lines "${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
  file(WRITE "${SOURCE_DIR}/${record}" "# SPDX-License-Identifier: MIT\n"
    "# The functions lista ${changes_version} exported first, each after the list of\n"
    "# tests/data that has it: the record its release wrote (CONTRIBUTING.md,\n"
    "# \"Releasing\"). tests/check_versions.cmake holds the lists to it; nothing\n"
    "# edits it.\n${lines}")
  message(STATUS "${record} records what ${changes_version} exported first")
endfunction()

# Each recorded function: <prefix> a list of "<version> <list file>
# <function>", <prefix>_functions a list of the functions, and
# <prefix>_versions the versions recorded.
function(read_records prefix)
  file(GLOB record_files LIST_DIRECTORIES false "${SOURCE_DIR}/${records}/*")
  set(recorded)
  set(functions)
  set(versions)
  foreach(record_file IN LISTS record_files)
    cmake_path(GET record_file FILENAME file_name)
    set(record "${records}/${file_name}")
    if(NOT file_name MATCHES "^([0-9]+\\.[0-9]+\\.[0-9]+)\\.txt$")
      fault(LATER "${record} is not named for a version: a release writes "
        "${records}/<version>.txt:" LINES
        "${record}: taken out, or named for the version whose release wrote it")
      continue()
    endif()
    set(version "${CMAKE_MATCH_1}")
    list(APPEND versions "${version}")
    file(STRINGS "${record_file}" lines REGEX "^[^#]")
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "^(exports_[A-Za-z0-9_]+\\.txt) (${function_regex})$")
        fault(LATER "${record}: \"${line}\" is not \"exports_<library>.txt <function>\", and "
          "nothing edits the record the release of ${version} wrote:" LINES
          "${record}: as that release wrote it (git log -- ${record})")
        continue()
      endif()
      list(APPEND recorded "${version} ${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
      list(APPEND functions "${CMAKE_MATCH_2}")
    endforeach()
  endforeach()
  set(${prefix} "${recorded}" PARENT_SCOPE)
  set(${prefix}_functions "${functions}" PARENT_SCOPE)
  set(${prefix}_versions "${versions}" PARENT_SCOPE)
endfunction()

# Each released version has its record, and only they.
function(check_record_files)
  foreach(version IN LISTS released_versions)
    set(record "${records}/${version}.txt")
    string(CONCAT missing "CHANGELOG.md says ${version} is released, and ${record}, the record "
      "of what it exported first, is missing:")
    if(version IN_LIST recorded_versions)
      continue()
    elseif(version STREQUAL changes_version)
      fault(LATER "${missing}" LINES "${record}: written by ${record_command} ${releasing}")
    else()
      fault(LATER "${missing}" LINES
        "${record}: as the release of ${version} wrote it (git log -- ${record})")
    endif()
  endforeach()
  list(JOIN changes_versions ", " known)
  foreach(version IN LISTS recorded_versions)
    if(version IN_LIST released_versions)
      continue()
    endif()
    set(record "${records}/${version}.txt")
    fault(LATER "${record} records a release of ${version}, which CHANGELOG.md does not have "
      "(its sections: ${known}):" LINES "${record}: taken out, for the release of ${version} \
writes it once its heading reads \"## ${version}\"")
  endforeach()
endfunction()

# <function>, listed as <version> in <list_file>, is so recorded, or else
# new since the last release, and named in the section of its version.
function(check_listed version list_file function)
  string(REGEX MATCH "^[^(]*" qualified "${function}")
  set(listed_as "tests/data/${list_file}: ${function} is listed as ${version}")
  list(FIND recorded_functions "${function}" at)
  if(at GREATER -1)
    list(GET recorded ${at} record_item)
    if(NOT record_item STREQUAL "${version} ${list_file} ${function}")
      check_kept("${record_item}")
      return()
    endif()
  elseif(version IN_LIST released_versions AND version IN_LIST recorded_versions)
    new_function_lines("${list_file}" "${function}" "${version}" mends)
    names_function("${changes_text_${version}}" "${qualified}" named)
    if(named)
      list(APPEND mends "CHANGELOG.md: `${qualified}` taken out of `## ${version}`")
    endif()
    fault(LATER "${listed_as}, which was released without it (${records}/${version}.txt names "
      "what ${version} exported first). A function new since the last release is listed with "
      "${new_version} ${releasing}:" LINES ${mends})
    return()
  endif()
  if(NOT DEFINED changes_text_${version})
    list(JOIN changes_versions ", " known)
    new_function_lines("${list_file}" "${function}" "${version}" mends)
    if(version STREQUAL new_version)
      fault(LATER "${listed_as}, which is not open yet: CHANGELOG.md has ${known}. The commit "
        "that adds the first new function of a release opens it ${releasing}:" LINES ${mends})
    else()
      fault(LATER "${listed_as}, which is no version of CHANGELOG.md (${known}). A function new "
        "since the last release is listed with ${new_version} ${releasing}:" LINES ${mends})
    endif()
    return()
  endif()
  names_function("${changes_text_${version}}" "${qualified}" named)
  if(named)
    return()
  endif()
  set(heading "## ${version}")
  if(changes_unreleased_${version})
    set(heading "## ${version} (unreleased)")
  endif()
  fault(LATER "${listed_as}, whose section of CHANGELOG.md does not name it:" LINES
    "CHANGELOG.md: under `${heading}`, a line naming `${qualified}`")
endfunction()

# The function of check_listed(), recorded as <record_item>, is listed with
# another version or in another list than its record's.
function(check_kept record_item)
  string(REGEX MATCH "^([^ ]+) ([^ ]+)" _ "${record_item}")
  set(recorded_version "${CMAKE_MATCH_1}")
  set(recorded_list "${CMAKE_MATCH_2}")
  set(was "tests/data/${recorded_list}: \"${recorded_version} ${function}\"")
  if(recorded_list STREQUAL list_file)
    set(mends "${was} in place of \"${version} ${function}\"")
  else()
    set(mends "${was}" "tests/data/${list_file}: \"${version} ${function}\" taken out")
  endif()
  fault(LATER "${listed_as}, while ${records}/${recorded_version}.txt says ${recorded_version} "
    "exported it first, from ${recorded_list}, and a function keeps the list and the version "
    "it was released with:" LINES ${mends})
endfunction()

# <function>, recorded as first exported by <version> from <list_file>, is
# still listed, while the major version is <version>'s.
function(check_recorded version list_file function)
  string(REGEX MATCH "^[0-9]+" major "${changes_version}")
  if("${function}" IN_LIST listed_functions OR NOT version MATCHES "^${major}\\.")
    return()
  endif()
  fault(LATER "${records}/${version}.txt says ${version} exported ${function} first, and no "
    "export list has it now, while a function stays as long as the major version is ${major}:"
    LINES "tests/data/${list_file}: \"${version} ${function}\", back in")
endfunction()

read_export_lists(listed)
if(RECORD_RELEASE)
  record_release("${listed}")
endif()
read_records(recorded)
check_record_files()
foreach(item IN LISTS listed)
  string(REGEX MATCH "^([^ ]+) ([^ ]+) (.*)$" _ "${item}")
  check_listed("${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}" "${CMAKE_MATCH_3}")
endforeach()
foreach(item IN LISTS recorded)
  string(REGEX MATCH "^([^ ]+) ([^ ]+) (.*)$" _ "${item}")
  check_recorded("${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}" "${CMAKE_MATCH_3}")
endforeach()
report_faults("")

list(JOIN released_versions ", " released_text)
message(STATUS "CMakeLists.txt, debian/changelog (${debian_version} ${debian_distribution}) and "
  "CHANGELOG.md say ${cmake_version}; every exported function is named in the section of its "
  "version, and the records in ${records} of ${released_text} hold what each exported first")
