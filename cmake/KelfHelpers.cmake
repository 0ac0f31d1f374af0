# Build helpers shared by every folder.
#
#   kelf_add_library(name SOURCES ... [DEPS ...])   static library, includes from the project root
#   kelf_add_executable(name SOURCES ... [DEPS ...])
#   kelf_add_test(name LABEL label SOURCES ... [DEPS ...] [ENV VAR=value ...])
#   kelf_add_benchmark(name SOURCES ... [DEPS ...])  built, never run by ctest
#
# Sources include headers by their path from the project root:
#   #include "platform/qxdom/qxdom.h"

set(KELF_WARNINGS -Wall -Wextra)

# lld links a test several times faster than the default linker (most of a test's link is reading the
# libraries); the program keeps the default. Off until every test has been linked with it once.
option(KELF_TEST_LLD "Link the tests with lld (package lld)" OFF)

# The program is built with -O2 rather than the build type's -O3: -O3 took about a tenth longer to
# compile the program's sources, and neither level reorders floating-point operations, so every
# result is the same to the bit. Said as an option of the program's targets, so that the tests'
# own flags (-O1 below) and their compiler-cache entries stay as they are.
set(KELF_PROGRAM_OPTIMISATION $<$<CONFIG:Release>:-O2>)

# A target whose source is missing is an error: leaving it out would let a
# build pass that lacks part of the program or of its tests.
function(_kelf_sources_present result)
  foreach(src ${ARGN})
    if(NOT IS_ABSOLUTE ${src})
      set(src ${CMAKE_CURRENT_SOURCE_DIR}/${src})
    endif()
    if(NOT EXISTS ${src})
      message(FATAL_ERROR "missing source ${src}")
    endif()
  endforeach()
  set(${result} TRUE PARENT_SCOPE)
endfunction()

function(kelf_add_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  _kelf_sources_present(ok ${A_SOURCES})
  if(NOT ok)
    return()
  endif()
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${KELF_WARNINGS} ${KELF_PROGRAM_OPTIMISATION})
  if(A_DEPS)
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  endif()
endfunction()

function(kelf_add_executable name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  _kelf_sources_present(ok ${A_SOURCES})
  if(NOT ok)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${KELF_WARNINGS} ${KELF_PROGRAM_OPTIMISATION})
  if(A_DEPS)
    target_link_libraries(${name} PRIVATE ${A_DEPS})
  endif()
endfunction()

