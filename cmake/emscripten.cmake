# The web build (the web preset): Debian's emscripten, found through em-config, with C++
# exceptions as WebAssembly exceptions in every object, so that a toolkit failure thrown in the
# shared layer reaches the program's one catch instead of ending the module.
find_program(LOTTO_EM_CONFIG em-config REQUIRED DOC "em-config, of emscripten")
execute_process(COMMAND "${LOTTO_EM_CONFIG}" EMSCRIPTEN_ROOT
    OUTPUT_VARIABLE lotto_emscripten_root OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
include("${lotto_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")

set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions")
# Smallest code: the module is fetched and compiled before the first paint.
set(CMAKE_CXX_FLAGS_MINSIZEREL_INIT "-Oz -flto -DNDEBUG")
set(CMAKE_EXE_LINKER_FLAGS_MINSIZEREL_INIT "-Oz -flto")

# em++ links with acorn, which Debian keeps in /usr/share/nodejs; a Node.js from outside Debian
# does not look there.
set(CMAKE_CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
