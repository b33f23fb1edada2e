# shellcheck shell=bash
# Sourced by scripts/test-arm64 and by scripts/check-releases' i386 run: a
# tree built for another architecture holds the games and the programs of the
# tests without a window, runs those tests and the packaging ones there, and
# draws the pictures that must be the x86-64 ones byte for byte.

# foreign_tree_tests TREE: builds TREE's games and tests without a window and
# runs those tests and the packaging ones (which hold the screenshots against
# docs/screenshots). A hung test fails after ten minutes instead of holding CI.
foreign_tree_tests() {
    local tree="$1" jobs
    jobs="$(nproc)"
    cmake --build "$tree" -j "$jobs" --target games tests_headless &&
        (cd "$tree" && ctest -L 'headless|packaging' --output-on-failure --timeout 600 -j "$jobs")
}

# native_pictures: the x86-64 pictures to compare with, the same tool's, in build/.
native_pictures() {
    cmake --preset default >/dev/null
    cmake --build build --target game_images -j "$(nproc)"
}

# same_pictures TREE ARCH: fails, naming each, when a picture of build/ differs
# from the one TREE drew for ARCH.
same_pictures() {
    local tree="$1" arch="$2" native foreign status=0
    if ! compgen -G "$tree/packaging/images/*.png" >/dev/null; then
        echo "no pictures were drawn on $arch" >&2
        return 1
    fi
    for native in build/packaging/images/*.png; do
        foreign="$tree/packaging/images/$(basename "$native")"
        if [ ! -f "$foreign" ]; then
            echo "$(basename "$native") was not drawn on $arch" >&2
            status=1
        elif ! cmp "$native" "$foreign"; then
            echo "$(basename "$native") drawn on $arch differs from the x86-64 one" >&2
            status=1
        fi
    done
    return $status
}
