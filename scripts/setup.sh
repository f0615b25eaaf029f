#!/usr/bin/env bash
# Installs the Debian 12 packages a command uses, then configures and builds
# for it:
#   setup.sh run          the program alone, in build/
#   setup.sh test         the program and its tests, in build/
#   setup.sh sanitize     the tests and benchmarks with ASan, UBSan and the
#                         strict warnings as errors, in build-sanitize/
#   setup.sh screenshots  the program, and what scripts/screenshots.sh drives it with
#   setup.sh fuzz         only the packages: clang and libFuzzer for scripts/fuzz.sh,
#                         which builds in build-fuzz/ itself
# A user who is neither root nor a sudoer is told what to install, and nothing
# is built.
set -euo pipefail
cd "$(dirname "$0")/.."

build_packages=(g++ cmake make pkg-config qt6-base-dev qt6-svg-dev libgl-dev libgraphviz-dev)
# Read at run time: the captions' font and Qt's French texts.
run_packages=(fonts-liberation2 qt6-translations-l10n)
test_packages=(libgtest-dev libbenchmark-dev
               python3-pyatspi at-spi2-core dbus-bin          # the check over AT-SPI
               dpkg-dev file desktop-file-utils appstream  # the package check
               xvfb xdotool x11-utils)                     # its program started on X
screenshot_packages=(xvfb xdotool x11-utils openbox imagemagick)
fuzz_packages=(clang-14 libclang-rt-14-dev)

mode=${1:-}
packages=("${build_packages[@]}" "${run_packages[@]}")
case "$mode" in
    run | screenshots) dir=build options=(-DGRAPHE_TESTS=OFF -DGRAPHE_BENCHMARKS=OFF) ;;
    test) dir=build options=(-DGRAPHE_TESTS=ON) ;;
    sanitize) dir=build-sanitize
              options=(-DGRAPHE_TESTS=ON -DGRAPHE_BENCHMARKS=ON -DGRAPHE_SANITIZE=ON -DGRAPHE_WERROR=ON) ;;
    fuzz) dir="" ;;
    *) echo "usage: scripts/setup.sh run|test|sanitize|screenshots|fuzz" >&2; exit 2 ;;
esac
case "$mode" in
    test | sanitize) packages+=("${test_packages[@]}") ;;
    screenshots) packages+=("${screenshot_packages[@]}") ;;
    fuzz) packages+=("${fuzz_packages[@]}") ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -eq 0 ]; then
        sudo=()
    elif command -v sudo >/dev/null; then
        sudo=(sudo)
    else
        echo "graphe: missing Debian packages: ${missing[*]}; as root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
fi

[ -n "$dir" ] || exit 0
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build "$dir" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
