# Cross build for the browser with Debian's Emscripten, used for Allegro and
# for the games. Every object is built for threads: the game's main runs in a
# worker of its own (common/web/), beside Allegro's background and timer
# threads. ALLEGRO_WEB_PREFIX names the Allegro that scripts/build-web
# installs, where the games' configure finds its allegro.pc. WebAssembly's
# SIMD (every browser with WebAssembly threads but Safari before 16.4 has it)
# carries raymaze's march (raymaze/column_march_wasm.cpp).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(ALLEGRO_WEB_PREFIX "" CACHE PATH "The Allegro built for the browser")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ALLEGRO_WEB_PREFIX)
list(APPEND CMAKE_FIND_ROOT_PATH ${ALLEGRO_WEB_PREFIX})
if(ALLEGRO_WEB_PREFIX)
  set(ENV{PKG_CONFIG_LIBDIR} "${ALLEGRO_WEB_PREFIX}/lib/pkgconfig")
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
endif()

set(CMAKE_C_FLAGS_INIT "-pthread -msimd128")
set(CMAKE_CXX_FLAGS_INIT "-pthread -msimd128")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-pthread")
