# Cross build for 64-bit Windows with Debian's MinGW-w64 compiler
# (x86_64-w64-mingw32-compilers.cmake). Programs are linked statically, so they need no MinGW
# DLL, only Windows' own. They run here under wine64 through wine-run.sh, in a Wine prefix of the
# build's own (wine-prefix in the build tree) that the first program started sets up.
include(${CMAKE_CURRENT_LIST_DIR}/x86_64-w64-mingw32-compilers.cmake)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh
                                  ${CMAKE_BINARY_DIR}/wine-prefix)
