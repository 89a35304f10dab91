# SPDX-License-Identifier: MIT
# lista configured on its own without GoogleTest: left to the default, it
# builds no tests and says so in one line; with LISTA_BUILD_TESTS=ON, the
# configure step stops.
#
#   cmake <what consumer/build.cmake takes> -P check_tests_optional.cmake
include("${CMAKE_CURRENT_LIST_DIR}/consumer/build.cmake")

configure_options(options Release "${CXX}" "${CXX_FLAGS}" "${LINKER_FLAGS}")
list(FILTER options EXCLUDE REGEX "^-DCMAKE_BUILD_TYPE=")
list(APPEND options -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON)
set(quiet "${WORK_DIR}/default")
execute_process(COMMAND ${CMAKE_COMMAND} -S "${SOURCE}" -B "${quiet}" ${options}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(line "-- GoogleTest not found: building without lista's tests (to build them: apt-get install libgtest-dev)\n")
string(FIND "${out}" "${line}" at)
if(NOT status EQUAL 0 OR at EQUAL -1 OR err MATCHES "GTest|GoogleTest"
    OR EXISTS "${quiet}/CTestTestfile.cmake")
  message(FATAL_ERROR "without GoogleTest, a configure left to the default should leave "
    "the tests out and say so in one line:\n${out}\n${err}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -S "${SOURCE}" -B "${WORK_DIR}/asked" ${options} -DLISTA_BUILD_TESTS=ON
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(status EQUAL 0 OR NOT err MATCHES "lista's tests need GoogleTest")
  message(FATAL_ERROR "asked for with LISTA_BUILD_TESTS=ON, the tests should need "
    "GoogleTest:\n${err}")
endif()
