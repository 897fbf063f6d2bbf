# Cross build for WebAssembly with Debian's emscripten, on top of its own toolchain file.
#
# emscripten links a program against system libraries (libc, libc++ ...) from its cache. Debian
# ships that cache complete, built when the package was, and frozen (/usr/share/emscripten/cache,
# FROZEN_CACHE in its configuration): nothing is built or written on first use. Every compile
# and link of the build is held to Debian's configuration and cache, whatever the environment
# says (EM_CONFIG, EM_CACHE), so that no build writes a cache in the user's home folder.
#
# C++ exceptions, with which the engine reports errors, are WebAssembly's own
# (-fwasm-exceptions): they cost nothing until one is thrown, where emscripten's JavaScript
# exceptions leave the module through JavaScript around each call that may throw. Debian's
# cache has libc++ built both ways.
foreach(variable EM_CONFIG EM_CACHE EM_FROZEN_CACHE EM_PORTS)
  unset(ENV{${variable}})
endforeach()
# emscripten's JavaScript tools need Debian's acorn, which a Node from elsewhere does not look for.
set(ENV{NODE_PATH} /usr/share/nodejs)
set(orvanta_em_environment env -u EM_CONFIG -u EM_CACHE -u EM_FROZEN_CACHE -u EM_PORTS
                               NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_COMPILER_LAUNCHER ${orvanta_em_environment})
set(CMAKE_CXX_COMPILER_LAUNCHER ${orvanta_em_environment})
set(CMAKE_C_LINKER_LAUNCHER ${orvanta_em_environment})
set(CMAKE_CXX_LINKER_LAUNCHER ${orvanta_em_environment})

include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# The members of std::string are compiled into each program with its own optimisation, not
# called in Debian's libc++, where they are built for size and each small one is a call of its
# own: an answer line took 1.4 times as long that way.
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions -D_LIBCPP_DISABLE_EXTERN_TEMPLATE")
# A program's exit status is its main's (the tests' failures), and its memory grows as it needs.
# It reads its module from disk at start: asynchronously, this emscripten fetches it by its path,
# which Node's fetch cannot do.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-fwasm-exceptions -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sWASM_ASYNC_COMPILATION=0")
# Programs run under Node: the tests, and the checker and constants of the arithmetic.
set(CMAKE_CROSSCOMPILING_EMULATOR node)
