# Sourced by what a player downloads (packaging/windows/package,
# packaging/web/package), from the tree's root: the project's version, a
# game's descriptor lines and the files' time in an archive.

# The one version, from the project's CMakeLists.txt.
version="$(sed -n 's/^project(.* VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
[ -n "$version" ] || { echo "package: no project version in CMakeLists.txt" >&2; exit 1; }
# The files' times in an archive: the last commit's, so that a rebuild of the
# same tree gives the same archive.
epoch="$(git log -1 --format=%ct 2>/dev/null || date +%s)"

# descriptor GAME KEY: that line of the game's descriptor, or each one of them.
descriptor() { sed -n "s/^$2=//p" "$1/descriptor.txt"; }
