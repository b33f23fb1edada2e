# shellcheck shell=bash
# Sourced by scripts/check-releases: chroots of Debian releases, made with
# mmdebstrap from the mirror this machine's apt uses and kept as tarballs, and
# the way into one: a private mount and PID namespace, so that nothing stays
# mounted after it and the processes it sees are its own.

# The tarballs outlive the build trees, since making one takes minutes; so
# does each release's piuparts base, which ./check-packages keeps here.
readonly RELEASE_CACHE=/var/cache/allegro-games-releases
readonly PIUPARTS_CACHE=/var/cache/allegro-games-piuparts

# release_tarball SUITE ARCH PACKAGE...: prints the tarball of a chroot of
# SUITE for ARCH that holds the PACKAGEs, making it when no run has yet. Its
# name holds a digest of the list, so a changed list makes a new one.
release_tarball() {
    local suite="$1" arch="$2"
    shift 2
    local digest tarball host_suite mirror
    digest="$(printf '%s\n' "$@" | sort -u | sha256sum | cut -c 1-12)"
    tarball="$RELEASE_CACHE/$suite-$arch-$digest.tar"
    if [ ! -f "$tarball" ]; then
        host_suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
        mirror="$(scripts/debian-mirror "$host_suite")"
        if [ -z "$mirror" ]; then
            echo "no Debian mirror for $host_suite in this machine's apt sources" >&2
            return 1
        fi
        mkdir -p "$RELEASE_CACHE"
        rm -f "$RELEASE_CACHE/$suite-$arch-"*.tar
        # A mirror may serve a suite whose Release is past its Valid-Until
        # (this machine's sid): the chroot's apt accepts it, the machine's is
        # left as it is.
        mmdebstrap --quiet --variant=apt --arch="$arch" --format=tar --include="$(IFS=, && echo "$*")" \
            --aptopt='Acquire::Check-Valid-Until "false"' "$suite" "$tarball.new" "$mirror" >&2 &&
            mv "$tarball.new" "$tarball" || return 1
    fi
    echo "$tarball"
}

# release_root TARBALL ROOT CLONE: unpacks TARBALL into ROOT, emptied first,
# with a clone of CLONE's last commit at /src.
release_root() {
    local tarball="$1" root="$2"
    rm -rf --one-file-system "$root"
    mkdir -p "$root"
    tar -xf "$tarball" -C "$root"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    git clone --quiet "$3" "$root/src"
}

# in_release_chroot ROOT ARCH PIUPARTS_BASE SCRIPT: runs the bash SCRIPT as
# root in ROOT, at /src, with /proc, /sys, /dev (and /dev/pts) bound, tmpfs on
# /tmp and /dev/shm, and PIUPARTS_BASE, a folder of the machine, as the
# chroot's piuparts cache. A chroot of i386 runs under linux32. The first
# process of a PID namespace takes no signal it does not handle: this one, on
# Ctrl+C or a kill, kills every other process of the namespace.
in_release_chroot() {
    local root="$1" arch="$2" piuparts_base="$3" script="$4"
    local personality=()
    [ "$arch" != i386 ] || personality=(linux32)
    mkdir -p "$piuparts_base" "$root$PIUPARTS_CACHE"
    unshare --mount --pid --fork --propagation private -- bash -c '
        set -e
        root="$1" piuparts_base="$2" piuparts_cache="$3"
        shift 3
        mount --rbind /dev "$root/dev"
        mount -t proc proc "$root/proc"
        mount --rbind /sys "$root/sys"
        mount -t tmpfs tmpfs "$root/tmp"
        mount -t tmpfs tmpfs "$root/dev/shm"
        mount --bind "$piuparts_base" "$root$piuparts_cache"
        trap "kill -KILL -1 2>/dev/null; exit 1" INT TERM HUP
        "$@" &
        wait $!' _ "$root" "$piuparts_base" "$PIUPARTS_CACHE" "${personality[@]}" chroot "$root" \
        /usr/bin/env -i HOME=/root PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin TERM=dumb LANG=C.UTF-8 \
        bash -c "cd /src && $script"
}
