# SPDX-License-Identifier: MIT
# Each block of DOC (docs/using.md) whose introducing line links to a file
# of tests/consumer/ is that file's text: its lines, in a row, as they
# stand there. Each of FILES (relative to SOURCE) is quoted so at least once.
#
#   cmake -D DOC=<page> -D SOURCE=<lista sources> "-D FILES=<file>;..."
#         -P quoted.cmake
cmake_minimum_required(VERSION 3.25)

cmake_path(ABSOLUTE_PATH DOC NORMALIZE)
file(READ "${DOC}" page)
cmake_path(GET DOC PARENT_PATH doc_dir)
# A line with a link to tests/consumer/..., then a fenced block: taken one
# at a time (the text of a block is no CMake list item).
set(rest "${page}")
set(quoted)
while(rest MATCHES "\\]\\(([./]*tests/consumer/[^)]+)\\)[^\n]*\n\n```[a-z]*\n([^`]*)```")
  set(file "${CMAKE_MATCH_1}")
  set(text "${CMAKE_MATCH_2}")
  string(FIND "${rest}" "${CMAKE_MATCH_0}" at)
  string(LENGTH "${CMAKE_MATCH_0}" length)
  math(EXPR at "${at} + ${length}")
  string(SUBSTRING "${rest}" ${at} -1 rest)
  cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${doc_dir}" NORMALIZE OUTPUT_VARIABLE path)
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "${DOC} quotes ${file}, which does not exist")
  endif()
  file(READ "${path}" content)
  string(FIND "\n${content}" "\n${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${DOC} quotes ${file} as\n${text}\nwhich is not its text")
  endif()
  cmake_path(RELATIVE_PATH path BASE_DIRECTORY "${SOURCE}")
  list(APPEND quoted "${path}")
endwhile()
foreach(file IN LISTS FILES)
  if(NOT file IN_LIST quoted)
    message(FATAL_ERROR "${DOC} quotes no block of ${file}")
  endif()
endforeach()
list(REMOVE_DUPLICATES quoted)
message(STATUS "${DOC} quotes ${quoted} as they stand")
