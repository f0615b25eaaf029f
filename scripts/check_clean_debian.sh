#!/usr/bin/env bash
# Checks the README's commands as a user meets them on a clean Debian 12: in
# a minbase chroot with sudo installed but no sudo right for the plain user,
#   1. the plain user's ./run.sh and ./test.sh name the missing packages in
#      one line and stop;
#   2. root's ./run.sh builds and starts the program (offscreen, until its
#      menu shows), ./test.sh passes, scripts/setup.sh package makes the
#      .deb, which installs, passes lintian and has its manual page;
#   3. the plain user's ./run.sh, ./test.sh and scripts/setup.sh package
#      then do the same with what root installed.
# Each user works in a fresh clone of the branch. Run as root, outside the
# repository's folder:
#   scripts/check_clean_debian.sh CHROOT_DIR [BRANCH]
# CHROOT_DIR is made again from CHROOT_DIR.base, a debootstrap made once from
# the Debian mirror apt uses here. Logs: CHROOT_DIR.logs/.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
root=$(realpath -m "${1:?usage: scripts/check_clean_debian.sh CHROOT_DIR [BRANCH]}")
branch=${2:-$(git -C "$repo" rev-parse --abbrev-ref HEAD)}
base="$root.base" logs="$root.logs"
[ "$(id -u)" -eq 0 ] || { echo "check_clean_debian: run it as root" >&2; exit 2; }
case "$root/" in "$repo"/*) echo "check_clean_debian: keep the chroot outside the repository" >&2; exit 2 ;; esac

# The first Debian mirror of apt's sources (some of the files may not exist).
mirrors=$(sed -n 's/^URIs: *\(http[^ ]*debian\)$/\1/p; s/^deb \(http[^ ]*debian\) bookworm .*/\1/p' \
    /etc/apt/sources.list /etc/apt/sources.list.d/* 2>/dev/null || true)
mirror=${mirrors%%$'\n'*}
mirror=${mirror:-http://deb.debian.org/debian}
if [ ! -f "$base/etc/debian_version" ]; then
    echo "== debootstrap --variant=minbase bookworm $base $mirror"
    debootstrap --variant=minbase bookworm "$base" "$mirror" >"$base.log" 2>&1 ||
        { tail "$base.log"; exit 1; }
fi

mounted=()
unmount_all() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
}
trap unmount_all EXIT
mount_in() { # type source target-in-chroot
    mkdir -p "$root$3"
    mount -t "$1" "$2" "$root$3"
    mounted+=("$root$3")
}

if [ -d "$root" ]; then
    grep -q " $root/" /proc/mounts && { echo "check_clean_debian: $root has mounts left" >&2; exit 1; }
    rm -rf "$root"
fi
echo "== fresh chroot $root"
cp -a "$base" "$root"
rm -rf "$logs" && mkdir -p "$logs"
mount_in proc proc /proc
mount_in devpts devpts /dev/pts
mount_in tmpfs tmpfs /dev/shm
cp /etc/resolv.conf "$root/etc/resolv.conf"
in_root() { chroot "$root" env -i HOME=/root USER=root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    CMAKE_BUILD_PARALLEL_LEVEL=4 CTEST_PARALLEL_LEVEL=4 "$@"; }
in_user() { chroot "$root" runuser -u student -- env -i HOME=/home/student USER=student \
    PATH=/usr/local/bin:/usr/bin:/bin CMAKE_BUILD_PARALLEL_LEVEL=4 CTEST_PARALLEL_LEVEL=4 "$@"; }
# sudo, but no right: the user must be told what to install.
in_root apt-get -qq update >"$logs/sudo.log" 2>&1
in_root env DEBIAN_FRONTEND=noninteractive apt-get -qq install -y --no-install-recommends sudo >>"$logs/sudo.log" 2>&1
in_root useradd -m -s /bin/bash student
git clone -q --branch "$branch" "$repo" "$root/root/graphe"
git clone -q --branch "$branch" "$repo" "$root/home/student/graphe"
in_root chown -R student:student /home/student/graphe

results=()
step() { # name command...: runs a step, logs it, records its result and time
    local name=$1 start=$SECONDS rc=0
    shift
    echo "== $name"
    "$@" >"$logs/$name.log" 2>&1 || rc=$?
    results+=("$(printf '%-26s %s (%d s)' "$name" "$([ $rc -eq 0 ] && echo passed || echo "FAILED, see $logs/$name.log")" $((SECONDS - start)))")
    echo "${results[-1]}"
}

# Started offscreen, the program shows its menu: its accessible name appears
# in Qt's log. Builds first, so the guard is long.
starts() { # in_root|in_user
    "$1" bash -c 'cd ~/graphe && QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="qt.accessibility.cache.debug=true" \
        timeout 3600 ./run.sh >run.log 2>&1 & pid=$!
        for _ in $(seq 36000); do
            grep -q "name=\"Menu...\"" ~/graphe/run.log 2>/dev/null && { echo "menu shown"; kill $pid; exit 0; }
            kill -0 $pid 2>/dev/null || { cat ~/graphe/run.log; echo "ended before its menu showed"; exit 1; }
            sleep 0.1
        done
        exit 1'
}
refused() { # command: fails, naming the missing packages in one line, and builds nothing
    local out rc=0
    out=$(in_user bash -c "cd ~/graphe && $1" 2>&1) || rc=$?
    printf '%s\n' "$out"
    [ $rc -ne 0 ] && [ "$(wc -l <<<"$out")" -eq 1 ] && grep -q '^graphe: missing Debian packages: .*; as root, run: apt-get install ' <<<"$out" &&
        [ ! -e "$root/home/student/graphe/build" ] && [ ! -e "$root/home/student/graphe/build-release" ]
}
packaged() { # in_root|in_user
    "$1" bash -c 'cd ~/graphe && scripts/setup.sh package && ls -l build-release/graphe_*.deb'
}
installed() {
    in_root bash -c 'cd ~/graphe && apt-get install -y --no-install-recommends ./build-release/graphe_*.deb &&
        lintian --pedantic -I --fail-on error,warning build-release/graphe_*.deb && man -P cat graphe | head -20 &&
        test -x /usr/bin/graphe'
}

step user-run-refused refused ./run.sh
step user-test-refused refused ./test.sh
step root-run starts in_root
step root-test in_root bash -c 'cd ~/graphe && ./test.sh'
step root-package packaged in_root
step root-installed installed
step user-run starts in_user
step user-test in_user bash -c 'cd ~/graphe && ./test.sh'
step user-package packaged in_user

echo "== results"
printf '%s\n' "${results[@]}" | tee "$logs/results.txt"
! grep -q FAILED "$logs/results.txt"
