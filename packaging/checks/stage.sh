# shellcheck shell=bash disable=SC2034
# Sourced by each stage of ./check-packages and by the runner: the tree, the
# packages of the build in build-deb/ and how a stage reports a failure. The
# runner exports VERSION and ARCH, the build's, before any stage that checks
# the packages.
cd "$(dirname "${BASH_SOURCE[0]}")/../.." || exit 1

scratch="$PWD/build-deb"
source_copy="$scratch/src"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
mapfile -t games < <(grep -v '^#' packaging/games.txt)
read -ra icon_sizes_px < <(grep -v '^#' packaging/icon_sizes.txt)

# A stage says each failure on a line of its own and goes on; it ends with
# finish, whose status tells the runner whether any came.
failed=no
fail() {
    echo "FAIL: $*"
    failed=yes
}
finish() { [ "$failed" = no ]; }

# The work tree's files as git sees them: the tracked ones still there (a file
# deleted but not yet committed is not) and the untracked ones not ignored.
tree_files() {
    comm -23 <(git ls-files --cached --others --exclude-standard | sort -u) <(git ls-files --deleted | sort -u)
}

# Names and contents of the tree's files: the packages in build-deb/ were
# built from this same tree when their digest matches.
tree_digest() { tree_files | tr '\n' '\0' | xargs -0 sha256sum | sha256sum; }

# The tree as git sees it, without build directories, into $1.
copy_tree() {
    mkdir -p "$1"
    tree_files | tar -cf - -T - | tar -xf - -C "$1"
}

deb_of() { echo "$scratch/${1}_${VERSION}_${ARCH}.deb"; }

debs_of_the_games() {
    local game
    for game in "${games[@]}"; do deb_of "$game"; done
}

# The files a game's package must hold, and nothing else.
expected_files() {
    local game="$1" size
    {
        printf '%s\n' \
            "/usr/games/$game" \
            "/usr/share/applications/$game.desktop" \
            "/usr/share/doc/$game/changelog.gz" \
            "/usr/share/doc/$game/copyright" \
            "/usr/share/man/man6/$game.6.gz" \
            "/usr/share/metainfo/$game.metainfo.xml"
        for size in "${icon_sizes_px[@]}"; do
            echo "/usr/share/icons/hicolor/${size}x${size}/apps/$game.png"
        done
    } | sort
}
