# Cross-builds the Windows programs (x86-64) on Debian with g++-mingw-w64-x86-64:
#
#   cmake -S . -B build-windows -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#     -DQUILLET_BUILD_GUI=OFF -DQUILLET_BUILD_TESTS=OFF
#   ninja -C build-windows vrakcodec quillet-cli
#
# The posix thread model is used: GCC 12's win32 model has no std::mutex.
# The C++ runtime, libgcc and winpthread are linked in statically, so that
# vrakcodec.dll and quillet-cli.exe need nothing beyond what every Windows
# machine has (KERNEL32, msvcrt and the like).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUILLET_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUILLET_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUILLET_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${QUILLET_MINGW_PREFIX}-windres)
set(CMAKE_AR ${QUILLET_MINGW_PREFIX}-gcc-ar-posix CACHE FILEPATH "archiver")
set(CMAKE_RANLIB ${QUILLET_MINGW_PREFIX}-gcc-ranlib-posix CACHE FILEPATH "ranlib")

set(CMAKE_FIND_ROOT_PATH /usr/${QUILLET_MINGW_PREFIX})
# The libraries cross-built by scripts/windows-deps live in folders of their
# own, given as CMAKE_PREFIX_PATH (scripts/windows-deps --prefix-path); they
# are searched as roots too, since nothing for Windows is searched outside one.
if(CMAKE_PREFIX_PATH)
  list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# -static takes winpthread from its archive as well; the DLL and the program
# each carry their own copy of the runtime, which is fine because nothing but
# plain C data (allocated from the process heap) crosses between them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
