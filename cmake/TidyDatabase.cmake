# cmake -DIN=<compile_commands.json> -DOUT=<copy> -P TidyDatabase.cmake
# The compile database for clang-tidy: the build's own, without GCC's precompiled header, which clang cannot read
# and which would hide a missing include from the check.
file(READ "${IN}" database)
string(REGEX REPLACE " -Winvalid-pch -include [^ \"]*/cmake_pch\\.hxx" "" database "${database}")
file(WRITE "${OUT}" "${database}")
