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

# Registers the test program <target> as the test "<layer>.<target>", or, for a GoogleTest
# program (GTEST), each of its cases as "<layer>.<Suite>.<Case>". OFFSCREEN runs it without a
# display; COMMAND replaces the program's own command line.
function(kova_add_test layer target)
  cmake_parse_arguments(PARSE_ARGV 2 arg "GTEST;OFFSCREEN" "" "COMMAND")
  if(arg_GTEST)
    gtest_discover_tests(${target} TEST_PREFIX "${layer}." DISCOVERY_MODE PRE_TEST)
    return()
  endif()
  if(NOT arg_COMMAND)
    set(arg_COMMAND ${target})
  endif()
  add_test(NAME ${layer}.${target} COMMAND ${arg_COMMAND})
  if(arg_OFFSCREEN)
    set_tests_properties(${layer}.${target} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  endif()
endfunction()
