# Sourced by the shell checks in packaging/tests: a scratch folder, removed
# when the check ends, and fail, which says what failed and counts it.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
    printf 'FAIL %s\n' "$*"
    failures=$((failures + 1))
}
