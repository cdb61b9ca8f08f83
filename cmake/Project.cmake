# Shared build settings for every module folder.

add_library(gc_options INTERFACE)
target_compile_options(gc_options INTERFACE -Wall -Wextra)
if(GC_WERROR)
    target_compile_options(gc_options INTERFACE -Werror)
endif()
if(GC_SANITIZE)
    target_compile_options(gc_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                 -fno-sanitize-recover=undefined)
    target_link_options(gc_options INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(gc_options INTERFACE ${PROJECT_SOURCE_DIR})
target_link_libraries(gc_options INTERFACE Threads::Threads)

# Adds every folder below ROOT that holds a CMakeLists.txt, so modules never edit a shared list.
function(gc_add_module_folders root)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${root})
        return()
    endif()
    file(GLOB_RECURSE lists RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${root}/*CMakeLists.txt)
    list(SORT lists)
    foreach(list_file IN LISTS lists)
        get_filename_component(dir ${list_file} DIRECTORY)
        if(GC_ONLY AND NOT dir MATCHES "${GC_ONLY}")
            continue()
        endif()
        add_subdirectory(${dir})
    endforeach()
endfunction()

# gc_library(NAME SOURCES ... DEPS ...): a static library of project code.
function(gc_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC gc_options ${ARG_DEPS})
endfunction()

# gc_test(NAME SOURCES ... DEPS ...): one GoogleTest binary, registered with CTest.
function(gc_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE gc_options ${ARG_DEPS} GTest::gmock GTest::gtest GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE GC_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    include(GoogleTest)
    # Tests run in their build folder, so relative default paths never land in the source tree.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300
                         WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# gc_bench(NAME SOURCES ... DEPS ...): one Google Benchmark program.
function(gc_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE gc_options ${ARG_DEPS} benchmark::benchmark)
endfunction()
