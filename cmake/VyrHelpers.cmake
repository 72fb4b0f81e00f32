# VyrHelpers.cmake - shared compile flags and helpers for libraries, tests and benchmarks.

add_compile_options(-Wall -Wextra)
# Thread-local state of the shared libraries (the parser's cursors, the pools' caches) is read on
# every command: TLS descriptors reach it about as fast as the initial-exec model does, and unlike
# that model they leave every library loadable by dlopen.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
  add_compile_options(-mtls-dialect=gnu2)
endif()

# The configuration's optimisation and the sanitizers apply to the product's code. The test
# programs' own code (GoogleTest macros, fixtures: targets with the property VYR_TEST_CODE) is
# compiled alike in every configuration, unoptimised and without sanitizers: cheap to compile, and
# the same command in the sanitizer and the release build, so the compiler cache compiles it once
# for both. AddressSanitizer's allocator and checks stay linked into the tests, so what the
# libraries do to the tests' memory is caught; the faults only optimisation shows live in the
# libraries, which keep the configuration's flags.
string(TOUPPER "${CMAKE_BUILD_TYPE}" vyr_config)
separate_arguments(vyr_product_flags NATIVE_COMMAND "${CMAKE_CXX_FLAGS_${vyr_config}}")
set(CMAKE_CXX_FLAGS_${vyr_config} "")
set(CMAKE_C_FLAGS_${vyr_config} "")
if(VYR_SANITIZE)
  list(APPEND vyr_product_flags -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
set(vyr_test_code_flags -O0 -g0)
string(REPLACE "," "$<COMMA>" vyr_product_flags "${vyr_product_flags}")
add_compile_options("$<IF:$<BOOL:$<TARGET_PROPERTY:VYR_TEST_CODE>>,${vyr_test_code_flags},${vyr_product_flags}>")

# vyr_library(<name> <SHARED|STATIC> SOURCES_DIR <dir> [INCLUDE <dir>...] [LINKS <lib>...])
# Builds a library from every .cpp below SOURCES_DIR; INCLUDE directories are public.
function(vyr_library name kind)
  cmake_parse_arguments(ARG "" "SOURCES_DIR" "INCLUDE;LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_SOURCES_DIR}/*.cpp)
  add_library(${name} ${kind} ${sources})
  target_include_directories(${name} PUBLIC ${ARG_INCLUDE})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# The standard headers most files use, with what they cost a file that parses them: more than the
# file's own code for most files. Every library and test program gets them precompiled, once per
# configuration (see vyr_precompile_library_headers and vyr_test_headers).
set(VYR_STANDARD_HEADERS <algorithm> <atomic> <chrono> <condition_variable> <cstdint> <cstring>
  <functional> <iomanip> <iostream> <map> <memory> <mutex> <optional> <set> <sstream> <string>
  <string_view> <unordered_map> <utility> <variant> <vector>)

# vyr_test_headers()
# Precompiles GoogleTest and the standard headers, once for every test program.
function(vyr_test_headers)
  add_library(vyr_test_headers OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled_headers.cpp)
  target_link_libraries(vyr_test_headers PRIVATE GTest::gtest)
  # Compiled as the test programs are, or the compiler would not use the precompiled file.
  set_target_properties(vyr_test_headers PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_compile_options(vyr_test_headers PRIVATE -fPIE)
  target_precompile_headers(vyr_test_headers PRIVATE
    <gtest/gtest.h> ${VYR_STANDARD_HEADERS} <filesystem> <fstream> <thread>)
  vyr_test_code_options(vyr_test_headers)
endfunction()

# vyr_precompile_library_headers()
# Every library of the tree compiles with the standard headers precompiled once (position
# independent, with the configuration's product flags). Not under libFuzzer: its coverage flags on
# some libraries would not match one precompiled file.
function(vyr_precompile_library_headers)
  if(VYR_FUZZ)
    return()
  endif()
  add_library(vyr_library_headers OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled_headers.cpp)
  target_precompile_headers(vyr_library_headers PRIVATE ${VYR_STANDARD_HEADERS})
  vyr_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(test_code ${target} VYR_TEST_CODE)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY)$" AND NOT test_code AND NOT reused)
      target_precompile_headers(${target} REUSE_FROM vyr_library_headers)
    endif()
  endforeach()
endfunction()

# vyr_optimised_sources(<file>...)
# Files whose loops run over large data, also in the tests (the jitter transform's captures, the
# rendered pictures' pixels): optimised in every configuration, sanitizers kept, outside the
# batches so the option stays their own, and without the precompiled headers, which were made at
# the configuration's level.
function(vyr_optimised_sources)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON COMPILE_OPTIONS -O3)
endfunction()

# vyr_test_code_options(<target>)
# Marks the target's code as test code: compiled with the tests' flags in every configuration.
function(vyr_test_code_options target)
  set_target_properties(${target} PROPERTIES VYR_TEST_CODE ON)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/testcosts.cmake)

