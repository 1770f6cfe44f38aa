# The layers of the pipeline, bottom to top: the folders under src/ that tovik_layer builds.
set(TOVIK_LAYERS text platform io config trace engines event_table analysis synthesis export
    timeline import run presenter)

# One static library per layer of the pipeline. A layer exposes only its own include folder
# (include/<layer>/...) and links only the layers below it, so that an include of a layer above,
# or of a layer it does not use, fails to compile.
function(tovik_layer name)
    cmake_parse_arguments(arg "" "" "SOURCES;DEPENDS" ${ARGN})
    add_library(tovik_${name} STATIC ${arg_SOURCES})
    target_include_directories(tovik_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_link_libraries(tovik_${name} PUBLIC ${arg_DEPENDS})
endfunction()

# One GoogleTest executable per folder of tests; LABELS sets the CTest labels of its tests;
# RESOURCE_LOCK, when given, keeps its tests from running beside any other test holding that lock.
function(tovik_gtest name)
    cmake_parse_arguments(arg "" "RESOURCE_LOCK" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${arg_LIBS} tovik_test_support GTest::gtest GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE
        TOVIK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        TOVIK_PROGRAM_DIR="${TOVIK_PROGRAM_DIR}")
    # Listing the cases takes a Wine start when cross-compiled for Windows: more than the default 5 s
    # at the first start of a busy machine.
    set(lock)
    if(arg_RESOURCE_LOCK)
        set(lock RESOURCE_LOCK ${arg_RESOURCE_LOCK})
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
        PROPERTIES ENVIRONMENT "LC_ALL=C.UTF-8" LABELS "${arg_LABELS}" ${lock})
endfunction()

# Windows: the icon and the version block of an executable, from data/windows/version.rc.in.
function(tovik_windows_resources target description)
    if(NOT WIN32)
        return()
    endif()
    set(TOVIK_RC_NAME ${target})
    set(TOVIK_RC_DESCRIPTION ${description})
    set(TOVIK_ICON ${PROJECT_SOURCE_DIR}/data/windows/tovik-at.ico)
    configure_file(${PROJECT_SOURCE_DIR}/data/windows/version.rc.in
                   ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
endfunction()

# SQLite for the import of browser histories: the system library on Linux; for a cross build, the
# amalgamation that tools/build-windows.sh makes from Debian's source package
# (TOVIK_SQLITE_SOURCE_DIR, the folder holding sqlite3.c and sqlite3.h), compiled here.
function(tovik_sqlite_target)
    if(TARGET tovik_sqlite3)
        return()
    endif()
    if(TOVIK_SQLITE_SOURCE_DIR)
        add_library(tovik_sqlite3 STATIC ${TOVIK_SQLITE_SOURCE_DIR}/sqlite3.c)
        target_include_directories(tovik_sqlite3 SYSTEM PUBLIC ${TOVIK_SQLITE_SOURCE_DIR})
        # Only what the import uses: no extension loading, no shared cache, threads kept safe.
        target_compile_definitions(tovik_sqlite3 PRIVATE SQLITE_OMIT_LOAD_EXTENSION
                                   SQLITE_THREADSAFE=1 SQLITE_DEFAULT_MEMSTATUS=0)
        set_target_properties(tovik_sqlite3 PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
        target_compile_options(tovik_sqlite3 PRIVATE -w)
    else()
        find_package(SQLite3 REQUIRED)
        add_library(tovik_sqlite3 INTERFACE)
        target_link_libraries(tovik_sqlite3 INTERFACE SQLite::SQLite3)
    endif()
endfunction()
