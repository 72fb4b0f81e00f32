# QzComponentParts.cmake - the build shape every measurement component shares: a static part per
# source folder, the in-process server library over the parts, and a test program per test folder.
#   qz_component_part(irisgauge_grid grid HEADERS PUBLIC irisgauge_model PRIVATE winlite)
#   qz_component_server(irisgauge server/eyeopeningserver.cpp LINKS irisgauge_control irisgauge_pages)
#   qz_component_tests(irisgauge_page_tests pagetests LINKS irisgauge_pages SERVER INCLUDES ../framework/tests GUI)

# A static library of the folder's sources, position independent since the server library
# compiles it in; HEADERS publishes the component's include/ folder.
function(qz_component_part target folder)
  cmake_parse_arguments(PART "HEADERS" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  add_library(${target} STATIC ${sources})
  if(PART_HEADERS)
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  endif()
  target_link_libraries(${target} PUBLIC ${PART_PUBLIC} PRIVATE ${PART_PRIVATE})
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
endfunction()

# The component's server library <component>_server, which registers the control and its pages.
function(qz_component_server component source)
  cmake_parse_arguments(SERVER "" "" "LINKS" ${ARGN})
  add_library(${component}_server MODULE ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  target_link_libraries(${component}_server PRIVATE ${SERVER_LINKS} platform_atllite)
endfunction()

# A test program of the folder's tests. INCLUDES are folders beside the component's own (test
# helpers of its other test folders, the framework's or another component's); SERVER runs the
# tests against the component's server library and the firmware server program, FIRMWARE
# against the firmware server program only; GUI gives them the off-screen display.
function(qz_component_tests target folder)
  if(NOT VYR_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(TESTS "SERVER;FIRMWARE;GUI" "" "LINKS;INCLUDES" ${ARGN})
  vyr_tests(${target} SOURCES_DIR ${CMAKE_CURRENT_SOURCE_DIR}/${folder} LINKS ${TESTS_LINKS})
  foreach(include IN LISTS TESTS_INCLUDES)
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${include})
  endforeach()
  if(TESTS_SERVER)
    string(REGEX REPLACE "_.*" "" component ${target})
    add_dependencies(${target} ${component}_server rigdaemon)
  elseif(TESTS_FIRMWARE)
    add_dependencies(${target} rigdaemon)
  endif()
  if(TESTS_GUI)
    vyr_gui_test_environment(${target})
  endif()
endfunction()

# The component's page set generated from its definition file include/<folder>/<stem>.pages
# (cmake/pageset.cmake) at build time: the header "<folder>/<stem>.h" with its pages' class ids
# and QzComponentPageSet, on the public include path of the header target.
function(qz_component_page_set header_target definition)
  get_filename_component(definition ${definition} ABSOLUTE)
  if(NOT definition MATCHES "/include/(.+)/([^/]+)\\.pages$")
    message(FATAL_ERROR "${definition}: a page set definition is include/<folder>/<stem>.pages")
  endif()
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/pagesets)
  set(header ${out_dir}/include/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.h)
  get_filename_component(header_dir ${header} DIRECTORY)
  file(MAKE_DIRECTORY ${header_dir})
  add_custom_command(
    OUTPUT ${header}
    COMMAND ${CMAKE_COMMAND} -DDEFINITION=${definition} -DHEADER=${header}
            -P ${PROJECT_SOURCE_DIR}/cmake/pageset.cmake
    DEPENDS ${definition} ${PROJECT_SOURCE_DIR}/cmake/pageset.cmake ${PROJECT_SOURCE_DIR}/cmake/tablewords.cmake
            ${PROJECT_SOURCE_DIR}/cmake/definitionfail.cmake ${PROJECT_SOURCE_DIR}/cmake/guidinitialiser.cmake
    COMMENT "Generating the page set ${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.h" VERBATIM)
  vyr_generation_target(${header_target}_${CMAKE_MATCH_2} ${header})
  target_sources(${header_target} PRIVATE ${header})
  target_include_directories(${header_target} PUBLIC ${out_dir}/include)
endfunction()
