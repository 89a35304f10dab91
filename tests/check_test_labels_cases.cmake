# SPDX-License-Identifier: MIT
# lista's configure step stops at a test without a label, or whose label
# has no time limit, wherever under tests/ and fuzz/ it is registered, and
# at a directory that registers tests without checking them
# (lista_check_tests, tests/CMakeLists.txt). Each case plants one such in a
# copy of the sources, whose configure step must then fail, saying what
# the case expects (the sources as they are configure in every build).
#
#   cmake -D SOURCE=<lista sources> -D CXX=<compiler> -D WORK_DIR=<scratch>
#         -D GENERATOR=<generator> [-D MAKE_PROGRAM=<make program>]
#         -P check_test_labels_cases.cmake
cmake_minimum_required(VERSION 3.25)

# What the configure step reads of the sources.
set(parts CMakeLists.txt LICENSE README.md cmake docs src tests fuzz bench)

set(planted "add_test(NAME Planted.Test COMMAND \${CMAKE_COMMAND} -E true)\n")
# Each case: its name, the file the plant is appended to, the plant, and
# what the failed configure step says.
set(case_names tests faults fuzz label-without-limit unchecked-directory)
set(tests_file tests/CMakeLists.txt)
set(tests_plant "${planted}")
set(tests_says "The test Planted\\.Test of .*/tests has no label")
set(faults_file tests/faults/CMakeLists.txt)
set(faults_plant "${planted}")
set(faults_says "The test Planted\\.Test of .*/tests/faults has no label")
set(fuzz_file fuzz/CMakeLists.txt)
set(fuzz_plant "${planted}")
set(fuzz_says "The test Planted\\.Test of .*/fuzz has no label")
set(label-without-limit_file tests/faults/CMakeLists.txt)
set(label-without-limit_plant
  "${planted}set_tests_properties(Planted.Test PROPERTIES LABELS planted)\n")
set(label-without-limit_says
  "The label of the test Planted\\.Test of .*/tests/faults \\(planted\\) has no time limit")
set(unchecked-directory_file tests/CMakeLists.txt)
set(unchecked-directory_plant "file(WRITE \${CMAKE_CURRENT_SOURCE_DIR}/planted/CMakeLists.txt
  [[${planted}set_tests_properties(Planted.Test PROPERTIES LABELS unit)\n]])
add_subdirectory(planted)\n")
set(unchecked-directory_says
  "The tests of .*/tests/planted \\(Planted\\.Test\\) are not checked for a label")

set(make_program)
if(MAKE_PROGRAM)
  set(make_program -D CMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
foreach(case IN LISTS case_names)
  set(copy "${WORK_DIR}/${case}/source")
  foreach(part IN LISTS parts)
    file(COPY "${SOURCE}/${part}" DESTINATION "${copy}")
  endforeach()
  file(APPEND "${copy}/${${case}_file}" "${${case}_plant}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S "${copy}" -B "${WORK_DIR}/${case}/build" -G "${GENERATOR}"
      ${make_program} -D CMAKE_CXX_COMPILER=${CXX} -D LISTA_BUILD_TESTS=ON
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  # CMake wraps the lines of an error where it likes.
  string(REPLACE " " "[ \t\r\n]+" says "${${case}_says}")
  if(status EQUAL 0 OR NOT out MATCHES "${says}")
    message(FATAL_ERROR "${case}: with\n${${case}_plant}appended to ${${case}_file}, the "
      "configure step should stop saying \"${${case}_says}\"; it ended with ${status}:\n${out}")
  endif()
  message(STATUS "${case}: a plant in ${${case}_file} stops the configure step")
endforeach()
