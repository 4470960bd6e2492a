find_package(Threads REQUIRED)

# keo_set_warnings(target): the warnings every target of the project compiles with; with
# KEO_WERROR on (as in CI) a warning fails the build.
function(keo_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(KEO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# keo_set_warnings_of_all_targets(dir): keo_set_warnings for every compiled target defined in dir
# and the folders below it, so a new library, tool or test needs no line of its own.
function(keo_set_warnings_of_all_targets dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      keo_set_warnings(${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    keo_set_warnings_of_all_targets(${subdir})
  endforeach()
endfunction()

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
  # Includes name their module from the root of the game or of the framework
  # ("board/Board.h", "ui/KEOWidget.h"), so a reader sees where a header lives.
  string(REGEX MATCH "^[^/]+" root ${folder})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/${root})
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
