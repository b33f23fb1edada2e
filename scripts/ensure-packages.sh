# Sourced by ./play and ./run-tests: installs the Debian packages named, when
# any is missing, as root or through sudo.
ensure_packages() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing ${missing[*]}" >&2
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -q >&2
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends \
        "${missing[@]}" >&2
}

# Everything the games need to build and run (xmessage shows their message boxes;
# RandR tells the monitors a fullscreen goes to).
GAME_PACKAGES=(g++ cmake make pkg-config liballegro4-dev libpng-dev libxrandr-dev x11-utils)
# What the tests add: GoogleTest, the X and XTest headers of the harness, a
# private X server and the fonts its message boxes are drawn with (the server
# only recommends them), a fixed clock, the benchmarks, the menu-entry checker,
# memcheck, a window manager with xrdb for the tests of screens, a tiling one
# for the tests of message boxes, and the format and static-analysis checks.
TEST_PACKAGES=(libgtest-dev libx11-dev libxtst-dev xvfb xfonts-base faketime libbenchmark-dev
               desktop-file-utils valgrind openbox x11-xserver-utils i3-wm
               clang-format clang-tidy)
# What ./check-packages adds: the Debian package tools and their checkers, the
# man page linters, and Debian's QA tools (autopkgtest installs the test
# dependencies of debian/tests/control itself).
PACKAGE_CHECK_PACKAGES=(debhelper dpkg-dev fakeroot lintian appstream groff-base man-db mandoc
                        blhc diffoscope-minimal debootstrap piuparts autopkgtest)
# What scripts/test-arm64 adds: the cross compiler and user-mode emulation.
ARM64_PACKAGES=(g++-aarch64-linux-gnu qemu-user)
