# SPDX-License-Identifier: MIT
# Checks that list.hpp's comments name every function it declares: each
# function (declared with LISTA_LIST_EXPORT) has its one line in the table
# under "Cost of each operation", and each line names such a function; and
# the paragraph "Threads:" names each function that takes a list among the
# operations that never alter a list when it takes a const List*, and among
# those that alter one when it takes a List*, and never in the other.
#
#   cmake -D HEADER=<src/lista/list/list.hpp> -P check_list_header.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT EXISTS "${HEADER}")
  message(FATAL_ERROR "No header to check at \"${HEADER}\": give -D HEADER=<list.hpp>")
endif()
file(READ "${HEADER}" text)
get_filename_component(header_name "${HEADER}" NAME)

# The declarations, outside the comments: "name(parameters)" each.
string(REGEX REPLACE "(^|\n)[ \t]*//[^\n]*" "\\1" code "${text}")
string(REGEX MATCHALL "LISTA_LIST_EXPORT[^;(]*[^A-Za-z0-9_;(][A-Za-z_][A-Za-z0-9_]*\\([^)]*\\)"
  declarations "${code}")
if(NOT declarations)
  message(FATAL_ERROR "${header_name} declares no function with LISTA_LIST_EXPORT")
endif()

# The lines of the cost table: "///     <name>   O(...)   ...".
if(NOT text MATCHES "/// Cost of each operation[^\n]*\n///\n((///     [^\n]*\n)+)")
  message(FATAL_ERROR "${header_name} has no cost table: a line \"/// Cost of each "
    "operation ...\", a line \"///\", then one line \"///     <name>   O(...)   ...\" a function")
endif()
string(REGEX MATCHALL "///     [A-Za-z_][A-Za-z0-9_]*" cost_lines "${CMAKE_MATCH_1}")
string(REPLACE "///     " "" costed "${cost_lines}")

# The paragraph "Threads:" as one line, and the operations each of its two
# lists names: those that never alter a list, and those that alter one.
if(NOT text MATCHES "/// Threads:([^\n]*\n)(///[^\n]+\n)*")
  message(FATAL_ERROR "${header_name} has no paragraph \"/// Threads: ...\"")
endif()
string(REGEX REPLACE "\n///" " " threads "${CMAKE_MATCH_0}")
string(REGEX REPLACE "[ \n]+" " " threads "${threads}")
if(NOT threads MATCHES "never alter a list \\(([^)]*)")
  message(FATAL_ERROR "The paragraph \"Threads:\" of ${header_name} has no list "
    "\"the operations that never alter a list (...)\"")
endif()
set(readers "${CMAKE_MATCH_1}")
if(NOT threads MATCHES "alters a list \\(([^)]*)")
  message(FATAL_ERROR "The paragraph \"Threads:\" of ${header_name} has no list "
    "\"An operation that alters a list (...)\"")
endif()
set(writers "${CMAKE_MATCH_1}")

# Whether text names name as a word.
function(names text name out)
  set(${out} OFF PARENT_SCOPE)
  if(text MATCHES "(^|[^A-Za-z0-9_])${name}([^A-Za-z0-9_]|$)")
    set(${out} ON PARENT_SCOPE)
  endif()
endfunction()

set(problems)
set(declared)
foreach(declaration IN LISTS declarations)
  string(REGEX MATCH "([A-Za-z_][A-Za-z0-9_]*)\\(([^)]*)\\)$" _ "${declaration}")
  set(name "${CMAKE_MATCH_1}")
  set(parameters "${CMAKE_MATCH_2}")
  list(APPEND declared "${name}")
  list(FIND costed "${name}" at)
  if(at EQUAL -1)
    string(CONCAT problem "${name} is declared but has no line in the cost table: add "
      "\"///     ${name}   O(...)   <what it walks, allocates or frees>\" under "
      "\"Cost of each operation\"")
    list(APPEND problems "${problem}")
  endif()
  if(NOT parameters MATCHES "List\\*")
    continue()
  endif()
  set(own_list "never alter a list (...)")
  set(own "${readers}")
  set(other "${writers}")
  if(NOT parameters MATCHES "const List\\*")
    set(own_list "An operation that alters a list (...)")
    set(own "${writers}")
    set(other "${readers}")
  endif()
  names("${own}" "${name}" in_own)
  names("${other}" "${name}" in_other)
  if(NOT in_own OR in_other)
    string(CONCAT problem "${name}(${parameters}) belongs in the paragraph \"Threads:\" in "
      "\"${own_list}\" alone: name it there and nowhere else in that paragraph")
    list(APPEND problems "${problem}")
  endif()
endforeach()

set(seen)
foreach(name IN LISTS costed)
  if(NOT name IN_LIST declared)
    list(APPEND problems
      "the cost table's line \"${name}\" names no function ${header_name} declares")
  elseif(name IN_LIST seen)
    list(APPEND problems "the cost table has two lines \"${name}\": keep one")
  endif()
  list(APPEND seen "${name}")
endforeach()

if(problems)
  list(JOIN problems "\n  " problems_text)
  message(FATAL_ERROR "${header_name}:\n  ${problems_text}")
endif()
list(JOIN declared ", " declared_text)
message(STATUS "${header_name}: the cost table and the paragraph \"Threads:\" name each of "
  "${declared_text} as they must")
