#!/usr/bin/env bash
# packaging/tests/check_play_tree.sh SOURCE_DIR: ./play over a stand-in cmake,
# in a copy of its scripts: a configure that failed is made again on the next
# run, two runs at once build one after the other, and off Debian the
# packages are named in one line with status 2.
set -uo pipefail
source_dir="$1"
source "$(dirname "$0")/shell_check.sh"

tree="$scratch/tree"
mkdir -p "$tree/scripts" "$tree/packaging" "$scratch/bin"
cp "$source_dir/play" "$tree/"
cp "$source_dir/scripts/ensure-packages.sh" "$source_dir/scripts/build-with-progress" "$tree/scripts/"
cp "$source_dir/packaging/games.txt" "$tree/packaging/"
game="$(grep -v '^#' "$tree/packaging/games.txt" | head -n 1)"
mkdir -p "$tree/$game"
cp "$source_dir/$game/descriptor.txt" "$tree/$game/"

# The stand-in: a configure writes the cache, as CMake does, and fails while
# $scratch/configure-fails exists; a build logs its start and end around a
# pause and leaves a game that says "played".
cat >"$scratch/bin/cmake" <<EOF
#!/bin/sh
if [ "\$1" = --preset ]; then
    touch build-play/CMakeCache.txt
    echo configure >>"$scratch/calls"
    [ ! -e "$scratch/configure-fails" ]
    exit
fi
echo "build start" >>"$scratch/calls"
sleep 0.5
mkdir -p "build-play/$game"
printf '#!/bin/sh\necho played\n' >"build-play/$game/$game"
chmod +x "build-play/$game/$game"
echo "build end" >>"$scratch/calls"
EOF
chmod +x "$scratch/bin/cmake"
play() { PATH="$scratch/bin:$PATH" "$tree/play" "$game" 2>/dev/null; }

touch "$scratch/configure-fails"
play >/dev/null && fail "a failing configure: ./play went on"
rm "$scratch/configure-fails"
[ "$(play)" = played ] || fail "after a failed configure: the game did not start"
[ "$(grep -c configure "$scratch/calls")" -eq 2 ] || fail "after a failed configure: it was not made again"

rm -f "$scratch/calls"
play >/dev/null &
play >/dev/null
wait
expected="build start
build end
build start
build end"
[ "$(cat "$scratch/calls")" = "$expected" ] || fail "two at once: the builds were $(tr '\n' ',' <"$scratch/calls")"

# Every tool the scripts use but Debian's package tools.
offDebian="$scratch/off-debian"
mkdir "$offDebian"
for tool in bash id; do ln -s "$(command -v "$tool")" "$offDebian/$tool"; done
said="$(cd "$tree" && PATH="$offDebian" bash -c 'source scripts/ensure-packages.sh; ensure_packages g++ cmake; echo went on' 2>&1)"
status=$?
[ "$status" -eq 2 ] || fail "off Debian: status $status instead of 2"
[ "$said" = "bash: not a Debian system (no dpkg-query or apt-get): install these Debian packages or their like, then run it again: g++ cmake" ] ||
    fail "off Debian: said '$said'"

[ "$failures" -eq 0 ] && echo "check_play_tree: all cases passed"
exit $((failures > 0))