# vyr_tests(<name> SOURCES_DIR <dir> [SHARDS <n>] LINKS <lib>...)
# One GoogleTest program from every .cpp below SOURCES_DIR, registered with CTest as one test, or
# as n tests each running its share of the cases (GoogleTest's sharding) so that a long program
# runs on several cores and stays within the per-test time limit. A sanitizer process per test
# case would cost more than the cases themselves.
function(vyr_tests name)
  if(NOT VYR_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "SOURCES_DIR;SHARDS" "LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_SOURCES_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/include)
  vyr_test_code_options(${name})
  target_precompile_headers(${name} REUSE_FROM vyr_test_headers)
  vyr_test_cost(${name} cost)
  if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS ${name} COST ${cost})
    return()
  endif()
  math(EXPR cost "${cost} / ${ARG_SHARDS}")
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${name}_${shard} COMMAND ${name})
    set_tests_properties(${name}_${shard} PROPERTIES LABELS ${name} COST ${cost}
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()

# vyr_build_tree_name(<var> <prefix>)
# The prefix followed by a hash of this build tree's path: a name of the tree's own, e.g. the name
# space of the named objects of its tests, which the tests of other build trees never meet.
function(vyr_build_tree_name var prefix)
  string(MD5 tree "${CMAKE_BINARY_DIR}")
  string(SUBSTRING "${tree}" 0 12 tree)
  set(${var} "${prefix}${tree}" PARENT_SCOPE)
endfunction()

# vyr_gui_test_environment(<test> [LEAK_CHECK_SKIPS_TLS] [EXTRA <VAR=value>...])
# A test of the display layers runs on Qt's offscreen platform with a runtime folder of its own
# in the build tree. Under the sanitizers the leak checker skips the allocations that fontconfig
# and Qt keep for the life of the process (cmake/gui_lsan.supp), and nothing else. With
# LEAK_CHECK_SKIPS_TLS its exit check does not scan thread-local storage: its tracer crashes at
# times on the dynamic thread-local storage of component libraries loaded with dlopen (skipping it
# can only report more, never hide a leak).
function(vyr_gui_test_environment name)
  if(NOT VYR_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "LEAK_CHECK_SKIPS_TLS" "" "EXTRA" ${ARGN})
  set(leak_options "suppressions=${PROJECT_SOURCE_DIR}/cmake/gui_lsan.supp")
  if(ARG_LEAK_CHECK_SKIPS_TLS)
    string(APPEND leak_options ":use_tls=0")
  endif()
  set(runtime ${CMAKE_BINARY_DIR}/gui-runtime)
  file(MAKE_DIRECTORY ${runtime})
  file(CHMOD ${runtime} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${runtime};LSAN_OPTIONS=${leak_options};${ARG_EXTRA}")
endfunction()

# vyr_bench(<name> SOURCES <file>... LINKS <lib>...)
function(vyr_bench name)
  if(NOT VYR_BUILD_BENCH)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/include)
  # g++ 12 at -O2 reports overlaps that cannot happen in inlined std::string concatenations
  # ("literal" + std::string); the benchmarks build their command texts that way.
  target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
endfunction()

# vyr_generation_target(<name> <output>...)
# A target of the folder's own that makes a generator command's outputs. A command whose outputs
# only a library lists would first wait for every library that one links, and the checks of
# single files, which need only the generated headers, would build all of those; a command that
# a target of its own lists too waits for its generator alone.
function(vyr_generation_target name)
  add_custom_target(${name} DEPENDS ${ARGN})
endfunction()

# vyr_command_tree(<target> <symbol> <language file>)
# Generates the command-tree tables of a command-language file at build time and adds them to
# target; code includes "<symbol>.h" and passes <symbol> to MakeDbgen2ParseTree.
function(vyr_command_tree target symbol language)
  get_filename_component(language ${language} ABSOLUTE)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/cmdtrees)
  file(MAKE_DIRECTORY ${out_dir})
  add_custom_command(
    OUTPUT ${out_dir}/${symbol}.cpp ${out_dir}/${symbol}.h
    COMMAND cmdtreegen ${language} ${out_dir} ${symbol}
    DEPENDS cmdtreegen ${language}
    COMMENT "Generating command tree ${symbol}"
    VERBATIM)
  vyr_generation_target(${target}_${symbol} ${out_dir}/${symbol}.cpp ${out_dir}/${symbol}.h)
  target_sources(${target} PRIVATE ${out_dir}/${symbol}.cpp ${out_dir}/${symbol}.h)
  # Every generated language defines the same table names: two of them cannot share a batch.
  set_source_files_properties(${out_dir}/${symbol}.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  target_include_directories(${target} PRIVATE ${out_dir})
endfunction()

# vyr_bitmap_table(<target> <name> <pixel file>)
# Generates the table of bitmap resources drawn in the pixel file (cmake/bitmaptable.cmake) at
# build time as <name>.inc and adds it to target; code includes "<name>.inc".
function(vyr_bitmap_table target name pixels)
  get_filename_component(pixels ${pixels} ABSOLUTE)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/bitmaptables)
  file(MAKE_DIRECTORY ${out_dir})
  add_custom_command(
    OUTPUT ${out_dir}/${name}.inc
    COMMAND ${CMAKE_COMMAND} -DINPUT=${pixels} -DOUTPUT=${out_dir}/${name}.inc
            -P ${PROJECT_SOURCE_DIR}/cmake/bitmaptable.cmake
    DEPENDS ${pixels} ${PROJECT_SOURCE_DIR}/cmake/bitmaptable.cmake
    COMMENT "Generating the bitmap table ${name}" VERBATIM)
  # The command's rule belongs to this folder; the target may be made in another one.
  add_custom_target(${name}_table DEPENDS ${out_dir}/${name}.inc)
  add_dependencies(${target} ${name}_table)
  target_sources(${target} PRIVATE ${out_dir}/${name}.inc)
  # Known as generated where the target is, so that the checks of single files make it first.
  set_source_files_properties(${out_dir}/${name}.inc TARGET_DIRECTORY ${target} PROPERTIES GENERATED ON)
  target_include_directories(${target} PRIVATE ${out_dir})
