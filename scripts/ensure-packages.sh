# Sourced by ./play, ./run-tests and the scripts: installs the Debian packages
# named, when any is missing, as root or through sudo, waiting for another
# apt-get or dpkg that holds the lock to finish. Off Debian it names them all
# in one line and ends the script with status 2.
ensure_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "${0##*/}: not a Debian system (no dpkg-query or apt-get): install these Debian packages or their like, then run it again: $*" >&2
        exit 2
    fi
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing ${missing[*]}" >&2
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    local wait_for_lock=(-o DPkg::Lock::Timeout=1200)
    "${as_root[@]}" apt-get "${wait_for_lock[@]}" update -q >&2
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get "${wait_for_lock[@]}" install -y -q --no-install-recommends \
        "${missing[@]}" >&2
}

# Everything the games need to build and run (xmessage shows their message boxes;
# RandR tells the monitors a fullscreen goes to).
GAME_PACKAGES=(g++ cmake make pkg-config liballegro4-dev libpng-dev libxrandr-dev x11-utils)
# What the tests add: GoogleTest, the X and XTest headers of the harness, a
# private X server and the fonts its message boxes are drawn with (the server
# only recommends them), a fixed clock, the benchmarks, the menu-entry checker,
# memcheck, a window manager with xrdb for the tests of screens, a tiling one
# for the tests of message boxes, the format and static-analysis checks, and
# the JSON of the browser harness's pipe to Chromium.
TEST_PACKAGES=(libgtest-dev libx11-dev libxtst-dev xvfb xfonts-base faketime libbenchmark-dev
               desktop-file-utils valgrind openbox x11-xserver-utils i3-wm
               clang-format clang-tidy nlohmann-json3-dev)
# What ./check-packages adds: the Debian package tools (build-essential too,
# which dpkg-buildpackage requires of every build), their checkers, the man
# page linters, and Debian's QA tools (autopkgtest installs the test
# dependencies of debian/tests/control itself).
PACKAGE_CHECK_PACKAGES=(build-essential debhelper dpkg-dev fakeroot lintian appstream groff-base man-db mandoc
                        blhc diffoscope-minimal debootstrap piuparts autopkgtest)
# What scripts/test-arm64 adds: the cross compiler and user-mode emulation.
ARM64_PACKAGES=(g++-aarch64-linux-gnu qemu-user)
# What scripts/check-releases adds: the chroots' maker, and arch-test, which it
# needs for a chroot of another architecture.
RELEASE_CHECK_PACKAGES=(mmdebstrap arch-test)
# What packaging/windows/package adds: the installer builder, the zip tool and
# the cross tools' strip.
WINDOWS_PACKAGE_PACKAGES=(nsis zip binutils-mingw-w64-x86-64)
# What the checks of the Windows programs add: Wine, on the harness's Xvfb and
# openbox.
# What scripts/check-web adds: the browser its tests drive, headless.
WEB_TEST_PACKAGES=(chromium)
WINDOWS_TEST_PACKAGES=(wine64)
# What scripts/check-desktops adds for each desktop it starts (DESKTOP_PACKAGES_
# and the desktop's name), each on an Xvfb of its own or with Xwayland under
# its compositor; the ones that need a session bus get dbus-run-session, and
# the compositors Mesa's software renderer.
DESKTOP_PACKAGES_openbox=(openbox)
DESKTOP_PACKAGES_xfwm4=(xfwm4 dbus-daemon)
# kwin's own default decoration (Breeze): without it, kwin frames windows with a theme
# that fails to load.
DESKTOP_PACKAGES_kwin_x11=(kwin-x11 kwin-style-breeze libgl1-mesa-dri dbus-daemon)
DESKTOP_PACKAGES_mutter_x11=(mutter libgl1-mesa-dri dbus-daemon)
DESKTOP_PACKAGES_i3=(i3-wm)
DESKTOP_PACKAGES_mutter_wayland=(mutter xwayland libgl1-mesa-dri dbus-daemon)
DESKTOP_PACKAGES_kwin_wayland=(kwin-wayland kwin-style-breeze xwayland libgl1-mesa-dri dbus-daemon)
# xhost lets root's programs into the Xwayland of sway's user; grim captures its output.
DESKTOP_PACKAGES_sway=(sway xwayland x11-xserver-utils grim)
