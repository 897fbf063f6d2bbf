# Debian's cross compiler for 64-bit Windows, g++-mingw-w64-x86-64-posix (the POSIX thread
# model, which std::thread and Qt's threads need), whose libraries and headers live under
# /usr/x86_64-w64-mingw32. Included by x86_64-w64-mingw32.cmake; packaging/build-qt-mingw.sh
# copies it into the Qt for MinGW it builds, as the toolchain that Qt's qt.toolchain.cmake names.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries, headers and CMake packages of the target only; the build's tools are the host's.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
