# How a folder becomes a target. Sources are found by pattern, so a new file needs no edit here.

# ivel_room(<target> [EXCLUDE <regex>]): a static library of every .cpp below the current folder.
function(ivel_room target)
    cmake_parse_arguments(ARG "" "EXCLUDE" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    ivel_sanitize(${target})
endfunction()

# ivel_tests(<target> <library>...): a GoogleTest program of every .cpp below the current folder.
function(ivel_tests target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${target} ${sources})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${target} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    ivel_sanitize(${target})
    set(environment)
    if(IVEL_SANITIZE)
        # LeakSanitizer's hook on thread-local storage can keep the block of a library that was loaded and unloaded at
        # run time, and its tracer crashes on it as the process ends. Without the hook it still scans each thread's
        # static storage.
        set(environment ENVIRONMENT ASAN_OPTIONS=intercept_tls_get_addr=0)
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900 ${environment})
endfunction()
