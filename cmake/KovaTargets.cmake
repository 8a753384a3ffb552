# Helpers that keep the layers apart: each target sees the headers of the layers it links, and
# each test is named after its layer.

# Gives a target the headers of one top folder of the tree, as "<folder>/name.h", through a
# folder of the build tree that holds nothing else. Libraries pass them on to what links them.
function(kova_folder_headers target folder)
  set(root ${CMAKE_BINARY_DIR}/include/${folder})
  if(NOT IS_SYMLINK ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${root})
  elseif(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# Registers the test program <target> as the test "<layer>.<target>" (or "<layer>.<NAME>"), or,
# for a GoogleTest program (GTEST), each of its cases as "<layer>.<Suite>.<Case>", whose skips
# GoogleTest's discovery marks itself. OFFSCREEN runs it without a display; ENVIRONMENT adds
# variables; COMMAND replaces the program's own command line. A Qt Test program that skipped
# something shows as skipped, not as passed (tests/skipcode.sh).
function(kova_add_test layer target)
  cmake_parse_arguments(PARSE_ARGV 2 arg "GTEST;OFFSCREEN" "NAME" "COMMAND;ENVIRONMENT")
  if(arg_GTEST)
    gtest_discover_tests(${target} TEST_PREFIX "${layer}." DISCOVERY_MODE PRE_TEST)
    return()
  endif()
  if(NOT arg_COMMAND)
    set(arg_COMMAND $<TARGET_FILE:${target}>)
  endif()
  if(NOT arg_NAME)
    set(arg_NAME ${target})
  endif()
  add_test(NAME ${layer}.${arg_NAME} COMMAND ${PROJECT_SOURCE_DIR}/tests/skipcode.sh ${arg_COMMAND})
  set_tests_properties(${layer}.${arg_NAME} PROPERTIES SKIP_RETURN_CODE 77)
  if(arg_OFFSCREEN)
    list(APPEND arg_ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  endif()
  if(arg_ENVIRONMENT)
    set_tests_properties(${layer}.${arg_NAME} PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
  endif()
endfunction()
