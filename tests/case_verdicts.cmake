# SPDX-License-Identifier: MIT
# The verdict of one case of a check's table of cases, for the scripts
# tests/check_*_cases.cmake that include this file: the check's status and
# what it said, against what the case expects. Both functions read and add
# to the including script's list `failed`.

# judge_case(NAME STATUS SAID EXPECT...): EXPECT is PASS, or the fragments
# the check's failure must say. Its lines and each fragment's are compared
# with their runs of blanks and newlines made one blank; ASCII 31 in a
# fragment stands for a semicolon, which a CMake list cannot hold.
function(judge_case name status said)
  string(REGEX REPLACE "[ \n]+" " " joined "${said}")
  if(ARGN STREQUAL "PASS")
    if(NOT status EQUAL 0)
      list(APPEND failed "${name}: failed where it must pass:\n${said}")
    endif()
  elseif(status EQUAL 0)
    list(APPEND failed "${name}: passed where it must fail:\n${said}")
  else()
    string(ASCII 31 semicolon)
    foreach(fragment IN LISTS ARGN)
      string(REPLACE "${semicolon}" ";" fragment "${fragment}")
      string(REGEX REPLACE "[ \n]+" " " fragment "${fragment}")
      string(FIND "${joined}" "${fragment}" at)
      if(at EQUAL -1)
        list(APPEND failed "${name}: the failure does not say \"${fragment}\":\n${said}")
      endif()
    endforeach()
  endif()
  set(failed "${failed}" PARENT_SCOPE)
endfunction()

# report_cases(SUMMARY): ends the script, failing with every case that
# failed, or saying SUMMARY.
function(report_cases summary)
  if(failed)
    list(JOIN failed "\n" failed_text)
    message(FATAL_ERROR "${failed_text}")
  endif()
  message(STATUS "${summary}")
endfunction()
