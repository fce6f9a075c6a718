# Cross-builds for 64-bit Windows on Debian with mingw-w64 (g++-mingw-w64-x86-64-posix): the posix
# thread model, so that std::thread and std::mutex exist, with winpthreads linked in statically.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(lotto_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${lotto_mingw}-gcc-posix) # for GoogleTest, whose project asks for C
set(CMAKE_CXX_COMPILER ${lotto_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${lotto_mingw}-windres)

# Headers and libraries come from the cross root only; programs (the host's tools) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${lotto_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program stands alone: the C++ runtime, libgcc and winpthreads are linked in, so that it
# needs no DLL beyond those Windows itself has.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
