# Everyday checks on the sources, run by the test command before the tests:
#   format        rewrites every C++ file with the repository's .clang-format
#   format-check  fails, naming the files, when any C++ file is not formatted
# clang-format is the distribution's version 14; the targets exist only when it is found.

find_program(STRUMVALEN_CLANG_FORMAT NAMES clang-format-14 clang-format)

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
