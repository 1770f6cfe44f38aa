# tovik_stemmer: the Snowball stemmers (libstemmer) that fold the words of a query to their stems.
# On Debian, the libstemmer-dev package. For a Windows build, the French and English stemmers
# compiled here from Debian's source package of Snowball (TOVIK_SNOWBALL_SOURCE, the unpacked
# source folder; tools/fetch-snowball-source.sh fetches it), so that both builds stem every word
# alike: the Snowball compiler is built for the host, turns the two algorithms into C, and those
# are compiled with the runtime and the libstemmer interface for the target.
set(TOVIK_SNOWBALL_SOURCE "" CACHE PATH "Unpacked Snowball sources (Windows builds)")
add_library(tovik_stemmer INTERFACE)

if(NOT TOVIK_SNOWBALL_SOURCE)
    if(WIN32)
        message(FATAL_ERROR "TOVIK_SNOWBALL_SOURCE must name the unpacked Snowball sources "
                            "(tools/fetch-snowball-source.sh)")
    endif()
    find_path(TOVIK_STEMMER_INCLUDE_DIR libstemmer.h REQUIRED)
    find_library(TOVIK_STEMMER_LIBRARY stemmer REQUIRED)
    target_include_directories(tovik_stemmer INTERFACE ${TOVIK_STEMMER_INCLUDE_DIR})
    target_link_libraries(tovik_stemmer INTERFACE ${TOVIK_STEMMER_LIBRARY})
    return()
endif()

enable_language(C)
set(sb ${TOVIK_SNOWBALL_SOURCE})
set(gen ${CMAKE_BINARY_DIR}/snowball)
set(languages english french)
find_program(TOVIK_HOST_CC NAMES cc gcc REQUIRED)
find_program(TOVIK_PERL perl REQUIRED)

function(tovik_snowball_run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_QUIET)
    if(failed)
        message(FATAL_ERROR "Snowball: ${ARGN} failed")
    endif()
endfunction()

file(MAKE_DIRECTORY ${gen}/src_c ${gen}/libstemmer)
file(COPY ${sb}/runtime ${sb}/include DESTINATION ${gen})
file(GLOB compiler_sources ${sb}/compiler/*.c)
tovik_snowball_run(${TOVIK_HOST_CC} -O2 -o ${gen}/snowball-compiler ${compiler_sources})
set(modules "")
set(stemmer_sources "")
foreach(language ${languages})
    tovik_snowball_run(${gen}/snowball-compiler ${sb}/algorithms/${language}.sbl
                       -o ${gen}/src_c/stem_UTF_8_${language} -eprefix ${language}_UTF_8_
                       -r ../runtime -u)
    string(APPEND modules "${language} UTF_8 ${language}\n")
    list(APPEND stemmer_sources ${gen}/src_c/stem_UTF_8_${language}.c)
endforeach()
file(WRITE ${gen}/modules.txt "${modules}")
tovik_snowball_run(${TOVIK_PERL} ${sb}/libstemmer/mkmodules.pl ${gen}/libstemmer/modules_utf8.h
                   src_c ${gen}/modules.txt ${gen}/mkinc_utf8.mak utf8)
file(READ ${sb}/libstemmer/libstemmer_c.in interface)
string(REPLACE "@MODULES_H@" "modules_utf8.h" interface "${interface}")
file(WRITE ${gen}/libstemmer/libstemmer_utf8.c "${interface}")

add_library(tovik_snowball STATIC
    ${gen}/libstemmer/libstemmer_utf8.c
    ${gen}/runtime/api.c
    ${gen}/runtime/utilities.c
    ${stemmer_sources})
target_include_directories(tovik_snowball PUBLIC ${gen}/include)
# Generated code, not held to this project's warnings.
set_target_properties(tovik_snowball PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
target_compile_options(tovik_snowball PRIVATE -w)
target_link_libraries(tovik_stemmer INTERFACE tovik_snowball)
