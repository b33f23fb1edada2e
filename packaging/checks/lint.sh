#!/usr/bin/env bash
# lintian, appstreamcli, the manual pages and each package's files against the
# ones it must hold, then apt-get install --simulate of every package.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=stage.sh
source "$(dirname "$0")/stage.sh"

packaged_files() {
    dpkg-deb --fsys-tarfile "$(deb_of "$1")" | tar -t | grep -v '/$' | sed 's|^\./|/|' | sort
}

# Every finding of appstreamcli, except the plain component ids the games
# have on purpose: the project owns no domain name to put in front of them.
unexpected_findings() {
    grep -E '^ *[EWIP]: ' | grep -v 'cid-desktopapp-is-not-rdns' || true
}

lint_game() {
    local game="$1" deb root report findings page warnings differences
    deb="$(deb_of "$game")"
    echo "== $game: $(basename "$deb")"
    [ -f "$deb" ] || { fail "$game: no package $deb"; return; }

    echo "-- lintian"
    lintian --fail-on error,warning --display-info --pedantic "$deb" || fail "$game: lintian"

    root="$scratch/root/$game"
    rm -rf "$root"
    mkdir -p "$root"
    dpkg-deb -x "$deb" "$root"
    echo "-- appstreamcli"
    report="$(appstreamcli validate-tree --no-net --pedantic "$root" 2>&1 || true)"
    echo "$report"
    findings="$(unexpected_findings <<<"$report")"
    [ -z "$findings" ] || fail "$game: appstreamcli: $findings"

    echo "-- manual page"
    page="$root/usr/share/man/man6/$game.6.gz"
    if [ -f "$page" ]; then
        warnings="$(zcat "$page" | groff -man -ww -z 2>&1; MANWIDTH=80 man -l "$page" 2>&1 >/dev/null)"
        [ -z "$warnings" ] || fail "$game: manual page: $warnings"
    else
        fail "$game: no manual page"
    fi

    echo "-- contents"
    differences="$(diff <(expected_files "$game") <(packaged_files "$game"))" ||
        fail "$game: contents differ from the expected files (< missing, > unexpected):
$differences"
    packaged_files "$game"
}

for game in "${games[@]}"; do lint_game "$game"; done
echo "== apt-get install --simulate"
mapfile -t debs < <(debs_of_the_games)
apt-get install --simulate "${debs[@]}" || fail "apt-get cannot resolve the packages' dependencies"
finish
