# Cross-build for 64-bit Windows with MinGW-w64 (posix threads) and run the
# results under Wine:
# cmake --preset mingw && cmake --build --preset mingw && ctest --preset mingw
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Wine has no MinGW runtime DLLs, and neither has a learner's Windows: every
# program, the tests too, carries its C++ runtime inside.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Wine runs in a prefix of the build's own, not in ~/.wine: a user's Wine
# settings cannot change a result, and a HOME owned by someone else (as on
# hosted container jobs), where Wine refuses to make a prefix, does not matter.
# The menu builder stays off, as it would write desktop entries into HOME.
# WINEDEBUG=-all keeps Wine's own diagnostics out of the tests' output.
find_program(WINE NAMES wine REQUIRED)
set(wine_prefix ${CMAKE_BINARY_DIR}/wine)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/env WINEPREFIX=${wine_prefix} WINEDEBUG=-all
    WINEDLLOVERRIDES=winemenubuilder.exe=d ${WINE})
# Making the prefix prints a few lines on Wine's first start; make it here,
# once, so that those lines stay out of the tests' output. Not for the
# try-compile projects, whose binary folders are scratch.
get_property(in_try_compile GLOBAL PROPERTY IN_TRY_COMPILE)
if(NOT in_try_compile AND NOT EXISTS ${wine_prefix})
    message(STATUS "Setting up the Wine prefix ${wine_prefix}")
    execute_process(COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init
        RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(failed)
        message(FATAL_ERROR "Wine could not set up ${wine_prefix}:\n${out}")
    endif()
endif()
# List the tests when CTest runs, not as build steps: building runs no Wine.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
