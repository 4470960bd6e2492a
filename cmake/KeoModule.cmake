find_package(Threads REQUIRED)

# keo_module(target folder deps...): a static library of every source in the folder (recursively).
# A folder that has no sources yet becomes a library of one empty unit, so targets can depend on
# it before it is written.
function(keo_module target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.c)
  if(NOT sources)
    set(empty ${CMAKE_BINARY_DIR}/empty/${target}.cpp)
    file(WRITE ${empty} "// no sources yet\n")
    set(sources ${empty})
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/${folder})
  target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()

# keo_test(name folder libs...): one GoogleTest executable of every test source in the folder,
# run by CTest headless.
function(keo_test name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${CMAKE_CURRENT_SOURCE_DIR}/support)
  target_compile_definitions(${name} PRIVATE
    KEO_TEST_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/${folder}/fixtures"
    KEO_TEST_BUNDLE="${QUILLABEE_BUNDLE_DIR}")
  # gtest_discover_tests keeps only the first entry of a list-valued ENVIRONMENT, so the
  # environment is put in front of every test command instead.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "env;${KEO_TEST_ENVIRONMENT}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST)
endfunction()
