# SPDX-License-Identifier: MIT
# Checks that LIBRARY, the shared lista_<NAME> built from the source tree
# SOURCE_DIR, exports exactly the functions of its list,
# tests/data/exports_<NAME>.txt: lista's public functions, and no
# instantiation of a standard template or other internal symbol. An ELF
# library's dynamic symbol table is read with NM, a DLL's export table with
# READOBJ (llvm-readobj --coff-exports); CXXFILT demangles both. A line of
# the list is "<version> <name>", the name as c++filt writes it with
# std::dynamic_extent for the extent of a std::span that has none.
#
# Each difference is said with what to change: the line to add to the list
# (with VERSION, the version being prepared) or to take out of it, or the
# header of src/lista/<NAME>/ whose declaration LISTA_<NAME>_EXPORT marks or
# should mark.
#
#   cmake {-D NM=<nm> | -D READOBJ=<llvm-readobj>} -D CXXFILT=<c++filt>
#         -D LIBRARY=<library> -D SOURCE_DIR=<lista's source tree>
#         -D NAME=<list|util> -D VERSION=<version> -P check_exports.cmake

cmake_minimum_required(VERSION 3.25)

foreach(required CXXFILT LIBRARY SOURCE_DIR NAME VERSION)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "check_exports.cmake needs -D ${required}=...")
  endif()
endforeach()
if((DEFINED NM AND DEFINED READOBJ) OR NOT (DEFINED NM OR DEFINED READOBJ))
  message(FATAL_ERROR "check_exports.cmake needs one of -D NM=... (ELF) and -D READOBJ=... (DLL)")
endif()

set(list_file "tests/data/exports_${NAME}.txt")
set(header_dir "src/lista/${NAME}")
string(TOUPPER "LISTA_${NAME}_EXPORT" macro)
cmake_path(GET LIBRARY FILENAME library_name)

# Runs <command>... and sets <out> to what it printed, stopping on a failure.
function(run_tool out)
  execute_process(COMMAND ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE printed ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command} failed (${status}):\n${err}")
  endif()
  set(${out} "${printed}" PARENT_SCOPE)
endfunction()