# The flags every test source is compiled with; the precompiled test header below is built with the
# same, or the compiler refuses it for a test whose flags differ. -pthread and -fPIC for all: the Qt
# tests need both, and one header serves every test only if every test has them.
function(_kelf_test_flags target)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  # The code under test is built optimised in its libraries; the tests' own sources (fixtures,
  # expectations) gain nothing from -O3 and take a third longer to compile with it, which is most
  # of a cold build. -O1 keeps the floating-point results (no fast-math, no contraction).
  target_compile_options(${target} PRIVATE ${KELF_WARNINGS} $<$<CONFIG:Release>:-O1> -pthread -fPIC)
  if(_KELF_TEST_LAUNCHER)
    set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER ${_KELF_TEST_LAUNCHER})
    # clang writes the time into its precompiled header, which would make every use a cache miss.
    target_compile_options(${target} PRIVATE
      "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
  endif()
endfunction()

# Parsing gtest, gmock and the standard headers took a third of a test source's compile time, for each of
# some 470 sources. They are parsed once into a precompiled header that every test reuses; a test
# source still includes what it uses, so it compiles the same without the header. The holder defines
# no macros of its own: a test's definitions (KELF_TOOL_PATH, Qt's) only add to the header's.
#
# ccache caches objects built with a precompiled header only when told that it cannot see the
# header's macros and time stamps; said for the tests alone, so the program's objects keep the
# cache's full checks.
if(KELF_BUILD_TESTS)
  if(CCACHE_PROGRAM)
    set(_KELF_TEST_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros
                            ${CCACHE_PROGRAM})
  endif()
  set(_kelf_test_header_source ${CMAKE_BINARY_DIR}/kelf_test_header.cpp)
  file(CONFIGURE OUTPUT ${_kelf_test_header_source}
       CONTENT "// Holds the precompiled header that every test reuses; compiles to nothing.\n")
  add_library(kelf_test_header OBJECT ${_kelf_test_header_source})
  _kelf_test_flags(kelf_test_header)
  target_link_libraries(kelf_test_header PRIVATE GTest::gmock GTest::gtest)
  target_precompile_headers(kelf_test_header PRIVATE
    <gmock/gmock.h> <gtest/gtest.h>
    <algorithm> <array> <chrono> <cmath> <cstdint> <cstdio> <cstdlib> <filesystem> <fstream>
    <functional> <iterator> <limits> <map> <memory> <numbers> <optional> <set> <sstream> <string>
    <string_view> <utility> <vector>)
endif()

# A test's sources are compiled together, up to KELF_TEST_UNITY_BATCH in one translation unit: gtest's
# own templates, instantiated afresh in every object, cost a few seconds each, which was the largest
# single part of a cold build. Each batch is a file in the build folder that includes its sources by their
# path from the project root, so that the compiler cache finds it from another checkout too. Only the
# sources of one test share a batch, so a name two of them define alike (in an anonymous namespace or
# `static`) is an error of redefinition when the test is built, never a quiet mix-up; docs/development.md
# says how to keep names apart. Off until the names that sources of one test still define alike are
# renamed (docs/development.md lists those found); -DKELF_TEST_UNITY=ON switches it on.
option(KELF_TEST_UNITY "Compile the sources of each test together" OFF)
set(KELF_TEST_UNITY_BATCH 8 CACHE STRING "Test sources compiled together in one translation unit")
function(_kelf_test_unity_sources name result)
  set(together "")
  set(files "")
  foreach(src ${ARGN})
    if(NOT IS_ABSOLUTE ${src})
      set(src ${CMAKE_CURRENT_SOURCE_DIR}/${src})
    endif()
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${src})
    if(src MATCHES "\\.cpp$" AND NOT rel MATCHES "^\\.\\.")
      list(APPEND together ${rel})
    else()
      list(APPEND files ${src})
    endif()
  endforeach()
  list(LENGTH together n)
  if(NOT KELF_TEST_UNITY OR n LESS 2)
    set(${result} ${ARGN} PARENT_SCOPE)
    return()
  endif()
  # Batches of even size: nine sources are five and four, not eight and one.
  math(EXPR batches "(${n} + ${KELF_TEST_UNITY_BATCH} - 1) / ${KELF_TEST_UNITY_BATCH}")
  math(EXPR size "(${n} + ${batches} - 1) / ${batches}")
  math(EXPR last "${n} - 1")
  set(text "")
  set(batch 0)
  foreach(i RANGE ${last})
    list(GET together ${i} rel)
    string(APPEND text "#include \"${rel}\"\n")
    math(EXPR filled "(${i} + 1) % ${size}")
    if(filled EQUAL 0 OR i EQUAL last)
      set(file ${CMAKE_CURRENT_BINARY_DIR}/${name}_unity_${batch}.cpp)
      file(CONFIGURE OUTPUT ${file} CONTENT "// The sources of the test ${name} compiled together.\n${text}" @ONLY)
      list(APPEND files ${file})
      set(text "")
      math(EXPR batch "${batch} + 1")
    endif()
  endforeach()
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# One ctest entry per test executable; each test gets its own configuration
# home so that registry writes never touch the developer's settings.
function(kelf_add_test name)
  if(NOT KELF_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "" "TIMEOUT" "LABEL;SOURCES;DEPS;ENV" ${ARGN})
  if(NOT A_LABEL)
    message(FATAL_ERROR "kelf_add_test(${name}) needs a LABEL")
  endif()
  _kelf_sources_present(ok ${A_SOURCES})
  if(NOT ok)
    return()
  endif()
  _kelf_test_unity_sources(${name} sources ${A_SOURCES})
  add_executable(${name} ${sources})
  _kelf_test_flags(${name})
  target_precompile_headers(${name} REUSE_FROM kelf_test_header)
  if(KELF_TEST_LLD)
    target_link_options(${name} PRIVATE -fuse-ld=lld)
  endif()
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gmock GTest::gtest GTest::gtest_main)
  set(home ${CMAKE_BINARY_DIR}/testhome/${name})
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 600)
  endif()
  set_tests_properties(${name} PROPERTIES
    LABELS "${A_LABEL}"
    TIMEOUT ${A_TIMEOUT}
    ENVIRONMENT "KELF_CONFIG_HOME=${home};KELF_SOURCE_DIR=${PROJECT_SOURCE_DIR};KELF_BINARY_DIR=${CMAKE_BINARY_DIR};${A_ENV}")
endfunction()

function(kelf_add_benchmark name)
  if(NOT KELF_BUILD_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  _kelf_sources_present(ok ${A_SOURCES})
  if(NOT ok)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${KELF_WARNINGS})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# Adds every folder below `dir` that has a CMakeLists.txt; such a folder owns
# its own subfolders.
function(kelf_add_tree dir)
  file(GLOB children LIST_DIRECTORIES true ${dir}/*)
  foreach(child ${children})
    get_filename_component(leaf ${child} NAME)
    if(NOT IS_DIRECTORY ${child})
      continue()
    endif()
    if(leaf MATCHES "^(\\..*|build.*|cmake|scripts|data|examples|docs)$")
      continue()
    endif()
    # Test and benchmark folders may refer to their own targets outside the helpers, so a
    # build without them leaves the folders out whole.
    if((leaf STREQUAL "tests" OR leaf STREQUAL "fuzz") AND NOT KELF_BUILD_TESTS)
      continue()
    endif()
    if(leaf STREQUAL "bench" AND NOT KELF_BUILD_BENCHMARKS)
      continue()
    endif()
    if(EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    else()
      kelf_add_tree(${child})
    endif()
  endforeach()
endfunction()

# The targets defined in `dir` and the folders below it, into `result`.
function(_kelf_targets_below dir result)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _kelf_targets_below(${sub} below)
    list(APPEND targets ${below})
  endforeach()
  set(${result} ${targets} PARENT_SCOPE)
endfunction()

# Writes one line per target of the build: the folder that defines it (from the project root), its
# name and what it links (its own and its users' link libraries, generator expressions as written),
# separated by tabs. The layer test holds the links of the program's folders to the order of folders
# that their includes follow.
function(kelf_write_link_layers file)
  _kelf_targets_below(${PROJECT_SOURCE_DIR} targets)
  set(text "")
  foreach(t ${targets})
    get_target_property(dir ${t} SOURCE_DIR)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
    set(links "")
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(value ${t} ${property})
      if(value)
        list(APPEND links ${value})
      endif()
    endforeach()
    string(REPLACE ";" " " links "${links}")
    string(APPEND text "${folder}\t${t}\t${links}\n")
  endforeach()
  file(WRITE ${file} "${text}")
endfunction()
