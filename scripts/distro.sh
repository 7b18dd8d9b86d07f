#!/usr/bin/env bash
# Runs a command in a fresh clone of this checkout's commit inside a minimal
# root of another Debian release, made with debootstrap as Debian's own
# builders make theirs:
#
#   bash scripts/distro.sh trixie bash scripts/test.sh
#   bash scripts/distro.sh unstable bash scripts/play.sh
#
# RELEASE is bookworm (12), trixie (13) or unstable (sid). The roots stay under
# BRAWLVEX_ROOTS (/var/cache/brawlvex/roots) between runs and are brought up to
# date when their package lists are a day old. The command runs as root, with
# /proc, /sys, /dev and a private /tmp mounted in a mount namespace of its own,
# so that nothing stays mounted once it ends. Needs root (or sudo), debootstrap
# and util-linux's unshare.
set -euo pipefail

usage() { echo "usage: $0 bookworm|trixie|unstable COMMAND [ARGUMENT...]" >&2; exit 2; }
(($# >= 2)) || usage
case "$1" in
    bookworm | 12) release=bookworm ;;
    trixie | 13) release=trixie ;;
    unstable | sid) release=sid ;;
    *) echo "distro.sh: unknown release '$1': use bookworm, trixie or unstable" >&2; exit 2 ;;
esac
shift

if [[ $(id -u) -ne 0 ]]; then
    exec sudo --preserve-env=CI,BRAWLVEX_ROOTS,BRAWLVEX_MIRROR bash "$0" "$release" "$@"
fi

checkout=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
commit=$(git -C "$checkout" rev-parse HEAD)
roots=${BRAWLVEX_ROOTS:-/var/cache/brawlvex/roots}
mirror=${BRAWLVEX_MIRROR:-http://deb.debian.org/debian}
root=$roots/$release
mkdir -p "$roots"

# debootstrap's own messages say little when the mirror is out of reach, so
# the mirror is asked first, with apt's helper that every Debian has.
check_mirror() {
    local release_file
    release_file=$(mktemp)
    if ! /usr/lib/apt/apt-helper download-file "$mirror/dists/$release/InRelease" "$release_file" >/dev/null 2>&1; then
        rm -f "$release_file"
        echo "distro.sh: cannot make or refresh the $release root: the mirror $mirror does not answer (set BRAWLVEX_MIRROR to one that does)" >&2
        exit 1
    fi
    rm -f "$release_file"
}

# Runs a command inside the root, in a mount namespace of its own: /proc,
# /sys, /dev and a private /tmp are there for the command and gone after it.
in_root() {
    unshare --mount --fork -- bash -c '
        set -e
        root=$1; shift
        mount --make-rprivate /
        mount -t proc proc "$root/proc"
        mount --rbind /sys "$root/sys"
        mount --rbind /dev "$root/dev"
        # On disk as on the host, not a tmpfs: the Installed-Size that CPack
        # writes counts the sizes of folders, which differ between the two.
        rm -rf "$root.tmp" && mkdir -m 1777 "$root.tmp"
        mount --bind "$root.tmp" "$root/tmp"
        mount -t tmpfs -o mode=755 tmpfs "$root/run"
        cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
        exec chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" CI="${CI-}" \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
    ' bash "$root" "$@"
}

make_root() {
    check_mirror
    local new=$root.new log=$roots/$release.log
    rm -rf "$new"
    echo "Making the $release root in $root (debootstrap, about a minute)"
    if ! debootstrap --variant=minbase --include=git "$release" "$new" "$mirror" >"$log" 2>&1; then
        echo "distro.sh: debootstrap failed for $release: $(grep -m1 '^E:' "$log" || tail -n 1 "$log") (whole log: $log)" >&2
        exit 1
    fi
    {
        echo "deb $mirror $release main"
        [[ $release == trixie ]] && echo "deb $mirror $release-updates main"
        [[ $release == trixie ]] && echo "deb ${mirror%/debian}/debian-security $release-security main"
    } >"$new/etc/apt/sources.list"
    # Unstable's index on a mirror may be older than its Valid-Until date.
    [[ $release == sid ]] && echo 'Acquire::Check-Valid-Until "false";' >"$new/etc/apt/apt.conf.d/99brawlvex-valid-until"
    # A test's root needs no manual pages or documentation of its own.
    echo 'APT::Install-Recommends "false";' >"$new/etc/apt/apt.conf.d/99brawlvex-no-recommends"
    mv "$new" "$root"
}

refresh_root() {
    local lists=$root/var/lib/apt/lists/.brawlvex-updated
    [[ -n $(find "$lists" -mmin -1440 2>/dev/null) ]] && return 0
    check_mirror
    echo "Bringing the $release root up to date"
    in_root apt-get update -q >/dev/null
    in_root env DEBIAN_FRONTEND=noninteractive apt-get dist-upgrade -y -q >/dev/null
    touch "$lists"
}

[[ -x $root/usr/bin/apt-get ]] || make_root
refresh_root

# A fresh clone of the commit, as CI has it; the build folders start empty.
rm -rf "$root/build/brawlvex"
mkdir -p "$root/build"
git clone -q --no-hardlinks "$checkout" "$root/build/brawlvex"
git -C "$root/build/brawlvex" checkout -q "$commit"
in_root bash -c 'cd /build/brawlvex && exec "$@"' bash "$@"
