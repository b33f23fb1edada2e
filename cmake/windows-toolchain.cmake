# Cross build for 64-bit Windows with Debian's mingw-w64 compiler (its POSIX
# thread model, which std::thread needs), used for Allegro and for the games.
# ALLEGRO_WINDOWS_PREFIX names the static Allegro that scripts/build-windows
# installs, where the games' configure finds its allegro.pc.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(mingw_prefix x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_prefix}-windres)

set(ALLEGRO_WINDOWS_PREFIX "" CACHE PATH "The static Allegro built for Windows")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ALLEGRO_WINDOWS_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix} ${ALLEGRO_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
if(ALLEGRO_WINDOWS_PREFIX)
  set(ENV{PKG_CONFIG_LIBDIR} "${ALLEGRO_WINDOWS_PREFIX}/lib/pkgconfig")
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
endif()

# The programs carry the compiler's run time, so that they need no DLL of it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
