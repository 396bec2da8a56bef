# Shared compile settings and small helpers for the project's targets.

set(QUELLIVAR_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)
if(QUELLIVAR_WERROR)
  list(APPEND QUELLIVAR_WARNINGS -Werror)
endif()

set(QUELLIVAR_SANITIZE_FLAGS "")
if(QUELLIVAR_SANITIZE)
  set(QUELLIVAR_SANITIZE_FLAGS -fsanitize=${QUELLIVAR_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
endif()

# Applies the project's warnings, sanitizers and include root to a target.
function(quellivar_configure target)
  target_compile_options(${target} PRIVATE ${QUELLIVAR_WARNINGS} ${QUELLIVAR_SANITIZE_FLAGS})
  target_link_options(${target} PRIVATE ${QUELLIVAR_SANITIZE_FLAGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
endfunction()

# quellivar_library(name SOURCES ... LIBS ...): a static library of the project.
function(quellivar_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  quellivar_configure(${name})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# quellivar_test(name SOURCES ... LIBS ...): a GoogleTest executable registered with CTest.
# Tests run offscreen with a pinned locale and a private settings folder.
function(quellivar_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  quellivar_configure(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} quellivar_test_support)
  add_dependencies(${name} quellivar_resources)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;XDG_CONFIG_HOME=${PROJECT_BINARY_DIR}/test-config;${ARG_ENVIRONMENT}"
    TIMEOUT 300)
endfunction()
