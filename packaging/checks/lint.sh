#!/usr/bin/env bash
# lintian, appstreamcli, the manual pages and each package's files against the
# ones it must hold, then apt-get install --simulate of every package.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=stage.sh
source "$(dirname "$0")/stage.sh"

packaged_files() {
    dpkg-deb --fsys-tarfile "$(deb_of "$1")" | tar -t | grep -v '/$' | sed 's|^\./|/|' | sort
}

# Every finding the stage accepts, "TOOL FINDING: why"; any other fails it.
readonly ACCEPTED_FINDINGS="\
appstreamcli cid-desktopapp-is-not-rdns: the component ids are the games' names, as their commands and menu entries are: the project owns no domain name to put in front of them
appstreamcli developer-id-missing: a developer's id is a reverse domain name too (AppStream 1.x)
appstreamcli url-homepage-missing: the project has no homepage (AppStream 1.x)
appstreamcli unknown-tag developer: AppStream 0.16 (Debian 12) predates 1.0's <developer>
lintian appstream-metadata-validation-failed: lintian 2.122 and later fails the metainfo on any appstreamcli warning, so on those above; appstreamcli's own run here holds it to every other finding"

accepted_findings() { sed -n "s/^$1 \([^:]*\):.*/\1/p" <<<"$ACCEPTED_FINDINGS"; }

# The findings of tool $1 at the levels $2 in its report on standard input
# ("LEVEL: WHERE: FINDING [WHAT]", indented or not), but the accepted ones.
unexpected_findings() {
    awk -v accepted="$(accepted_findings "$1")" -v levels="$2" '
        BEGIN { n = split(accepted, finding, "\n"); pattern = "^ *[" levels "]: [^ ]* " }
        $0 ~ pattern {
            rest = $0; sub(pattern, "", rest)
            for (i = 1; i <= n; i++) if (rest == finding[i] || index(rest, finding[i] " ") == 1) next
            print
        }'
}

lint_game() {
    local game="$1" deb root report findings page warnings differences
    deb="$(deb_of "$game")"
    echo "== $game: $(basename "$deb")"
    [ -f "$deb" ] || { fail "$game: no package $deb"; return; }

    echo "-- lintian"
    report="$(lintian --fail-on none --display-info --pedantic "$deb" 2>&1)" || fail "$game: lintian did not run"
    echo "$report"
    # Errors and warnings fail; the infos and pedantic tags are for reading.
    findings="$(unexpected_findings lintian EW <<<"$report")"
    [ -z "$findings" ] || fail "$game: lintian: $findings"

    root="$scratch/root/$game"
    rm -rf "$root"
    mkdir -p "$root"
    dpkg-deb -x "$deb" "$root"
    echo "-- appstreamcli"
    report="$(appstreamcli validate-tree --no-net --pedantic "$root" 2>&1 || true)"
    echo "$report"
    findings="$(unexpected_findings appstreamcli EWIP <<<"$report")"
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
