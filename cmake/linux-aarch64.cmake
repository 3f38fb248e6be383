# Cross-build for Linux on 64-bit ARM with Debian's g++-aarch64-linux-gnu:
# cmake --preset app-aarch64 && cmake --build --preset app-aarch64
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(triple aarch64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
