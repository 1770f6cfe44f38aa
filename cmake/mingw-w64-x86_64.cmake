# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the posix thread model, for
# std::thread), the runtime linked in so that the .exe runs alone from an unpacked folder.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(tovik_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${tovik_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${tovik_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${tovik_mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${tovik_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Tests and test discovery run the Windows executables through Wine.
find_program(TOVIK_WINE NAMES wine64 wine)
if(TOVIK_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TOVIK_WINE})
endif()
