# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (posix threads) on Linux. The project's
# Windows libraries live under ZELTRA_MINGW_PREFIX (scripts/build-windows.sh builds them there).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(ZELTRA_MINGW_PREFIX "" CACHE PATH "Where the Windows builds of the libraries are installed")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZELTRA_MINGW_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${ZELTRA_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
if(ZELTRA_MINGW_PREFIX)
  set(ENV{PKG_CONFIG_LIBDIR} "${ZELTRA_MINGW_PREFIX}/lib/pkgconfig")
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
endif()
