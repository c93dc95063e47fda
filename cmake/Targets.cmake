# One library for each folder, with its tests and benchmarks beside it.

if(TESMIR_TESTS)
    add_custom_target(threaded_tests)
endif()

# tesmir_library(<name> [SHOWS_ALL] [USES <library>...] [HIDES <library>...])
#
# Makes a library of every source below the current folder, except a main.cpp and those in tests/.
# USES are the libraries that its headers need, HIDES those that only its sources see.
#
# Each library shows the whole house to what links it, except to a target with a view (tesmir_view_of): that one sees
# only the folders of its view, unless it links a library that SHOWS_ALL. So a folder that must not reach the floor
# behind such a library cannot even include its headers.
function(tesmir_library name)
    cmake_parse_arguments(arg "SHOWS_ALL" "" "USES;HIDES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "(^|/)(tests/|main\\.cpp$)")
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    if(arg_SHOWS_ALL)
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    else()
        set(view $<TARGET_PROPERTY:TESMIR_VIEW>)
        target_include_directories(${name} PUBLIC $<IF:$<BOOL:${view}>,${view},${PROJECT_SOURCE_DIR}>)
    endif()
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
endfunction()

# tesmir_view(<name> <folder>...)
#
# Makes a view of the house that holds only these folders, each a link to the source folder.
function(tesmir_view name)
    set(root ${PROJECT_BINARY_DIR}/views/${name})
    file(REMOVE_RECURSE ${root})
    foreach(folder IN LISTS ARGN)
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY ${root}/${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endforeach()
    set_property(GLOBAL PROPERTY TESMIR_VIEW_${name} ${root})
endfunction()

# tesmir_view_of(<target> <view>)
#
# Lets the target see the house only through that view.
function(tesmir_view_of target view)
    get_property(root GLOBAL PROPERTY TESMIR_VIEW_${view})
    set_target_properties(${target} PROPERTIES TESMIR_VIEW ${root})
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
