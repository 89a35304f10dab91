# SPDX-License-Identifier: MIT
# Each project of this folder copies whole, as a user starting from one
# copies it (cp -r): it holds no link, and the app.cpp that it builds is
# its own, the same as this folder's, byte for byte.
#
#   cmake -D CONSUMER=<tests/consumer> -P copies.cmake
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CONSUMER}/*")
foreach(entry IN LISTS entries)
  if(IS_SYMLINK "${entry}")
    file(READ_SYMLINK "${entry}" target)
    message(FATAL_ERROR "${entry} is a link to ${target}, which a copy of its folder loses: "
      "make it a copy of ${target}")
  endif()
endforeach()

file(GLOB folders LIST_DIRECTORIES true "${CONSUMER}/*")
set(copies)
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY "${folder}")
    continue()
  endif()
  file(GLOB files "${folder}/*")
  set(builds_app OFF)
  foreach(file IN LISTS files)
    file(STRINGS "${file}" naming REGEX "app\\.cpp")
    if(naming AND NOT file MATCHES "/app\\.cpp$")
      set(builds_app ON)
    endif()
  endforeach()
  if(NOT builds_app)
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${CONSUMER}/app.cpp" "${folder}/app.cpp"
    RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${folder} builds app.cpp, and its app.cpp is missing or not "
      "${CONSUMER}/app.cpp: copy that one there")
  endif()
  cmake_path(GET folder FILENAME name)
  list(APPEND copies ${name})
endforeach()
if(NOT copies)
  message(FATAL_ERROR "no folder of ${CONSUMER} builds app.cpp")
endif()
list(JOIN copies ", " copies)
message(STATUS "each of ${copies} holds its own app.cpp, the same as ${CONSUMER}/app.cpp")
