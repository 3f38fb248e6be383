# Cross-build for 64-bit Windows with MinGW-w64 (posix threads) and run the
# results under Wine: cmake --workflow --preset mingw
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

# WINEDEBUG=-all keeps Wine's own diagnostics out of the tests' output.
find_program(WINE NAMES wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/env WINEDEBUG=-all ${WINE})
# List the tests when CTest runs, one Wine at a time, not in parallel build
# steps that could race to create the Wine prefix.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
