#!/usr/bin/env bash
# Runs a command in a fresh clone of this checkout's commit inside a minimal
# root of another Debian release, made with debootstrap as Debian's own
# builders make theirs:
#
#   bash scripts/distro.sh trixie bash scripts/test.sh --here default
#   bash scripts/distro.sh unstable bash scripts/play.sh
#   bash scripts/distro.sh --bare --file build/brawlvex.deb trixie bash check.sh
#
# RELEASE is bookworm (12), trixie (13) or unstable (sid). The roots stay under
# BRAWLVEX_ROOTS (/var/cache/brawlvex/roots) between runs and are brought up to
# date when their package lists are a day old. The command runs as root in
# /build/brawlvex, with /proc, /sys, /dev and a private /tmp mounted in a mount
# namespace of its own, so that nothing stays mounted once it ends.
#
# --bare runs it instead in a throwaway copy of the release's bare root (what
# debootstrap's minbase holds, and nothing else), in /build, with no clone;
# --file PATH (again for more) copies a file into /build first, in either kind.
# Needs root (or sudo), debootstrap and util-linux's unshare.
set -euo pipefail

usage() { echo "usage: $0 [--bare] [--file PATH]... bookworm|trixie|unstable COMMAND [ARGUMENT...]" >&2; exit 2; }
arguments=("$@")
bare=0
files=()
while (($# > 0)); do
    case $1 in
    --bare) bare=1; shift ;;
    --file) (($# >= 2)) || usage; files+=("$(realpath "$2")"); shift 2 ;;
    *) break ;;
    esac
done
(($# >= 2)) || usage
case "$1" in
    bookworm | 12) release=bookworm ;;
    trixie | 13) release=trixie ;;
    unstable | sid) release=sid ;;
    *) echo "distro.sh: unknown release '$1': use bookworm, trixie or unstable" >&2; exit 2 ;;
esac
shift

if [[ $(id -u) -ne 0 ]]; then
    exec sudo --preserve-env=CI,BRAWLVEX_ROOTS,BRAWLVEX_MIRROR bash "$0" "${arguments[@]}"
fi

checkout=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
commit=$(git -C "$checkout" rev-parse HEAD)
roots=${BRAWLVEX_ROOTS:-/var/cache/brawlvex/roots}
mirror=${BRAWLVEX_MIRROR:-http://deb.debian.org/debian}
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

# Runs a command inside ROOT, in a mount namespace of its own: /proc,
# /sys, /dev and a private /tmp are there for the command and gone after it.
in_root() {
    local root=$1
    shift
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

# Makes ROOT with debootstrap's minbase and the given packages (a comma list).
make_root() {
    local root=$1 include=$2
    check_mirror
    local new=$root.new log=$root.log
    rm -rf "$new"
    echo "Making the $release root in $root (debootstrap, about a minute)"
    if ! debootstrap --variant=minbase ${include:+--include=$include} "$release" "$new" "$mirror" >"$log" 2>&1; then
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
    # What a package only recommends stays out, as on a packager's builder.
    echo 'APT::Install-Recommends "false";' >"$new/etc/apt/apt.conf.d/99brawlvex-no-recommends"
    mv "$new" "$root"
}

refresh_root() {
    local root=$1
    local lists=$root/var/lib/apt/lists/.brawlvex-updated
    [[ -n $(find "$lists" -mmin -1440 2>/dev/null) ]] && return 0
    check_mirror
    echo "Bringing the $release root up to date"
    in_root "$root" apt-get update -q >/dev/null
    in_root "$root" env DEBIAN_FRONTEND=noninteractive apt-get dist-upgrade -y -q >/dev/null
    touch "$lists"
}

if ((bare)); then
    # The bare root is kept pristine; each run gets a copy of it.
    pristine=$roots/$release-bare
    [[ -x $pristine/usr/bin/apt-get ]] || make_root "$pristine" ""
    refresh_root "$pristine"
    root=$roots/$release-bare-run
    rm -rf "$root"
    cp -a "$pristine" "$root"
    mkdir -p "$root/build"
    workdir=/build
else
    root=$roots/$release
    [[ -x $root/usr/bin/apt-get ]] || make_root "$root" git
    refresh_root "$root"
    # A fresh clone of the commit, as CI has it; the build folders start empty.
    rm -rf "$root/build/brawlvex"
    mkdir -p "$root/build"
    git clone -q --no-hardlinks "$checkout" "$root/build/brawlvex"
    git -C "$root/build/brawlvex" checkout -q "$commit"
    workdir=/build/brawlvex
fi
((${#files[@]} == 0)) || cp "${files[@]}" "$root/build/"
status=0
in_root "$root" bash -c 'cd "$0" && exec "$@"' "$workdir" "$@" || status=$?
((bare == 0)) || rm -rf "$root" "$root.tmp"
exit "$status"
