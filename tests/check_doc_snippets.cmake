# SPDX-License-Identifier: MIT
# Builds the C++ that README.md and docs/using.md show, as the pages show it,
# with g++ (libstdc++) and with clang++ and libc++: each ```cpp block is
# compiled against lista's sources with the warning set of CONTRIBUTING.md,
# and any diagnostic fails. A block with a main() is linked and run, and what
# it prints must be the ```text block that follows it on the page. Without
# clang++ or libc++ the test says it is skipped once g++ has passed.
#
#   cmake -D SOURCE_DIR=<lista sources> -D GXX=<g++> [-D CLANGXX=<clang++>]
#         -D WORK_DIR=<dir> -P check_doc_snippets.cmake

cmake_minimum_required(VERSION 3.25)

set(pages README.md docs/using.md)
set(warnings -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion)
file(GLOB library_sources "${SOURCE_DIR}/src/lista/list/*.cpp" "${SOURCE_DIR}/src/lista/util/*.cpp")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

# Each page's fenced blocks: snippet_<n>_page, _kind (cpp, text, ...),
# _line (where it starts) and _text. The page is read whole and split at
# its line ends by hand: file(STRINGS) and list splitting would also cut at
# each ';' of the C++, and not after a backslash or inside square brackets,
# so stand-ins take the places of those four meanwhile.
string(ASCII 1 semicolon)
string(ASCII 2 open)
string(ASCII 3 close)
string(ASCII 4 backslash)
set(count 0)
foreach(page IN LISTS pages)
  file(READ "${SOURCE_DIR}/${page}" content)
  string(REPLACE "\\" "${backslash}" content "${content}")
  string(REPLACE ";" "${semicolon}" content "${content}")
  string(REPLACE "[" "${open}" content "${content}")
  string(REPLACE "]" "${close}" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(line_number 0)
  set(kind "")
  foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    string(REPLACE "${semicolon}" ";" line "${line}")
    string(REPLACE "${open}" "[" line "${line}")
    string(REPLACE "${close}" "]" line "${line}")
    string(REPLACE "${backslash}" "\\" line "${line}")
    if(kind STREQUAL "" AND line MATCHES "^```([a-z]*)$")
      set(kind "${CMAKE_MATCH_1}")
      math(EXPR count "${count} + 1")
      set(snippet_${count}_page "${page}")
      set(snippet_${count}_kind "${kind}")
      set(snippet_${count}_line "${line_number}")
      set(snippet_${count}_text "")
    elseif(NOT kind STREQUAL "" AND line STREQUAL "```")
      set(kind "")
    elseif(NOT kind STREQUAL "")
      string(APPEND snippet_${count}_text "${line}\n")
    endif()
  endforeach()
endforeach()

function(build_snippets tool)
  set(compiler_and_flags ${ARGN})
  set(built 0)
  foreach(index RANGE 1 ${count})
    if(NOT snippet_${index}_kind STREQUAL "cpp")
      continue()
    endif()
    set(where "${snippet_${index}_page}:${snippet_${index}_line}")
    string(REGEX REPLACE "[/.]" "_" name "${tool}_${where}")
    string(REPLACE ":" "_line" name "${name}")
    set(source "${WORK_DIR}/${name}.cpp")
    file(WRITE "${source}" "${snippet_${index}_text}")
    if(snippet_${index}_text MATCHES "int main\\(")
      set(program "${WORK_DIR}/${name}")
      set(what -o "${program}" "${source}" ${library_sources})
    else()
      set(program "")
      set(what -fsyntax-only "${source}")
    endif()
    execute_process(
      COMMAND ${compiler_and_flags} -std=c++20 ${warnings} "-I${SOURCE_DIR}/src" ${what}
      RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0 OR NOT output STREQUAL "")
      message(FATAL_ERROR "${tool}: the snippet at ${where} does not build cleanly:\n${output}")
    endif()
    if(program)
      math(EXPR next "${index} + 1")
      if(NOT next LESS_EQUAL count OR NOT snippet_${next}_kind STREQUAL "text"
         OR NOT snippet_${next}_page STREQUAL snippet_${index}_page)
        message(FATAL_ERROR "the program at ${where} has no ```text block after it "
          "showing what it prints")
      endif()
      execute_process(COMMAND "${program}"
        RESULT_VARIABLE status OUTPUT_VARIABLE printed ERROR_VARIABLE errors)
      if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
        message(FATAL_ERROR "${tool}: the program at ${where} ended with ${status}:\n${errors}")
      endif()
      if(NOT printed STREQUAL snippet_${next}_text)
        message(FATAL_ERROR "${tool}: the program at ${where} printed\n${printed}"
          "and the page shows\n${snippet_${next}_text}")
      endif()
    endif()
    math(EXPR built "${built} + 1")
  endforeach()
  if(built EQUAL 0)
    message(FATAL_ERROR "no ```cpp block found in ${pages}")
  endif()
  message(STATUS "${tool}: ${built} snippets build cleanly and print what the pages show")
endfunction()

build_snippets(g++ "${GXX}")
set(libcxx_install "apt-get install clang libc++-dev libc++abi-dev runs it with libc++")
if(NOT CLANGXX)
  message(STATUS "SKIPPED: clang++ is not installed; ${libcxx_install}")
  return()
endif()
file(WRITE "${WORK_DIR}/has_libcxx.cpp" "#include <version>\nint main() {}\n")
execute_process(
  COMMAND "${CLANGXX}" -stdlib=libc++ -o "${WORK_DIR}/has_libcxx" "${WORK_DIR}/has_libcxx.cpp"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(NOT status EQUAL 0)
  message(STATUS "SKIPPED: clang++ does not find libc++; ${libcxx_install}")
  return()
endif()
build_snippets(clang++-libc++ "${CLANGXX}" -stdlib=libc++)
