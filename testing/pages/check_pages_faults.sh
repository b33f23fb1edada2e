#!/usr/bin/env bash
# check_pages_faults.sh CHECKER: the pages' check passes on a small tree whose
# pages name only what is there, and names each fault once a file is renamed,
# a link's page or heading is gone, and a game has no section.
set -uo pipefail
checker="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/docs" "$tree/src" "$tree/packaging"
echo demo >"$tree/packaging/games.txt"
touch "$tree/src/part.cpp"
printf '# Demo\n\n### demo\n\nSee `src/part.cpp`, `part.cpp` and [the page](docs/page.md#its-part).\n' \
    >"$tree/README.md"
printf '# The page\n\n## Its part\n\nBack to [the front](../README.md); `build/x` is made.\n' >"$tree/docs/page.md"

failed=0
expect() {
    local what="$1" want="$2" output
    output="$("$checker" "$tree" 2>&1)"
    if ! grep -qF -- "$want" <<<"$output"; then
        echo "FAIL: $what: wanted \"$want\", got: $output"
        failed=1
    fi
}
expect "a tree as its pages say" ""
"$checker" "$tree" >/dev/null || { echo "FAIL: the tree as its pages say did not pass"; failed=1; }
mv "$tree/src/part.cpp" "$tree/src/piece.cpp"
expect "a renamed file" 'README.md: names `src/part.cpp`, which is not in the tree'
expect "a renamed file, by its bare name" 'README.md: names `part.cpp`, which is not in the tree'
sed -i 's/## Its part/## Another part/' "$tree/docs/page.md"
expect "a heading gone" "links to docs/page.md#its-part, but docs/page.md has no heading of that anchor"
rm "$tree/docs/page.md"
expect "a page gone" "links to docs/page.md#its-part, which does not resolve"
sed -i 's/### demo/### other/' "$tree/README.md"
expect "a game without its section" "has no section for demo"
exit $failed
