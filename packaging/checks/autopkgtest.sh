#!/usr/bin/env bash
# The as-installed tests of debian/tests, run on this machine, then a purge
# that must leave none of the packages' files. It installs the packages here:
# the runner starts it only with --install or CI=true.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=stage.sh
source "$(dirname "$0")/stage.sh"

purge() {
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=1200 purge -y -q "${games[@]}" >/dev/null 2>&1 || true
}

# Fails for each game still installed, and each file of it left.
expect_purged() {
    local game file
    for game in "${games[@]}"; do
        ! dpkg-query -W -f='${Status}\n' "$game" 2>/dev/null | grep -q "^install" ||
            fail "$game is still installed after the purge"
        while read -r file; do
            [ ! -e "$file" ] || fail "$game: $file is left after the purge"
        done < <(expected_files "$game")
    done
}

tests="$scratch/autopkgtest-src"
summary="$scratch/autopkgtest-summary"
rm -rf "$tests"
copy_tree "$tests"
mapfile -t debs < <(debs_of_the_games)
trap purge EXIT
if ! "${as_root[@]}" autopkgtest --summary-file "$summary" "${debs[@]}" "$tests" -- null; then
    failed_tests="$(grep -sv ' PASS' "$summary" | paste -sd ';')"
    fail "${failed_tests:-autopkgtest ran no test}; the tests say: $(grep -h '^play: .*' "$scratch/autopkgtest.log" | grep -v 'status 0 on Escape' | paste -sd ';')"
fi
purge
trap - EXIT
expect_purged
finish
