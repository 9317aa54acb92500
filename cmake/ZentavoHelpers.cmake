# zv_library(NAME DEPS...): a static library made of every .cpp of src/NAME
# (except main.cpp, which belongs to an executable), linked to DEPS.
function(zv_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX ".*/main\\.cpp$")
  add_library(zv_${name} STATIC ${sources})
  target_include_directories(zv_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(ARGN)
    target_link_libraries(zv_${name} PUBLIC ${ARGN})
  endif()
endfunction()

# zv_test(NAME DEPS...): one test executable made of every .cpp of tests/NAME,
# registered with CTest case by case. Tests that touch the platform run headless.
function(zv_test name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  if(NOT sources)
    return()
  endif()
  # Every test program runs with a home of its own (tests/support/ProcessHome.cpp).
  add_executable(test_${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/ProcessHome.cpp)
  target_link_libraries(test_${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(test_${name} PRIVATE ZV_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  # A test file's own code is thin and its compile time is mostly the
  # optimiser's and the test framework's header: test files are compiled
  # unoptimised with line tables only (the code they test keeps the build's
  # flags), and the framework's header is parsed once per test program.
  # Together they about halve the build of the tests.
  if(ZV_FAST_TEST_BUILD)
    target_compile_options(test_${name} PRIVATE -O0 -g1)
    target_precompile_headers(test_${name} PRIVATE <gtest/gtest.h> <string> <vector>)
  endif()
  # Value-parameterised rows are named by their name generators; NO_PRETTY_VALUES
  # keeps CTest from appending the printed parameter (for a struct, its bytes,
  # pointers included), so the names stay the same from run to run.
  gtest_discover_tests(test_${name}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    TEST_PREFIX "${name}.")
endfunction()
