# Cross-compiles the whole project, the window program included, for arm64 (aarch64-linux-gnu)
# on a Debian amd64 system that has the arm64 architecture added: the cross compiler of
# g++-aarch64-linux-gnu, the arm64 libraries and Qt of the multiarch packages
# (qt6-base-dev:arm64), and Qt's host tools (moc, uic, rcc) with their CMake files from the amd64
# qt6-base-dev and qt6-base-dev-tools. The test programs, and the test discovery, run under
# qemu-aarch64-static. packaging/build-arm64.sh builds with it in a Debian 12 root of its own.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The libraries come from the multiarch directories (/usr/lib/aarch64-linux-gnu), which CMake
# searches after the compiler's library architecture; there is no separate system root.
# The programs run on the multiarch C library too (libc6:arm64, which Qt needs): qemu finds its
# loader at /lib/ld-linux-aarch64.so.1. No -L /usr/aarch64-linux-gnu: that would pair the cross
# compiler's own loader with the multiarch libc.so.6, and where their versions differ (Debian 12:
# 2.36-8cross1 and 2.36-9+deb12u15) the programs hang at their start.
# The emulator is kept in the cache, where check-package.sh finds it for the installed programs.
find_program(ORVANTA_QEMU_AARCH64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${ORVANTA_QEMU_AARCH64}" CACHE STRING
    "Runs the arm64 programs of the build")

# Qt's CMake files look for the tools of the build machine here.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR "/usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake")
