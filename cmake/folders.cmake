# Each folder lists its own files with one of the commands below, so work in different folders doesn't collide.

# Enters every folder below this one that has a CMakeLists.txt, the named ones first.
function(subfolders)
    file(GLOB lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    list(TRANSFORM lists REPLACE "/CMakeLists.txt" "")
    list(PREPEND lists ${ARGN})
    list(REMOVE_DUPLICATES lists)
    foreach(folder ${lists})
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Adds files to the library that this folder belongs to.
function(sources)
    target_sources(${FOLDER_LIBRARY} PRIVATE ${ARGN})
endfunction()

# Adds files to this folder's test program, <folder>_tests. The tests of tests/engine link the engine alone.
function(tests)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(program ${folder}_tests)
    if(NOT TARGET ${program})
        add_executable(${program})
        if(folder STREQUAL "engine")
            target_link_libraries(${program} PRIVATE engine_test_support GTest::gtest_main)
        else()
            target_link_libraries(${program} PRIVATE game_test_support GTest::gtest_main)
        endif()
        target_precompile_headers(${program} REUSE_FROM engine_test_support)
        gtest_discover_tests(${program} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
    endif()
    target_sources(${program} PRIVATE ${ARGN})
endfunction()

# Adds files to the benchmark program.
function(benchmarks)
    target_sources(bench PRIVATE ${ARGN})
endfunction()
