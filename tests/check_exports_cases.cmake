# SPDX-License-Identifier: MIT
# check_exports.cmake on small source trees made in WORK_DIR, one a case: a
# header of src/lista/list/, the export list, and a stand-in for nm or
# llvm-readobj that writes a planted listing of the library's symbols, which
# CXXFILT, the host's c++filt, demangles. A case that must fail names the
# words its message must hold: the line to add, take out or write instead,
# and the file to change.
#
#   cmake -D CHECK=<check_exports.cmake> -D CXXFILT=<c++filt> -D WORK_DIR=<dir>
#         -P check_exports_cases.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/case_verdicts.cmake)

set(header [=[
// SPDX-License-Identifier: MIT
#include "lista/list/export.hpp"
namespace lista {
struct List;
/// Once there was also gone(int).
[[nodiscard]] LISTA_LIST_EXPORT List* create_list();
[[nodiscard]] LISTA_LIST_EXPORT int get(const List* list, int index);
LISTA_LIST_EXPORT void push_back(List* list, int value);
[[nodiscard]] int get_size(const List* list);
}
]=])

set(create_list _ZN5lista11create_listEv)
set(get _ZN5lista3getEPKNS_4ListEi)
set(push_back _ZN5lista9push_backEPNS_4ListEi)
set(get_size _ZN5lista8get_sizeEPKNS_4ListE)
set(vector_push_back _ZNSt6vectorIiSaIiEE9push_backERKi)
# lista::sum(std::span<int const, n>), n the largest size_t of x86-64 ELF,
# x86-64 PE and i686 PE.
set(sum_elf _ZN5lista3sumESt4spanIKiLm18446744073709551615EE)
set(sum_x64 _ZN5lista3sumESt4spanIKiLy18446744073709551615EE)
set(sum_i686 _ZN5lista3sumESt4spanIKiLj4294967295EE)

set(list_create_get "1.0.0 lista::create_list()\n1.0.0 lista::get(lista::List const*, int)\n")
set(list_sum "${list_create_get}1.1.0 lista::sum(std::span<int const, std::dynamic_extent>)\n")
set(readobj_head "File: liblista_list.dll\nFormat: COFF-x86-64\nArch: x86_64\nAddressSize: 64bit\n")

# Each case: its name, then the tool it stands in for (nm, or readobj for
# llvm-readobj: the exports that follow are mangled names; readobj-listing:
# what follows is the listing itself; failing: a tool that fails), the
# exports, the list and "expect" (PASS, or the fragments of the failure,
# separated by "|").
set(cases
  "elf-agree|nm|${create_list} ${get} ${sum_elf}|${list_sum}|PASS"
  "x64-dll-agree|readobj|${create_list} ${get} ${sum_x64}|${list_sum}|PASS"
  "i686-dll-agree|readobj|${create_list} ${get} ${sum_i686}|${list_sum}|PASS"
  "new-function-marked-in-its-header|nm|${create_list} ${get} ${push_back}|${list_create_get}|add the line `1.1.0 lista::push_back(lista::List*, int)` to tests/data/exports_list.txt|src/lista/list/list.hpp"
  "standard-template-exported|nm|${create_list} ${get} ${vector_push_back}|${list_create_get}|std::vector<int, std::allocator<int> >::push_back(int const&)|remove it from the exports"
  "listed-function-unmarked|readobj|${create_list} ${get}|${list_create_get}1.0.0 lista::get_size(lista::List const*)\n|src/lista/list/list.hpp|LISTA_LIST_EXPORT|remove the line `1.0.0 lista::get_size(lista::List const*)` from tests/data/exports_list.txt"
  "listed-function-marked-not-exported|nm|${create_list} ${get}|${list_create_get}1.0.0 lista::push_back(lista::List*, int)\n|src/lista/list/list.hpp|remove the line `1.0.0 lista::push_back(lista::List*, int)` from tests/data/exports_list.txt"
  "listed-function-no-header-declares|nm|${create_list} ${get}|${list_create_get}1.0.0 lista::gone(int)\n|remove the line `1.0.0 lista::gone(int)` from tests/data/exports_list.txt|a header of src/lista/list/"
  "listed-with-other-parameters|readobj|${create_list} ${get}|1.0.0 lista::create_list()\n1.0.0 lista::get(lista::List*, int)\n|in tests/data/exports_list.txt, replace the line `1.0.0 lista::get(lista::List*, int)` by `1.0.0 lista::get(lista::List const*, int)`"
  "line-without-version|nm|${create_list}|lista::create_list()\n|tests/data/exports_list.txt: \"lista::create_list()\""
  "line-twice|nm|${create_list}|1.0.0 lista::create_list()\n1.0.0 lista::create_list()\n|tests/data/exports_list.txt|remove the line `1.0.0 lista::create_list()`"
  "dll-without-exports|readobj-listing|${readobj_head}|${list_create_get}|liblista_list.dll exports nothing"
  "dll-export-by-ordinal-alone|readobj-listing|${readobj_head}Export {\n  Ordinal: 1\n  Name: ${create_list}\n  RVA: 0x1000\n}\nExport {\n  Ordinal: 2\n  Name: \n  RVA: 0x1100\n}\n|${list_create_get}|exports ordinal 2 without a name"
  "listing-of-another-layout|readobj-listing|${readobj_head}Export {\n  Ordinal: 1\n  Symbol: ${create_list}\n}\n|${list_create_get}|wrote 1 exports and 0 names"
  "tool-fails|failing||${list_create_get}|failed")

