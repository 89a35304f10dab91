# SPDX-License-Identifier: MIT
# check_list_header.cmake on copies of list.hpp made in WORK_DIR, one a
# case, each with one piece of text replaced so that the check must fail.
# Each case names the words its failure must hold: which function or line,
# and where it belongs.
#
#   cmake -D CHECK=<check_list_header.cmake> -D HEADER=<list.hpp> -D WORK_DIR=<dir>
#     -P check_list_header_cases.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/case_verdicts.cmake)

set(destroy_declaration "LISTA_LIST_EXPORT void destroy_list(List* list)<semicolon>")
set(get_size_line "///     get_size      O(1)   reads size, counts nothing\n")

# Each case: its name, the text replaced, what replaces it, and the fragments
# of the failure, separated by "|". "<semicolon>" stands for ";". The header
# as it stands is ListHeader.CostTableAndThreadsNameEveryFunction's to pass.
set(cases
  "declared-without-its-line|${destroy_declaration}|${destroy_declaration}\n\nLISTA_LIST_EXPORT void new_operation(List* list)<semicolon>|new_operation is declared but has no line in the cost table|\"///     new_operation   O(...)|new_operation(List* list) belongs in the paragraph \"Threads:\" in \"An operation that alters a list (...)\" alone"
  "line-without-its-declaration|${get_size_line}|${get_size_line}///     new_operation O(n)   frees every node\n|the cost table's line \"new_operation\" names no function list.hpp declares"
  "line-twice|${get_size_line}|${get_size_line}${get_size_line}|the cost table has two lines \"get_size\""
  "reader-left-out|(get, get_size, node_after,|(get, node_after,|get_size(const List* list) belongs in the paragraph \"Threads:\" in \"never alter a list (...)\" alone"
  "writer-among-readers|(get, get_size,|(get, push_back, get_size,|push_back(List* list, std::int32_t value) belongs in the paragraph \"Threads:\" in \"An operation that alters a list (...)\" alone"
  "no-cost-table|/// Cost of each operation|/// What each operation costs|list.hpp has no cost table"
  "no-threads-paragraph|/// Threads:|/// Concurrency:|list.hpp has no paragraph \"/// Threads: ...\""
  "no-declaration|LISTA_LIST_EXPORT|LISTA_EXPORTED|list.hpp declares no function with LISTA_LIST_EXPORT")

file(READ "${HEADER}" header)
file(REMOVE_RECURSE "${WORK_DIR}")
set(failed)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(POP_FRONT fields name from to)
  string(REPLACE "<semicolon>" ";" from "${from}")
  string(REPLACE "<semicolon>" ";" to "${to}")
  string(FIND "${header}" "${from}" found)
  if(found EQUAL -1)
    list(APPEND failed "${name}: ${HEADER} no longer holds \"${from}\": give the case other text")
    continue()
  endif()
  string(REPLACE "${from}" "${to}" copy "${header}")
  file(WRITE "${WORK_DIR}/${name}/list.hpp" "${copy}")
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DHEADER=${WORK_DIR}/${name}/list.hpp" -P "${CHECK}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  judge_case("${name}" "${status}" "${out}${err}" ${fields})
endforeach()
list(LENGTH cases count)
report_cases("check_list_header.cmake fails, saying what to write, in each of ${count} cases")
