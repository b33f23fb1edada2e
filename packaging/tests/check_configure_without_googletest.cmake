# cmake -DSOURCE=DIR -DSCRATCH=DIR -P check_configure_without_googletest.cmake
# The README's install route on a machine without GoogleTest: a plain
# configure skips the tests with one line that says why, and leaves no test
# to build or run; a tree that requires the tests (./run-tests', CI's) still
# fails without it.
cmake_minimum_required(VERSION 3.18)
set(failures)

function(configure_scratch name status_var output_var)
  file(REMOVE_RECURSE ${SCRATCH}/${name})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${SCRATCH}/${name} -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
                          ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${status_var} ${status} PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

configure_scratch(plain status output)
string(REGEX MATCHALL "[^\n]*Skipping the tests[^\n]*" skip_lines "${output}")
list(LENGTH skip_lines skip_line_count)
if(NOT status EQUAL 0)
  string(APPEND failures "\n  a plain configure failed (${status}): ${output}")
elseif(NOT skip_line_count EQUAL 1 OR NOT skip_lines MATCHES
       "^Skipping the tests: GoogleTest \\(libgtest-dev\\) not found \\(\\./run-tests installs what they need\\)$")
  string(APPEND failures "\n  not one line that skips the tests: ${output}")
else()
  execute_process(COMMAND ${CMAKE_CTEST_COMMAND} -N WORKING_DIRECTORY ${SCRATCH}/plain OUTPUT_VARIABLE tests)
  if(NOT tests MATCHES "Total Tests: 0")
    string(APPEND failures "\n  tests left in a tree without GoogleTest: ${tests}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${SCRATCH}/plain --target help OUTPUT_VARIABLE targets)
  if(targets MATCHES "_test\n")
    string(APPEND failures "\n  test targets left in a tree without GoogleTest")
  endif()
endif()

configure_scratch(required status output -DGAMES_REQUIRE_TESTS=ON)
if(status EQUAL 0 OR NOT output MATCHES "GTest")
  string(APPEND failures "\n  a tree that requires the tests configured without GoogleTest: ${output}")
endif()

file(REMOVE_RECURSE ${SCRATCH})
if(failures)
  message(FATAL_ERROR "configure without GoogleTest:${failures}")
endif()
