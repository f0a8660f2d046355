# Everyday checks on the sources, run by the test command before the tests:
#   format        rewrites every C++ file with the repository's .clang-format
#   format-check  fails, naming the files, when any C++ file is not formatted
#   tidy          clang-tidy with the repository's .clang-tidy over the program's sources (src/), reading the
#                 build's compile database without the precompiled header (cmake/TidyDatabase.cmake), several
#                 files at once (tools/checks/tidy.py)
# clang-format and clang-tidy are the distribution's version 14; the targets exist only when they are found.
# STRUMVALEN_CACHE_DIR (cmake/Ccache.cmake) keeps the compile cache and clang-tidy's passing results.

include(${CMAKE_CURRENT_LIST_DIR}/Ccache.cmake)

find_program(STRUMVALEN_CLANG_FORMAT NAMES clang-format-14 clang-format)
find_program(STRUMVALEN_CLANG_TIDY NAMES clang-tidy-14 clang-tidy)
find_program(STRUMVALEN_CLANG NAMES clang++-14 clang++)
find_package(Python3 COMPONENTS Interpreter)

file(GLOB_RECURSE strumvalen_formatted_sources CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
     ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.h
     ${PROJECT_SOURCE_DIR}/bench/*.cpp ${PROJECT_SOURCE_DIR}/bench/*.h
     ${PROJECT_SOURCE_DIR}/tools/*.cpp ${PROJECT_SOURCE_DIR}/tools/*.h)

if(STRUMVALEN_CLANG_FORMAT)
    add_custom_target(format
        COMMAND ${STRUMVALEN_CLANG_FORMAT} -i ${strumvalen_formatted_sources}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Formatting the C++ sources" VERBATIM)
    add_custom_target(format-check
        COMMAND ${STRUMVALEN_CLANG_FORMAT} --dry-run -Werror ${strumvalen_formatted_sources}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Checking the C++ sources' format (fix with: cmake --build <build> --target format)" VERBATIM)
endif()

if(STRUMVALEN_CLANG_TIDY AND Python3_Interpreter_FOUND)
    cmake_host_system_information(RESULT strumvalen_cores QUERY NUMBER_OF_LOGICAL_CORES)
    # With a cache folder, a file that passed is checked again only when something the check reads has changed
    # (tools/checks/tidy.py says what goes into its key); clang preprocesses for the key.
    set(strumvalen_tidy_cache)
    if(STRUMVALEN_CACHE_DIR AND STRUMVALEN_CLANG)
        set(strumvalen_tidy_cache --clang ${STRUMVALEN_CLANG} --cache ${STRUMVALEN_CACHE_DIR}/tidy)
    endif()
    # Compiler warnings are the compiler's gate (GCC, -Werror): clang's own warnings are not made errors here.
    add_custom_target(tidy
        COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_BINARY_DIR}/compile_commands.json
                -DOUT=${PROJECT_BINARY_DIR}/tidy/compile_commands.json -P ${PROJECT_SOURCE_DIR}/cmake/TidyDatabase.cmake
        COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/checks/tidy.py --clang-tidy ${STRUMVALEN_CLANG_TIDY}
                -p ${PROJECT_BINARY_DIR}/tidy -j ${strumvalen_cores} ${strumvalen_tidy_cache}
                -extra-arg=-Wno-error "^${PROJECT_SOURCE_DIR}/src/.*\\.cpp$"
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "clang-tidy over src/" VERBATIM)
    # The cache's own test: what makes a file be checked again, and that findings fail every run.
    if(STRUMVALEN_TESTS AND STRUMVALEN_CLANG)
        add_test(NAME tidyCacheReusesOnlyUnchangedPasses
                 COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/checks/tidyCacheTest.py
                         ${PROJECT_SOURCE_DIR}/tools/checks/tidy.py ${STRUMVALEN_CLANG_TIDY} ${STRUMVALEN_CLANG})
    endif()
endif()
