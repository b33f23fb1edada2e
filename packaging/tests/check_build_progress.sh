#!/usr/bin/env bash
# packaging/tests/check_build_progress.sh SCRIPT: ./play's build progress
# (scripts/build-with-progress) over builds made up of Make's lines, off a
# terminal: what it says on stderr, its status, and the log it keeps.
set -uo pipefail
progress="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

# check NAME STATUS EXPECTED_STDERR BUILD_OUTPUT: a build that prints
# BUILD_OUTPUT and ends with STATUS.
check() {
    local name="$1" status="$2" expected="$3" output="$4"
    printf '%s' "$output" >"$scratch/output"
    local said
    said="$("$progress" demo "$scratch/log" sh -c 'cat "$0"; exit "$1"' "$scratch/output" "$status" 2>&1 >/dev/null |
            sed 's/in [0-9]* s/in N s/; s/after [0-9]* s/after N s/')"
    local got=$?
    if [ "$said" != "$expected" ]; then
        printf 'FAIL %s: said\n%s\ninstead of\n%s\n' "$name" "$said" "$expected"
        failures=$((failures + 1))
    fi
    if [ "$got" -ne "$status" ]; then
        printf 'FAIL %s: status %s instead of %s\n' "$name" "$got" "$status"
        failures=$((failures + 1))
    fi
    if ! cmp -s "$scratch/output" "$scratch/log"; then
        printf 'FAIL %s: the log is not the whole output\n' "$name"
        failures=$((failures + 1))
    fi
}

work='[  4%] Built target lcg_random
[ 12%] Building CXX object common/CMakeFiles/game_startup.dir/startup.cpp.o
[ 12%] Building CXX object common/CMakeFiles/game_startup.dir/command_line.cpp.o
[ 50%] Linking CXX static library libgame_startup.a
[ 50%] Built target game_startup
[100%] Linking CXX executable demo
[100%] Built target demo
'
check "each percentage once, then the time" 0 "./play: building demo: 12% 50% 100%
./play: built demo in N s" "$work"

check "a percentage for each tenth" 0 "./play: building demo: 3% 11% 25% 100%
./play: built demo in N s" "[  3%] Building CXX object a.o
[  6%] Building CXX object b.o
[ 11%] Building CXX object c.o
[ 19%] Building CXX object d.o
[ 25%] Building CXX object e.o
[100%] Linking CXX executable demo
"

check "nothing to build says nothing" 0 "" '[ 50%] Built target game_startup
[100%] Built target demo
'

check "a custom step counts as work" 0 "./play: building demo: 66%
./play: built demo in N s" "[ 66%] Drawing the games' screenshots and icons
[100%] Built target demo
"

check "a failure shows the end of the output and the log" 2 "./play: building demo: 12%
[ 12%] Building CXX object demo.cpp.o
demo.cpp:1:1: error: expected unqualified-id
./play: building demo failed after N s; the whole output is in $scratch/log" "[ 12%] Building CXX object demo.cpp.o
demo.cpp:1:1: error: expected unqualified-id
"

# More lines of work than a pipe holds: a check that stops reading at the
# first must not take its writer's broken pipe for a build without work.
check "a long build still says its time" 0 "./play: building demo: 1%
./play: built demo in N s" "$(for _ in $(seq 5000); do printf '[  1%%] Building CXX object a.o\n'; done)
"

[ "$failures" -eq 0 ] && echo "build progress: every case passed"
exit $((failures > 0))
