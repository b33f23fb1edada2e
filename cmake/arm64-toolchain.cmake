# Cross build for 64-bit ARM Linux with Debian's cross compiler, against the
# sysroot of arm64 packages that scripts/test-arm64 unpacks (ARM64_SYSROOT).
# Programs that the build or ctest runs go through qemu-aarch64.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(ARM64_SYSROOT "" CACHE PATH "Unpacked arm64 packages to build against")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ARM64_SYSROOT)
if(NOT IS_DIRECTORY "${ARM64_SYSROOT}")
  message(FATAL_ERROR "ARM64_SYSROOT must name the unpacked arm64 packages")
endif()
# The cross compiler keeps its own C and C++ libraries and looks in the
# sysroot after them.
set(CMAKE_SYSROOT "${ARM64_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH "${ARM64_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} "${ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${ARM64_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${ARM64_SYSROOT}")

# The sysroot holds the whole run-time closure, loader and C library included.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L "${ARM64_SYSROOT}")
