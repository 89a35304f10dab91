# SPDX-License-Identifier: MIT
# Fails unless each NAME=VALUE given after the script is in this process's
# environment with exactly that value:
#
#   cmake -P check_environment.cmake NAME=VALUE...

set(settings "")
set(after_script OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE 1 ${last})
  if(after_script)
    list(APPEND settings "${CMAKE_ARGV${index}}")
  elseif(CMAKE_ARGV${index} STREQUAL "-P")
    math(EXPR script_index "${index} + 1")
  endif()
  if(DEFINED script_index AND index EQUAL script_index)
    set(after_script ON)
  endif()
endforeach()
if(NOT settings)
  message(FATAL_ERROR "No NAME=VALUE to check")
endif()

set(failures "")
foreach(setting IN LISTS settings)
  string(REGEX MATCH "^([^=]+)=(.*)$" setting "${setting}")
  if(NOT "$ENV{${CMAKE_MATCH_1}}" STREQUAL "${CMAKE_MATCH_2}")
    string(APPEND failures
      "\n  ${CMAKE_MATCH_1} is \"$ENV{${CMAKE_MATCH_1}}\", expected \"${CMAKE_MATCH_2}\"")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "The tests run with other settings:${failures}")
endif()
