# Cross build for WebAssembly with Debian's emscripten, on top of its own toolchain file. The
# system libraries that emscripten builds on first use go into a cache in the build tree
# (emscripten-cache), never the user's home folder, and every compile and link of the build is
# told so. C++ exceptions, with which the engine reports errors, are WebAssembly's own
# (-fwasm-exceptions), which cost nothing until one is thrown; Debian ships the system
# libraries built for JavaScript's way only, so the first build makes them (docs in web/).
if(NOT DEFINED ENV{EM_CACHE})
  # The projects that CMake's checks configure read this file again, from a folder of their
  # own; the first reading, the build's, decides.
  set(ENV{EM_CACHE} ${CMAKE_BINARY_DIR}/emscripten-cache)
endif()
# Debian's configuration freezes the cache it ships; this one is the build's to fill.
set(ENV{EM_FROZEN_CACHE} "")
# emscripten's JavaScript tools need Debian's acorn, which a Node from elsewhere does not look for.
set(ENV{NODE_PATH} /usr/share/nodejs)
set(orvanta_em_environment env EM_CACHE=$ENV{EM_CACHE} EM_FROZEN_CACHE= NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_COMPILER_LAUNCHER ${orvanta_em_environment})
set(CMAKE_CXX_COMPILER_LAUNCHER ${orvanta_em_environment})
set(CMAKE_C_LINKER_LAUNCHER ${orvanta_em_environment})
set(CMAKE_CXX_LINKER_LAUNCHER ${orvanta_em_environment})

include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(CMAKE_CXX_FLAGS_INIT -fwasm-exceptions)
# A program's exit status is its main's (the tests' failures), and its memory grows as it needs.
# It reads its module from disk at start: asynchronously, this emscripten fetches it by its path,
# which Node's fetch cannot do.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-fwasm-exceptions -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sWASM_ASYNC_COMPILATION=0")
# Programs run under Node: the tests, and the checker and constants of the arithmetic.
set(CMAKE_CROSSCOMPILING_EMULATOR node)
