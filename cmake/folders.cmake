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
    foreach(file ${ARGN})
        cmake_path(ABSOLUTE_PATH file)
        cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${PROJECT_SOURCE_DIR}/src)
        set_property(TARGET ${FOLDER_LIBRARY} APPEND PROPERTY LISTED_SOURCES ${file})
    endforeach()
endfunction()

# Compiles a library's files a few at a time, neighbours together: most of a small file's cost is the headers that it
# shares with them. So names that are local to a file must still be unique within its folder.
# CMake's own unity builds include by absolute path, which would keep two checkouts from sharing a ccache.
set(FILES_PER_BATCH 8 CACHE STRING "How many source files of a folder are compiled together")
function(compile_in_batches library)
    get_target_property(files ${library} LISTED_SOURCES)
    list(REMOVE_DUPLICATES files)
    list(SORT files)
    foreach(file ${files})
        cmake_path(GET file PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER "${folder}" folder)
        list(LENGTH seen_${folder} place)
        list(APPEND seen_${folder} ${file})
        math(EXPR number "${place} / ${FILES_PER_BATCH}")
        string(APPEND ${folder}_${number} "#include \"${file}\"\n")
        list(APPEND batches ${folder}_${number})
    endforeach()
    list(REMOVE_DUPLICATES batches)
    foreach(batch ${batches})
        set(batch_file ${PROJECT_BINARY_DIR}/batches/${library}/${batch}.cpp)
        file(CONFIGURE OUTPUT ${batch_file} CONTENT "${${batch}}")
        target_sources(${library} PRIVATE ${batch_file})
    endforeach()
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