endfunction()

# vyr_interface_definition(<header target> <table target> <definition file>)
# Generates a dual interface from its definition file include/<folder>/<stem>.members
# (cmake/interfacemembers.cmake) at build time: the header "<folder>/<stem>Interface.h", on the
# public include path of the header target, and the table of its members as they answer IDispatch,
# compiled into the table target.
function(vyr_interface_definition header_target table_target definition)
  get_filename_component(definition ${definition} ABSOLUTE)
  if(NOT definition MATCHES "/include/(.+)/([^/]+)\\.members$")
    message(FATAL_ERROR "${definition}: an interface definition is include/<folder>/<stem>.members")
  endif()
  set(header_include ${CMAKE_MATCH_1}/${CMAKE_MATCH_2}Interface.h)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/interfaces)
  set(header ${out_dir}/include/${header_include})
  set(source ${out_dir}/${CMAKE_MATCH_2}Members.cpp)
  get_filename_component(header_dir ${header} DIRECTORY)
  file(MAKE_DIRECTORY ${header_dir})
  add_custom_command(
    OUTPUT ${header} ${source}
    COMMAND ${CMAKE_COMMAND} -DDEFINITION=${definition} -DHEADER=${header} -DSOURCE=${source}
            -DHEADER_INCLUDE=${header_include} -P ${PROJECT_SOURCE_DIR}/cmake/interfacemembers.cmake
    DEPENDS ${definition} ${PROJECT_SOURCE_DIR}/cmake/interfacemembers.cmake
            ${PROJECT_SOURCE_DIR}/cmake/tablewords.cmake
            ${PROJECT_SOURCE_DIR}/cmake/definitionfail.cmake ${PROJECT_SOURCE_DIR}/cmake/guidinitialiser.cmake
    COMMENT "Generating the interface ${header_include}" VERBATIM)
  vyr_generation_target(${table_target}_${CMAKE_MATCH_2} ${header} ${source})
  target_sources(${header_target} PRIVATE ${header})
  # A header-only target passes its include path on as it has no build of its own.
  get_target_property(type ${header_target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${header_target} INTERFACE ${out_dir}/include)
  else()
    target_include_directories(${header_target} PUBLIC ${out_dir}/include)
  endif()
  target_sources(${table_target} PRIVATE ${source})
endfunction()

# vyr_targets_below(<dir> <out>)
# Every target that the directory <dir> and the directories below it define.
function(vyr_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    vyr_targets_below(${subdirectory} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# vyr_fuzz_programs(<library> <fuzz-folder>)
# With VYR_FUZZ (clang): the library compiled with coverage for the fuzzer, and one libFuzzer
# program per <fuzz-folder>/*.cpp, named after its file and linked to the library.
function(vyr_fuzz_programs library folder)
  if(NOT VYR_FUZZ)
    return()
  endif()
  target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  foreach(source ${sources})
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${library})
  endforeach()
endfunction()

# vyr_fuzz_targets()
# The target fuzz_targets builds every libFuzzer program (the targets named *_fuzz) and nothing else.
function(vyr_fuzz_targets)
  vyr_targets_below(${PROJECT_SOURCE_DIR} targets)
  list(FILTER targets INCLUDE REGEX "_fuzz$")
  add_custom_target(fuzz_targets)
  if(targets)
    add_dependencies(fuzz_targets ${targets})
  endif()
endfunction()

# vyr_compile_alone_check()
# The target compile_alone compiles every hand-written source that a unity batch holds on its own,
# syntax only, with its target's flags: a file that compiles only after its batch neighbours'
# includes fails there, as it would in a build without batches. Each file is checked once.
function(vyr_compile_alone_check)
  vyr_targets_below(${PROJECT_SOURCE_DIR} targets)
  vyr_generated_headers("${targets}")
  add_custom_target(compile_alone)
  set(checked)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(unity ${target} UNITY_BUILD)
    if(NOT unity OR NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(directory ${target} SOURCE_DIR)
    # The first file of each batch is compiled alone already: nothing comes before it.
    set(alone)
    set(position 0)
    foreach(source ${sources})
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${directory} NORMALIZE)
      # CMake leaves out of the batches, besides the files marked so, those with flags of their own.
      set(outside OFF)
      foreach(property SKIP_UNITY_BUILD_INCLUSION COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS
          INCLUDE_DIRECTORIES)
        get_source_file_property(value ${source} TARGET_DIRECTORY ${target} ${property})
        if(value)
          set(outside ON)
        endif()
      endforeach()
      if(NOT source MATCHES "\\.cpp$" OR outside)
        continue()
      endif()
      math(EXPR first "${position} % ${CMAKE_UNITY_BUILD_BATCH_SIZE}")
      math(EXPR position "${position} + 1")
      if(first AND NOT source MATCHES "^${PROJECT_BINARY_DIR}/" AND NOT source IN_LIST checked)
        list(APPEND alone ${source})
      endif()
    endforeach()
    if(NOT alone OR target STREQUAL "vyr_test_headers")
      continue()
    endif()
    list(APPEND checked ${alone})
    add_library(${target}_alone OBJECT EXCLUDE_FROM_ALL ${alone})
    # Without the compiler cache: it would hash the precompiled headers (70 to 100 MB) for every
    # file, which costs as much as checking the file.
    set_target_properties(${target}_alone PROPERTIES UNITY_BUILD OFF CXX_COMPILER_LAUNCHER "")
    # Evaluated on the target, these carry what its libraries pass on to it.
    target_include_directories(${target}_alone PRIVATE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target}_alone PRIVATE $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
    target_compile_options(${target}_alone PRIVATE $<TARGET_PROPERTY:${target},COMPILE_OPTIONS>
      -fsyntax-only)
    # Compiled as the target and its precompiled headers are, or the compiler would not use them.
    get_target_property(test_code ${target} VYR_TEST_CODE)
    set_target_properties(${target}_alone PROPERTIES VYR_TEST_CODE ${test_code})
    get_target_property(headers ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(headers)
      target_precompile_headers(${target}_alone REUSE_FROM ${headers})
    endif()
    if(headers STREQUAL "vyr_test_headers")
      set_target_properties(${target}_alone PROPERTIES POSITION_INDEPENDENT_CODE OFF)
      target_compile_options(${target}_alone PRIVATE -fPIE)
    endif()
    # The generated headers are made before any file is checked; the targets themselves are not
    # built, so the check costs no more than the files it reads.
    add_dependencies(${target}_alone vyr_generated_headers)
    add_dependencies(compile_alone ${target}_alone)
  endforeach()
endfunction()

# vyr_generated_headers(<targets>)
# The target vyr_generated_headers makes every header and table that a build-time generator writes
# for the targets (the generated sources that are not compiled themselves).
function(vyr_generated_headers targets)
  set(headers)
  foreach(target ${targets})
    get_target_property(sources ${target} SOURCES)
    get_target_property(directory ${target} SOURCE_DIR)
    foreach(source ${sources})
      if(NOT source MATCHES "\\.(h|inc)$")
        continue()
      endif()
      get_source_file_property(generated ${source} TARGET_DIRECTORY ${target} GENERATED)
      if(generated)
        list(APPEND headers ${source})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES headers)
  add_custom_target(vyr_generated_headers DEPENDS ${headers})
endfunction()

# vyr_dat_file(<file name> DIR <folder>...)
# Assembles the kit resource file <file name> in the build tree's data folder from every module
# file res/*.dat below the folders (sorted by path), so each part of a library adds its modules
# as files of its own. The target dat_<file name without .dat> builds it.
function(vyr_dat_file name)
  cmake_parse_arguments(ARG "" "" "DIR" ${ARGN})
  set(inputs)
  foreach(dir IN LISTS ARG_DIR)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*/res/*.dat ${dir}/res/*.dat)
    list(APPEND inputs ${found})
  endforeach()
  list(SORT inputs)
  set(output ${CMAKE_BINARY_DIR}/data/${name})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DNAME=${name} -DOUTPUT=${output} "-DINPUTS=${inputs}"
            -P ${PROJECT_SOURCE_DIR}/cmake/datassemble.cmake
    DEPENDS ${inputs} ${PROJECT_SOURCE_DIR}/cmake/datassemble.cmake
    COMMENT "Assembling ${name}" VERBATIM)
  string(REGEX REPLACE "\\.dat$" "" stem ${name})
  add_custom_target(dat_${stem} ALL DEPENDS ${output})
endfunction()
