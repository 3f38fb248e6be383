# Shared by the Linux cross toolchains (linux-i686.cmake and its siblings),
# which set `triple` to the Debian cross compilers' prefix and
# CMAKE_SYSTEM_PROCESSOR before including this. Their programs run under
# qemu-user; a static one, as the app preset links it, needs nothing else.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${triple}-gcc)
set(CMAKE_CXX_COMPILER ${triple}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
