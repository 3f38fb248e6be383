# The format gate: every C and C++ source (the program, tests/, bench/*.c)
# matches .clang-format, checked without configuring:
#   cmake -P cmake/format.cmake
# and with -DFIX=ON the sources that differ are rewritten in place:
#   cmake -DFIX=ON -P cmake/format.cmake
# Shown to catch: a misformatted main.cpp and a misformatted bench/*.c; each
# turned this gate red when planted.
cmake_minimum_required(VERSION 3.22)
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH root)
# The sources are formatted by clang-format 14; other versions break some
# lines differently, so another one is taken only when 14 is missing, and named.
find_program(CLANG_FORMAT NAMES clang-format-14 clang-format REQUIRED)
execute_process(COMMAND ${CLANG_FORMAT} --version OUTPUT_VARIABLE version
    OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT version MATCHES "version 14\\.")
    message(WARNING "${CLANG_FORMAT} is not clang-format 14 (${version}): where it breaks "
                    "lines differently, it fails sources that clang-format 14 accepts")
endif()
file(GLOB sources ${root}/*.h ${root}/*.cpp ${root}/tests/*.h ${root}/tests/*.cpp ${root}/bench/*.c)
list(SORT sources)
if(FIX)
    set(mode -i)
    set(done formatted)
else()
    set(mode --dry-run --Werror)
    set(done checked)
endif()
execute_process(COMMAND ${CLANG_FORMAT} ${mode} ${sources} RESULT_VARIABLE failed)
list(LENGTH sources count)
if(failed)
    message(FATAL_ERROR "clang-format: sources differ from .clang-format; "
                        "cmake -DFIX=ON -P cmake/format.cmake rewrites them")
endif()
message(STATUS "clang-format: ${count} sources ${done} by ${version}")
