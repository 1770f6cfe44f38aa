# One static library per core subsystem, made of every .cpp of its folder, so that each subsystem
# builds (and is tested) on its own.
function(tovik_core_module name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(sources)
        add_library(${name} STATIC ${sources})
        set(scope PUBLIC)
    else()
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_link_libraries(${name} ${scope} ${ARGN})
    target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR}/src)
endfunction()

# One GoogleTest executable per folder of tests, skipped while the folder holds no test yet.
function(tovik_gtest name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARGN} tovik_test_support GTest::gtest GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE
        TOVIK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        TOVIK_PROGRAM_DIR="${TOVIK_PROGRAM_DIR}")
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "LC_ALL=C.UTF-8")
endfunction()
