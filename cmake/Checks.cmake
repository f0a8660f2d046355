# Everyday checks on the sources, run by the test command before the tests:
#   format        rewrites every C++ file with the repository's .clang-format
#   format-check  fails, naming the files, when any C++ file is not formatted
#   tidy          clang-tidy with the repository's .clang-tidy over the program's sources (src/), reading the
#                 build's compile database without the precompiled header (cmake/TidyDatabase.cmake)
# clang-format and clang-tidy are the distribution's version 14; the targets exist only when they are found.

find_program(STRUMVALEN_CLANG_FORMAT NAMES clang-format-14 clang-format)
find_program(STRUMVALEN_RUN_CLANG_TIDY NAMES run-clang-tidy-14 run-clang-tidy)
find_program(STRUMVALEN_CLANG_TIDY NAMES clang-tidy-14 clang-tidy)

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

if(STRUMVALEN_RUN_CLANG_TIDY AND STRUMVALEN_CLANG_TIDY)
    cmake_host_system_information(RESULT strumvalen_cores QUERY NUMBER_OF_LOGICAL_CORES)
    # Compiler warnings are the compiler's gate (GCC, -Werror): clang's own warnings are not made errors here.
    add_custom_target(tidy
        COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_BINARY_DIR}/compile_commands.json
                -DOUT=${PROJECT_BINARY_DIR}/tidy/compile_commands.json -P ${PROJECT_SOURCE_DIR}/cmake/TidyDatabase.cmake
        COMMAND ${STRUMVALEN_RUN_CLANG_TIDY} -clang-tidy-binary ${STRUMVALEN_CLANG_TIDY} -p ${PROJECT_BINARY_DIR}/tidy
                -j ${strumvalen_cores} -quiet
                -extra-arg=-Wno-error "^${PROJECT_SOURCE_DIR}/src/.*\\.cpp$"
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "clang-tidy over src/" VERBATIM)
endif()
