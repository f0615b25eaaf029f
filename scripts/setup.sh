#!/usr/bin/env bash
# Installs the Debian 12 packages a command uses, then configures and builds
# for it by its preset of CMakePresets.json:
#   setup.sh run          the program alone (preset release), in build-release/
#   setup.sh test         the program, its tests and benchmarks (preset ci), in
#                         build/; and the French locale fr_FR.UTF-8 the tests
#                         run under
#   setup.sh sanitize     the tests with ASan, UBSan and the strict warnings as
#                         errors, in Debug (preset sanitize), in build-sanitize/
#   setup.sh package      the program (preset release), then its Debian
#                         package, in build-release/
#   setup.sh screenshots  the program (preset release), and what
#                         scripts/screenshots.sh drives it with
#   setup.sh fuzz         only the packages: clang and libFuzzer for scripts/fuzz.sh,
#                         which builds in build-fuzz/ itself
#   setup.sh format       only the package: clang-format, for CI's check
# A user who is neither root nor allowed sudo without a password is told, in
# one line, what to install, and nothing is built.
set -euo pipefail
cd "$(dirname "$0")/.."

build_packages=(g++ cmake make pkg-config qt6-base-dev qt6-svg-dev libgl-dev libgraphviz-dev)
# Read at run time: the captions' font and Qt's French texts.
run_packages=(fonts-liberation2 qt6-translations-l10n)
package_packages=(dpkg-dev file)                     # dpkg-shlibdeps, dpkg-buildflags
test_packages=(libgtest-dev libbenchmark-dev
               fonts-dejavu-core                     # a font of other widths, Liberation hidden
               locales                               # the runs under LANG=fr_FR.UTF-8
               python3-pyatspi at-spi2-core dbus-bin # the check over AT-SPI
               orca speech-dispatcher espeak-ng      # the screen-reader check
               python3-networkx python3-pydot graphviz # the file format checks
               "${package_packages[@]}" desktop-file-utils appstream lintian man-db # the package check
               xvfb xdotool x11-utils)               # its program started on X
screenshot_packages=(xvfb xdotool x11-utils openbox imagemagick)
fuzz_packages=(clang-14 libclang-rt-14-dev)

mode=${1:-}
packages=("${build_packages[@]}" "${run_packages[@]}")
case "$mode" in
    run | screenshots | package) preset=release dir=build-release ;;
    test) preset=ci dir=build ;;
    sanitize) preset=sanitize dir=build-sanitize ;;
    fuzz | format) preset="" ;;
    *) echo "usage: scripts/setup.sh run|test|sanitize|package|screenshots|fuzz|format" >&2; exit 2 ;;
esac
case "$mode" in
    test | sanitize) packages+=("${test_packages[@]}") ;;
    package) packages+=("${package_packages[@]}") ;;
    screenshots) packages+=("${screenshot_packages[@]}") ;;
    fuzz) packages+=("${fuzz_packages[@]}") ;;
    format) packages=(clang-format-14) ;;
esac

# Root's commands run as they are, or through sudo when it needs no password;
# otherwise the user is told the command to give to root.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        sudo -n "$@"
    else
        return 100
    fi
}

missing=()
for p in "${packages[@]}"; do
    [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = "install ok installed" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    if ! as_root true; then
        echo "graphe: missing Debian packages: ${missing[*]}; as root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root apt-get -o DPkg::Lock::Timeout=600 update
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
fi

case "$mode" in
    test | sanitize)
        # locale -a spells it fr_FR.utf8.
        if ! locale -a 2>/dev/null | grep -qix 'fr_FR\.utf-\?8'; then
            if ! as_root true; then
                echo "graphe: missing locale fr_FR.UTF-8; as root, run: localedef -i fr_FR -c -f UTF-8 fr_FR.UTF-8" >&2
                exit 1
            fi
            # Uncommented in locale.gen, it stays when locales is configured again.
            as_root sed -i 's/^# *\(fr_FR\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
            grep -qx 'fr_FR\.UTF-8 UTF-8' /etc/locale.gen || echo 'fr_FR.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
            as_root locale-gen
        fi
        ;;
esac

[ -n "$preset" ] || exit 0
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

if [ "$mode" = package ]; then
    cpack --config "$dir/CPackConfig.cmake" -B "$dir" >/dev/null
    echo "graphe: the package is $dir/$(cd "$dir" && ls graphe_*.deb)"
fi
