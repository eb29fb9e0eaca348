# korvane_add_test(NAME <target> SOURCES <files...> LIBS <libs...>)
# One GoogleTest executable per subsystem; cases are discovered for CTest and labelled with
# the subsystem's folder name (ctest -L datawriters).
function(korvane_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  if(NOT KORVANE_BUILD_TESTS)
    return()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} korvane_testsupport GTest::gtest_main)
  get_filename_component(label ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "KORVANE_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp" LABELS ${label})
endfunction()

# korvane_runs_program(<target>): the test starts the built korvane (KORVANE_EXE) and reads
# the source tree's examples (KORVANE_SOURCE_DIR); the program is built first.
function(korvane_runs_program target)
  if(NOT TARGET ${target})
    return()
  endif()
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/commandline)
  target_compile_definitions(${target} PRIVATE KORVANE_EXE="$<TARGET_FILE:korvane>"
    KORVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_dependencies(${target} korvane)
endfunction()
