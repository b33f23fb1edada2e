#!/usr/bin/env bash
# The build that every stage checks, in a copy of the tree (build-deb/src/).
# Its environment is fixed, so that the second build of the reproducibility
# check differs from it in every respect.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=stage.sh
source "$(dirname "$0")/stage.sh"

copy_tree "$source_copy"
(cd "$source_copy" && umask 0022 && TZ=UTC LC_ALL=C LANG=C \
    DEB_BUILD_OPTIONS="parallel=2 ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -b -us -uc) ||
    fail "dpkg-buildpackage failed"
finish
