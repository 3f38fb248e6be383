# Cross-build for Linux on 32-bit x86 with Debian's g++-i686-linux-gnu:
# cmake --preset app-i686 && cmake --build --preset app-i686
set(CMAKE_SYSTEM_PROCESSOR i686)
set(triple i686-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
