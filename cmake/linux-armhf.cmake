# Cross-build for Linux on 32-bit ARM with hardware floating point, as on
# 32-bit Raspberry Pi OS, with Debian's g++-arm-linux-gnueabihf:
# cmake --preset app-armhf && cmake --build --preset app-armhf
set(CMAKE_SYSTEM_PROCESSOR arm)
set(triple arm-linux-gnueabihf)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
