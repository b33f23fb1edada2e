#!/usr/bin/env bash
# packaging/tests/check_tree_files.sh STAGE_SH: what ./check-packages takes
# from the work tree (stage.sh's copy_tree and tree_digest), in scratch
# repositories: the files as they are, committed or not, and none that git
# ignores.
set -uo pipefail
stage="$1"
packaging="$(dirname "$stage")/.."
source "$(dirname "$0")/shell_check.sh"
work="$scratch"

# A repository with stage.sh and what it reads, kept.txt, gone.txt and a
# .gitignore of ignored.txt, all committed, into $1.
make_repository() {
    local repository="$1"
    mkdir -p "$repository/packaging/checks"
    cp "$stage" "$repository/packaging/checks/"
    cp "$packaging/games.txt" "$packaging/icon_sizes.txt" "$repository/packaging/"
    (
        cd "$repository" &&
            echo kept >kept.txt && echo gone >gone.txt && echo ignored.txt >.gitignore &&
            git init -q && git add -A &&
            git -c user.name=check -c user.email=check@localhost commit -qm files
    )
}

# Runs stage.sh's function $2 with the arguments after it in the repository
# $1, as a stage would.
staged() {
    local repository="$1"
    shift
    # shellcheck source=packaging/checks/stage.sh
    (source "$repository/packaging/checks/stage.sh" && "$@")
}

# check NAME CHANGE EXPECTED: after the shell command CHANGE in a fresh
# repository, the copy holds the files EXPECTED (those outside packaging/,
# one a line) and the digest is taken.
check() {
    local name="$1" change="$2" expected="$3"
    local repository="$work/$name/tree" copy="$work/$name/copy" copied
    make_repository "$repository"
    (cd "$repository" && eval "$change")
    staged "$repository" copy_tree "$copy" >"$work/$name/copy.log" 2>&1 ||
        fail "$name: copy_tree failed: $(cat "$work/$name/copy.log")"
    copied="$(cd "$copy" && find . -type f -not -path './packaging/*' | sed 's|^\./||' | sort)"
    [ "$copied" = "$expected" ] || fail "$name: copied
$copied
instead of
$expected"
    staged "$repository" tree_digest >"$work/$name/digest.log" 2>&1 ||
        fail "$name: tree_digest failed: $(cat "$work/$name/digest.log")"
}

check "a committed file deleted and not yet committed" "rm gone.txt" ".gitignore
kept.txt"
check "a new file not yet added" "echo new >new.txt" ".gitignore
gone.txt
kept.txt
new.txt"
check "an ignored file" "echo ignored >ignored.txt" ".gitignore
gone.txt
kept.txt"

[ "$failures" -eq 0 ] && echo "tree files: every case passed"
exit $((failures > 0))
