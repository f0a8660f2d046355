# The compile cache of the test command's builds. `./setup test` passes STRUMVALEN_CACHE_DIR (the user's cache
# folder, README: Set up); every compile of the build then goes through ccache with its cache in <dir>/ccache, so a
# second run on the same machine compiles only what changed. Empty (the default, and `./setup run`) compiles
# directly.
#
# The settings travel with the compile command rather than living in the user's ccache configuration, so a later
# `cmake --build` of the same folder by hand uses the same cache in the same way, and nothing outside the cache
# folder is written. What each one is for:
#   CCACHE_SLOPPINESS  pch_defines and time_macros let ccache cache compiles that use the precompiled header
#                      (cmake/Pch.cmake) at all; include_file_mtime and include_file_ctime let it store a compile
#                      whose headers were written moments before it, as the .gch and Qt's moc files are when the
#                      build makes them.
#   CCACHE_BASEDIR, CCACHE_NOHASHDIR  paths inside the source folder reach the compiler relative to the build
#                      folder, and the build folder is not hashed, so another clone of the same sources reuses the
#                      results. The cost: __FILE__ (assertions, sanitizer messages) is a relative path, and an
#                      object's debug information may name the folder of the clone that first compiled it.
#   CCACHE_MAXSIZE     one set of the test command's three builds takes about 150 MB in the cache (compressed), so
#                      this keeps many versions; beyond it ccache drops the least recently used results.
set(STRUMVALEN_CACHE_DIR "" CACHE PATH "Folder of the compile and clang-tidy caches (empty: no caches)")
set(STRUMVALEN_CCACHE_MAXSIZE 2G CACHE STRING "Bound on the compile cache's size")

if(STRUMVALEN_CACHE_DIR)
    find_program(STRUMVALEN_CCACHE ccache)
    if(STRUMVALEN_CCACHE)
        set(strumvalen_ccache_launcher ${CMAKE_COMMAND} -E env
            CCACHE_DIR=${STRUMVALEN_CACHE_DIR}/ccache
            CCACHE_MAXSIZE=${STRUMVALEN_CCACHE_MAXSIZE}
            CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
            CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
            CCACHE_NOHASHDIR=1
            ${STRUMVALEN_CCACHE})
        set(CMAKE_CXX_COMPILER_LAUNCHER ${strumvalen_ccache_launcher})
        set(CMAKE_C_COMPILER_LAUNCHER ${strumvalen_ccache_launcher})
        message(STATUS "Compiling through ccache, cache in ${STRUMVALEN_CACHE_DIR}/ccache")
    else()
        message(WARNING "STRUMVALEN_CACHE_DIR is set but ccache is not installed: compiling without it")
    endif()
endif()
