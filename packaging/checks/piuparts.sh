#!/usr/bin/env bash
# Each package installs, removes and purges cleanly in a minimal chroot of this
# machine's Debian release, from the mirror its apt takes that release from.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=stage.sh
source "$(dirname "$0")/stage.sh"

# The base chroot outlives build-deb/: making it takes minutes.
readonly CACHE=/var/cache/allegro-games-piuparts

# Makes the base chroot $1 of suite $2 from mirror $3.
make_base() {
    local base="$1" suite="$2" mirror="$3" chroot="$CACHE/$2-minbase"
    echo "== debootstrap $suite from $mirror into $base"
    "${as_root[@]}" rm -rf "$chroot"
    "${as_root[@]}" mkdir -p "$chroot"
    local status=0
    "${as_root[@]}" debootstrap --variant=minbase "$suite" "$chroot" "$mirror" &&
        "${as_root[@]}" tar -C "$chroot" -czf "$base.new" . &&
        "${as_root[@]}" mv "$base.new" "$base" || status=$?
    "${as_root[@]}" rm -rf "$chroot"
    return "$status"
}

# Runs piuparts on game $1 over base $2, suite $3, mirror $4, with the
# further options in the array piuparts_options.
check_game() {
    local game="$1" output reason
    echo "== piuparts $game"
    if ! output="$("${as_root[@]}" piuparts --basetgz "$2" --distribution "$3" --mirror "$4" \
            --no-upgrade-test "${piuparts_options[@]}" "$(deb_of "$game")" 2>&1)"; then
        echo "$output"
        reason="$(grep -m 1 -A 4 'FAIL' <<<"$output" | sed -E 's/^ *[0-9]+m[0-9.]+s (ERROR: )?//')"
        fail "$game: ${reason:-piuparts failed}"
    fi
}

read -r suite mirror < <(scripts/debian-mirror --release) ||
    { fail "no Debian release that debootstrap can make in this machine's apt sources"; finish; }
# A mirror may serve a Release file past its Valid-Until date (an archive, a
# stale copy): the chroot's apt takes it only where this machine's apt does.
piuparts_options=()
[ "$(apt-config dump --no-empty --format '%v%n' Acquire::Check-Valid-Until)" != false ] ||
    piuparts_options+=(--no-check-valid-until)
echo "== $suite from $mirror${piuparts_options[*]:+, with ${piuparts_options[*]}}"
base="$CACHE/$suite-minbase.tgz"
if [ ! -f "$base" ]; then
    make_base "$base" "$suite" "$mirror" || { fail "debootstrap could not make the base chroot"; finish; }
fi
for game in "${games[@]}"; do check_game "$game" "$base" "$suite" "$mirror"; done
finish
