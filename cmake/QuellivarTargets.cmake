# SPDX-FileCopyrightText: 2026 The Quellivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared compile settings and small helpers for the project's targets.

set(QUELLIVAR_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)
if(QUELLIVAR_WERROR)
  list(APPEND QUELLIVAR_WARNINGS -Werror)
endif()

set(QUELLIVAR_SANITIZE_FLAGS "")
if(QUELLIVAR_SANITIZE)
  set(QUELLIVAR_SANITIZE_FLAGS -fsanitize=${QUELLIVAR_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  # GCC's "undefined" leaves out the check of a float converted to an integer type it cannot
  # hold (Clang's includes it); it is asked for by name so that both compilers check it.
  if(QUELLIVAR_SANITIZE MATCHES "(^|,)undefined(,|$)")
    list(APPEND QUELLIVAR_SANITIZE_FLAGS -fsanitize=float-cast-overflow)
  endif()
endif()

# Applies the project's warnings and sanitizers to a target.
function(quellivar_configure target)
  target_compile_options(${target} PRIVATE ${QUELLIVAR_WARNINGS} ${QUELLIVAR_SANITIZE_FLAGS})
  target_link_options(${target} PRIVATE ${QUELLIVAR_SANITIZE_FLAGS})
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
endfunction()

# quellivar_headers(target PUBLIC|PRIVATE pattern...): gives the target the headers that match
# the patterns (relative to the current source folder) under their path below src/, so that
# "numbers/decimal_number.h" names one. No target sees src/ itself: each sees the headers of
# the targets it links and its own, and an #include of any other header fails to compile. The
# headers are symbolic links in build/include/<target>/, made afresh at each configure.
function(quellivar_headers target scope)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  foreach(pattern IN LISTS ARGN)
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${pattern})
    foreach(header IN LISTS headers)
      file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR}/src ${header})
      get_filename_component(folder ${root}/${path} DIRECTORY)
      file(MAKE_DIRECTORY ${folder})
      file(CREATE_LINK ${header} ${root}/${path} SYMBOLIC)
    endforeach()
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# quellivar_library(name SOURCES ... [HEADERS pattern...] [PUBLIC lib...] [PRIVATE lib...]):
# a static library of the project, offering the headers that match HEADERS (default: every
# header in the current source folder). A library is linked PUBLIC only where its own headers
# include the other's.
function(quellivar_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;HEADERS;PUBLIC;PRIVATE" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "quellivar_library(${name}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  quellivar_configure(${name})
  # Fuzzing builds instrument every library for coverage; the fuzz targets link the fuzzer.
  if(QUELLIVAR_BUILD_FUZZERS AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
  if(NOT ARG_HEADERS)
    set(ARG_HEADERS *.h)
  endif()
  quellivar_headers(${name} PUBLIC ${ARG_HEADERS})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# quellivar_test(name SOURCES ... LIBS ... ENVIRONMENT ...): a GoogleTest executable whose cases
# CTest runs one by one, each in its own process and named "<name>.<Suite>.<Case>", so a failure
# names its case and `ctest -R` selects one. Cases run offscreen with a pinned locale; the test
# main gives each process a settings folder of its own below XDG_CONFIG_HOME. The cases are
# listed when CTest runs them, not at build time, so listing never depends on a display.
function(quellivar_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  quellivar_configure(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} quellivar_test_support)
  add_dependencies(${name} quellivar_resources)
  gtest_discover_tests(${name}
    TEST_PREFIX "${name}."
    TEST_LIST ${name}_CASES
    NO_PRETTY_VALUES
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60)
  # The discovered cases get their environment and time limit from a file CTest reads after the
  # list: a list-valued property cannot pass through gtest_discover_tests' PROPERTIES intact.
  set(environment QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 XDG_CONFIG_HOME=${PROJECT_BINARY_DIR}/test-config
      ${ARG_ENVIRONMENT})
  set(properties_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake")
  file(WRITE "${properties_file}"
    "if(${name}_CASES)\n"
    "  set_tests_properties(\${${name}_CASES} PROPERTIES ENVIRONMENT [==[${environment}]==] TIMEOUT 300)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${properties_file}")
endfunction()
