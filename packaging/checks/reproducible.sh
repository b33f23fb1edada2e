#!/usr/bin/env bash
# A second build, under another path, time zone, locale, umask and date, gives
# the same .deb files byte for byte.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=stage.sh
source "$(dirname "$0")/stage.sh"

# How far in the future the second build runs.
readonly CLOCK_OFFSET=+400d

compare_with_the_first() {
    local deb other
    for deb in "$scratch"/*.deb; do
        other="$1/$(basename "$deb")"
        if [ ! -f "$other" ]; then
            fail "the second build made no $(basename "$deb")"
        elif ! cmp -s "$deb" "$other"; then
            echo "== diffoscope $(basename "$deb")"
            diffoscope --text - "$deb" "$other" || true
            fail "$(basename "$deb") differs between the two builds (diffoscope's report is in the log)"
        fi
    done
}

outputs="$scratch/reproducible/elsewhere"
tree="$outputs/under/another/path"
rm -rf "$scratch/reproducible"
copy_tree "$tree"
if (cd "$tree" && umask 0002 && TZ=GMT-14 LC_ALL=C.UTF-8 LANG=C.UTF-8 DEB_BUILD_OPTIONS="parallel=2 nocheck" \
    faketime -f "$CLOCK_OFFSET" dpkg-buildpackage -b -us -uc); then
    compare_with_the_first "$outputs/under/another"
else
    fail "the second build failed"
fi
finish
