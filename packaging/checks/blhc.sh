#!/usr/bin/env bash
# Debian's hardening flags on every compile and link of the build.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=stage.sh
source "$(dirname "$0")/stage.sh"

# --debian: PIE is gcc's default on Debian, so it is not on the command lines.
if ! report="$(blhc --debian --all "$scratch/build.log")"; then
    echo "$report"
    fail "the build log lacks hardening flags: $(cut -d: -f1 <<<"$report" | sort -u | paste -sd ';')"
fi
finish
