# Cross-builds for 64-bit Windows with Debian's MinGW-w64, in its POSIX-threads
# variant: the win32-threads one lacks std::thread and friends.
#
#   cmake -S . -B build-windows --toolchain cmake/mingw-w64-x86_64.cmake
#
# Libraries built for Windows by tools/windows-deps.sh are found in the folder
# named by KORVANTH_WINDOWS_DEPS (that script's install prefix).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KORVANTH_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KORVANTH_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KORVANTH_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${KORVANTH_MINGW}-windres)

# Look for headers and libraries only among the Windows ones, programs only
# on the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${KORVANTH_MINGW})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KORVANTH_WINDOWS_DEPS)
if(KORVANTH_WINDOWS_DEPS)
  list(PREPEND CMAKE_FIND_ROOT_PATH ${KORVANTH_WINDOWS_DEPS})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program is linked statically: the compiler's own runtime (libstdc++,
# libgcc, winpthreads) goes into the .exe, which then needs no DLL beside the
# system's.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Windows programs built here run under Wine: tests (add_test and
# gtest_discover_tests alike) start through this runner, with the build
# folder's own Wine prefix.
get_filename_component(KORVANTH_WINE_RUN ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run.sh ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KORVANTH_WINE_RUN} ${CMAKE_BINARY_DIR}/wine)
