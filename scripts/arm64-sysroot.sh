# Sourced by scripts/test-arm64: fetches Debian's arm64 packages that the
# cross build links against and unpacks them as a sysroot, without touching
# the machine's own apt or dpkg state. apt runs with a state, lists and cache
# of its own under the build tree, an empty list of installed packages (so it
# fetches the whole dependency closure) and arm64 as its only architecture;
# the package sources are the machine's own.

# Everything the cross build and its tests need that the cross compiler does
# not bring: the libraries with their headers, and the C++ run time the
# programs load under emulation.
ARM64_SYSROOT_PACKAGES=(liballegro4-dev libgtest-dev libx11-dev libxrandr-dev libxtst-dev libpng-dev libstdc++6)

# arm64_sysroot DIR: makes DIR/sysroot, keeping the fetched packages in
# DIR/apt/archives for the next run. Prints nothing but apt's and dpkg's errors.
arm64_sysroot() {
    local dir
    dir="$(realpath "$1")"
    local sysroot="$dir/sysroot"
    local stamp="$sysroot/.packages"
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "${ARM64_SYSROOT_PACKAGES[*]}" ]; then
        return 0
    fi

    local apt_dir="$dir/apt"
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial"
    : >"$apt_dir/status"
    local apt_options=(
        -o APT::Architecture=arm64 -o APT::Architectures=arm64
        -o Dir::State="$apt_dir" -o Dir::State::Lists="$apt_dir/lists" -o Dir::State::status="$apt_dir/status"
        -o Dir::Cache="$apt_dir" -o Dir::Cache::archives="$apt_dir/archives"
        # The machine's dpkg lock is not ours to take, and the downloads go
        # to a folder that apt's unprivileged download user may not write.
        -o Debug::NoLocking=1 -o APT::Sandbox::User="$(id -un)"
    )
    local fetch=(apt-get "${apt_options[@]}" install -qq -y --download-only --no-install-recommends
        "${ARM64_SYSROOT_PACKAGES[@]}")
    # The lists are fetched once, and again only when they name packages
    # that the archive no longer has.
    if ! compgen -G "$apt_dir/lists/*_Packages*" >/dev/null || ! "${fetch[@]}" >/dev/null 2>&1; then
        apt-get "${apt_options[@]}" update -qq >&2
        "${fetch[@]}" >/dev/null
    fi

    rm -rf "$sysroot"
    mkdir -p "$sysroot"
    for deb in "$apt_dir"/archives/*.deb; do dpkg -x "$deb" "$sysroot"; done
    # Links that name a path from / (libz.so, libm.so...) would lead out of
    # the sysroot, to the machine's own files: they are made to lead inside it.
    local link
    while IFS= read -r -d '' link; do
        ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$sysroot$(readlink "$link")")" "$link"
    done < <(find "$sysroot" -type l -lname '/*' -print0)
    echo "${ARM64_SYSROOT_PACKAGES[*]}" >"$stamp"
}