# The names of the dynamic symbols that an ELF library defines.
function(read_elf_exports out listing)
  run_tool(printed "${NM}" -D --defined-only "${LIBRARY}")
  string(REPLACE "\n" ";" lines "${printed}")
  set(names)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[0-9a-fA-F]+ [A-Za-z] ([^ ]+)$")
      list(APPEND names "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
  set(${listing} "${printed}" PARENT_SCOPE)
endfunction()

# The names of a DLL's export table. llvm-readobj writes each export as a
# block, "Export {", "  Ordinal: <n>", "  Name: <name>", ...; an export by
# ordinal alone has an empty name, which no line of the list can match.
function(read_pe_exports out listing)
  run_tool(printed "${READOBJ}" --coff-exports "${LIBRARY}")
  string(REPLACE "\n" ";" lines "${printed}")
  set(names)
  set(blocks 0)
  foreach(line IN LISTS lines)
    if(line STREQUAL "Export {")
      math(EXPR blocks "${blocks} + 1")
    elseif(line MATCHES "^  Ordinal: ([0-9]+)$")
      set(ordinal "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  Name: ?(.*)$")
      if(CMAKE_MATCH_1 STREQUAL "")
        message(FATAL_ERROR "${library_name} exports ordinal ${ordinal} without a name: "
          "mark functions ${macro} in ${header_dir}/ instead of listing ordinals in a .def file")
      endif()
      list(APPEND names "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  list(LENGTH names named)
  if(NOT named EQUAL blocks)
    message(FATAL_ERROR "${READOBJ} --coff-exports wrote ${blocks} exports and ${named} names, "
      "not the listing this check reads:\n${printed}")
  endif()
  set(${out} "${names}" PARENT_SCOPE)
  set(${listing} "${printed}" PARENT_SCOPE)
endfunction()

# <mangled> demangled, in order, spelt as the list spells them.
function(demangle out mangled)
  # The names as the tables hold them: an i686 toolchain's c++filt would
  # otherwise take a leading underscore off first, as that target's object
  # files add one, which a DLL's export table leaves out.
  run_tool(demangled "${CXXFILT}" --no-strip-underscore ${mangled})
  # The largest size_t: 4294967295u, 18446744073709551615ul or ...ull.
  string(REGEX REPLACE "(4294967295|18446744073709551615)ul?l?>" "std::dynamic_extent>"
    demangled "${demangled}")
  string(STRIP "${demangled}" demangled)
  string(REPLACE "\n" ";" names "${demangled}")
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# The list's names in <names> and, at the same places, their versions in
# <versions>.
function(read_list names versions)
  if(NOT EXISTS "${SOURCE_DIR}/${list_file}")
    message(FATAL_ERROR "${SOURCE_DIR}/${list_file} does not exist")
  endif()
  file(STRINGS "${SOURCE_DIR}/${list_file}" entries REGEX "^[^#]")
  set(listed)
  set(listed_versions)
  foreach(entry IN LISTS entries)
    if(NOT entry MATCHES "^([0-9][0-9.]*) (.+)$")
      message(FATAL_ERROR "${list_file}: \"${entry}\" is not \"<version> <name>\"")
    endif()
    if(CMAKE_MATCH_2 IN_LIST listed)
      message(FATAL_ERROR "${list_file} lists ${CMAKE_MATCH_2} twice: remove the line `${entry}`")
    endif()
    list(APPEND listed "${CMAKE_MATCH_2}")
    list(APPEND listed_versions "${CMAKE_MATCH_1}")
  endforeach()
  set(${names} "${listed}" PARENT_SCOPE)
  set(${versions} "${listed_versions}" PARENT_SCOPE)
endfunction()

# "lista::get" of "lista::get(lista::List const*, int)".
function(qualified_name out name)
  string(REGEX REPLACE "\\(.*$" "" qualified "${name}")
  set(${out} "${qualified}" PARENT_SCOPE)
endfunction()

# Where src/lista/<NAME>/ declares the function <name>: <declared>, the
# first header with a line naming it followed by "(", and <marked>, the
# first such line that also holds the export macro (empty when none does).
function(find_declaration declared marked name)
  qualified_name(qualified "${name}")
  string(REGEX REPLACE "^.*::" "" short "${qualified}")
  string(REGEX REPLACE "([][\\^$.|?*+(){}])" "\\\\\\1" pattern "${short}")
  file(GLOB headers "${SOURCE_DIR}/${header_dir}/*.hpp")
  set(${declared} "" PARENT_SCOPE)
  set(${marked} "" PARENT_SCOPE)
  set(found "")
  foreach(header IN LISTS headers)
    # Code lines only: not those of a comment.
    file(STRINGS "${header}" lines REGEX "^[ \t]*([^ \t/*].*[^A-Za-z0-9_])?${pattern} *\\(")
    if(NOT lines)
      continue()
    endif()
    cmake_path(RELATIVE_PATH header BASE_DIRECTORY "${SOURCE_DIR}")
    if(NOT found)
      set(found "${header}")
      set(${declared} "${header}" PARENT_SCOPE)
    endif()
    foreach(line IN LISTS lines)
      if(line MATCHES "(^|[^A-Za-z0-9_])${macro}([^A-Za-z0-9_]|$)")
        set(${marked} "${header}" PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endforeach()
endfunction()

# What to change for <name>, which the library exports and the list lacks.
function(unlisted_export out name)
  if(NOT name MATCHES "^lista::")
    string(CONCAT text "${library_name} exports ${name}, which is not lista's own, so "
      "${list_file} cannot list it: remove it from the exports (a standard template that "
      "lista's code instantiates, or a member of a type that ${macro} marks, is exported with it)")
    set(${out} "${text}" PARENT_SCOPE)
    return()
  endif()
  find_declaration(declared marked "${name}")
  if(marked)
    set(where "in ${marked}")
  else()
    set(where "(no header of ${header_dir}/ marks it so)")
  endif()
  string(CONCAT text "${library_name} exports ${name}, which ${list_file} does not list: if it is "
    "public, add the line `${VERSION} ${name}` to ${list_file}, or else take ${macro} "
    "off its declaration ${where}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# What to change for <name>, listed as of <version>, which the library
# does not export.
function(unexported_entry out name version)
  set(line "`${version} ${name}`")
  find_declaration(declared marked "${name}")
  if(marked)
    string(CONCAT text "${library_name} does not export ${name}, which ${list_file} lists, though "
      "${marked} marks a declaration of it ${macro}: define it in lista_${NAME}'s sources, or, "
      "if lista no longer has it, remove the line ${line} from ${list_file}")
    set(${out} "${text}" PARENT_SCOPE)
  elseif(declared)
    string(CONCAT text "${library_name} does not export ${name}, which ${list_file} lists: mark its "
      "declaration in ${declared} ${macro}, or, if it is no longer public, remove the line "
      "${line} from ${list_file}")
    set(${out} "${text}" PARENT_SCOPE)
  else()
    string(CONCAT text "${library_name} does not export ${name}, which ${list_file} lists, and no "
      "header of ${header_dir}/ declares it: if lista no longer has it, remove the line "
      "${line} from ${list_file}, or else declare it ${macro} in a header of "
      "${header_dir}/")
    set(${out} "${text}" PARENT_SCOPE)
  endif()
endfunction()

if(DEFINED NM)
  read_elf_exports(mangled listing)
else()
  read_pe_exports(mangled listing)
endif()
if(NOT mangled)
  message(FATAL_ERROR "${LIBRARY} exports nothing:\n${listing}")
endif()
demangle(exported "${mangled}")
read_list(listed listed_versions)

set(unlisted "${exported}")
list(REMOVE_ITEM unlisted ${listed})
set(unexported "${listed}")
list(REMOVE_ITEM unexported ${exported})

set(problems)
# A function exported under other parameters than its line gives: the line
# to write instead, keeping its version.
foreach(name IN LISTS unexported)
  qualified_name(qualified "${name}")
  set(others)
  foreach(export IN LISTS unlisted)
    qualified_name(export_qualified "${export}")
    if(export_qualified STREQUAL qualified)
      list(APPEND others "${export}")
    endif()
  endforeach()
  list(LENGTH others count)
  if(count EQUAL 1)
    list(FIND listed "${name}" at)
    list(GET listed_versions ${at} version)
    string(CONCAT problem "${library_name} exports ${others} where ${list_file} lists ${name}: "
      "in ${list_file}, replace the line `${version} ${name}` by `${version} ${others}` "
      "(or bring the declaration back to the parameters the line gives)")
    list(APPEND problems "${problem}")
    list(REMOVE_ITEM unlisted "${others}")
    list(REMOVE_ITEM unexported "${name}")
  endif()
endforeach()
foreach(name IN LISTS unlisted)
  unlisted_export(problem "${name}")
  list(APPEND problems "${problem}")
endforeach()
foreach(name IN LISTS unexported)
  list(FIND listed "${name}" at)
  list(GET listed_versions ${at} version)
  unexported_entry(problem "${name}" "${version}")
  list(APPEND problems "${problem}")
endforeach()
if(problems)
  list(JOIN problems "\n- " problems_text)
  message(FATAL_ERROR "${LIBRARY} and ${list_file} differ:\n- ${problems_text}")
endif()
list(LENGTH exported count)
message(STATUS "${LIBRARY} exports exactly the ${count} functions of ${list_file}")