# A stand-in for nm or llvm-readobj that checks how it is called, then writes
# <listing_file>, or fails.
function(write_tool tool arguments listing_file fails)
  if(fails)
    set(body "echo 'cannot read the library' >&2\nexit 1")
  else()
    string(CONCAT body "[ \"$*\" = '${arguments}' ] || { echo \"called as: $*\" >&2; exit 2; }\n"
      "exec cat '${listing_file}'")
  endif()
  file(WRITE "${tool}" "#!/bin/sh\n${body}\n")
  file(CHMOD "${tool}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()

# The listing <tool> writes of a library that exports <exports>, mangled.
function(make_listing out tool exports)
  set(listing "")
  if(tool STREQUAL "readobj-listing")
    set(listing "${exports}")
  elseif(tool STREQUAL "readobj")
    set(listing "${readobj_head}")
    set(ordinal 0)
    foreach(name IN LISTS exports)
      math(EXPR ordinal "${ordinal} + 1")
      string(APPEND listing "Export {\n  Ordinal: ${ordinal}\n  Name: ${name}\n  RVA: 0x1000\n}\n")
    endforeach()
  elseif(tool STREQUAL "nm")
    foreach(name IN LISTS exports)
      string(APPEND listing "0000000000001000 T ${name}\n")
    endforeach()
  endif()
  set(${out} "${listing}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
set(failed)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(POP_FRONT fields name tool exports listed expect)
  set(tree "${WORK_DIR}/${name}")
  file(WRITE "${tree}/src/lista/list/list.hpp" "${header}")
  file(WRITE "${tree}/tests/data/exports_list.txt" "# The functions.\n${listed}")
  if(NOT tool STREQUAL "readobj-listing")
    string(REPLACE " " ";" exports "${exports}")
  endif()
  make_listing(listing "${tool}" "${exports}")
  file(WRITE "${tree}/listing.txt" "${listing}")
  if(tool STREQUAL "nm")
    set(library "${tree}/liblista_list.so")
    set(tool_option -D "NM=${tree}/tool")
    set(arguments "-D --defined-only ${library}")
  else()
    set(library "${tree}/liblista_list.dll")
    set(tool_option -D "READOBJ=${tree}/tool")
    set(arguments "--coff-exports ${library}")
  endif()
  string(COMPARE EQUAL "${tool}" "failing" fails)
  write_tool("${tree}/tool" "${arguments}" "${tree}/listing.txt" ${fails})
  execute_process(COMMAND "${CMAKE_COMMAND}" ${tool_option} "-DCXXFILT=${CXXFILT}"
      "-DLIBRARY=${library}" "-DSOURCE_DIR=${tree}" -DNAME=list -DVERSION=1.1.0 -P "${CHECK}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  judge_case("${name}" "${status}" "${out}${err}" ${expect} ${fields})
endforeach()
list(LENGTH cases count)
report_cases("check_exports.cmake passes or fails, saying what to change, in each of ${count} cases")
