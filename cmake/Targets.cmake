# One library for each folder, with its tests and benchmarks beside it.

if(TESMIR_TESTS)
    add_custom_target(threaded_tests)
endif()

# tesmir_library(<name> [USES <library>...] [HIDES <library>...])
#
# Makes a library of every source below the current folder, except a main.cpp and those in tests/.
# USES are the libraries that its headers need, HIDES those that only its sources see.
function(tesmir_library name)
    cmake_parse_arguments(arg "" "" "USES;HIDES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "(^|/)(tests/|main\\.cpp$)")
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
endfunction()

# tesmir_tests(<library> [THREADED] [USES <library>...])
#
# Makes the program <library>_tests of tests/*_test.cpp, and adds tests/*_bench.cpp to the benchmark program.
# THREADED tests also run under ThreadSanitizer.
function(tesmir_tests library)
    if(NOT TESMIR_TESTS)
        return()
    endif()
    cmake_parse_arguments(arg "THREADED" "" "USES" ${ARGN})

    file(GLOB benchmarks CONFIGURE_DEPENDS tests/*_bench.cpp)
    if(benchmarks)
        set_property(GLOBAL APPEND PROPERTY TESMIR_BENCHMARK_SOURCES ${benchmarks})
        set_property(GLOBAL APPEND PROPERTY TESMIR_BENCHMARK_LIBRARIES ${library} ${arg_USES})
    endif()

    file(GLOB sources CONFIGURE_DEPENDS tests/*_test.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${library}_tests ${sources})
    target_link_libraries(${library}_tests PRIVATE ${library} ${arg_USES} engine_testing GTest::gmock_main)
    set(label plain)
    if(arg_THREADED)
        set(label threaded)
        add_dependencies(threaded_tests ${library}_tests)
    endif()
    gtest_discover_tests(${library}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${label})
endfunction()

# Makes tesmir-bench of every benchmark that tesmir_tests has found.
function(tesmir_add_benchmark_program)
    get_property(sources GLOBAL PROPERTY TESMIR_BENCHMARK_SOURCES)
    get_property(libraries GLOBAL PROPERTY TESMIR_BENCHMARK_LIBRARIES)
    if(sources)
        add_executable(tesmir-bench ${sources})
        target_link_libraries(tesmir-bench PRIVATE ${libraries} engine_testing benchmark::benchmark_main)
    endif()
endfunction()
