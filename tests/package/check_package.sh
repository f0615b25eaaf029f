#!/usr/bin/env bash
# Makes the Debian package from a build folder and checks it as an installer
# and a desktop would see it: its control fields and files, the desktop entry
# and the metainfo through their validators, and the program unpacked from it,
# started offscreen and on a virtual X display until its menu shows.
# Usage: check_package.sh BUILD_DIR VERSION APP_ID
set -euo pipefail
build=$1 version=$2 id=$3

fail() {
    echo "package check: $*" >&2
    exit 1
}
for tool in cpack dpkg-deb dpkg-shlibdeps file desktop-file-validate appstreamcli Xvfb xdotool xprop; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh test installs it)"
done

. "$(dirname "$0")/../../scripts/virtual_display.sh"

echo "== cpack -G DEB"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
deb="$work/out/graphe_${version}_amd64.deb"
[ -f "$deb" ] || fail "cpack made no $(basename "$deb"): $(ls "$work/out")"

echo "== dpkg-deb --info"
dpkg-deb --info "$deb"
[ "$(dpkg-deb --field "$deb" Package)" = graphe ] || fail "wrong package name"
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "wrong version"
depends=$(dpkg-deb --field "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
# The first two are read at run time; the others come from the binary (Qt Svg
# for the picture copied as SVG, Graphviz's dot and its plugins for its layout).
for dep in fonts-liberation2 qt6-translations-l10n libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libgvc6 libcgraph6 \
    libstdc++6 libc6; do
    grep -qxF "$dep" <<<"$names" || fail "Depends lacks $dep: $depends"
done
dpkg-deb --field "$deb" Description | grep -q "graphes orientés" || fail "the description is not the French one"

echo "== dpkg-deb --contents"
dpkg-deb --contents "$deb"
expected=(./usr/bin/graphe
          "./usr/share/applications/$id.desktop"
          "./usr/share/metainfo/$id.metainfo.xml"
          "./usr/share/icons/hicolor/scalable/apps/$id.svg"
          ./usr/share/doc/graphe/copyright)
for n in 16 24 32 48 64 128 256; do expected+=("./usr/share/icons/hicolor/${n}x${n}/apps/$id.png"); done
files=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
[ "$files" = "$(printf '%s\n' "${expected[@]}" | sort)" ] ||
    fail "the package's files are not the expected ones:"$'\n'"$(diff <(printf '%s\n' "${expected[@]}" | sort) - <<<"$files")"

root="$work/root"
dpkg -x "$deb" "$root"
desktop="$root/usr/share/applications/$id.desktop"
echo "== desktop-file-validate"
desktop-file-validate "$desktop"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry's icon is not $id"
grep -qx "Exec=graphe" "$desktop" || fail "the desktop entry does not start graphe"
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"

program="$root/usr/bin/graphe"
echo "== $program, offscreen"
# The menu window's accessible interface is made when the window shows.
QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="qt.accessibility.cache.debug=true" \
    background "$program" >"$work/offscreen.log" 2>&1
for _ in $(seq 300); do  # 60 s, a guard against a hang only
    grep -q 'name="Menu..."' "$work/offscreen.log" && break
    kill -0 "${background_pids[-1]}" 2>/dev/null || { cat "$work/offscreen.log"; fail "the program ended on the offscreen platform"; }
    sleep 0.2
done
grep -q 'name="Menu..."' "$work/offscreen.log" || { cat "$work/offscreen.log"; fail "no menu shown offscreen"; }
kill "${background_pids[-1]}"
echo "menu shown"

echo "== $program, on Xvfb"
start_xvfb 1024x768 || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
QT_QPA_PLATFORM=xcb background "$program" >"$work/x.log" 2>&1
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Menu\.\.\.$' | head -1) ||
    { cat "$work/x.log"; fail "no window titled Menu... within 20 s"; }
echo "window $window titled Menu..."
icons=$(xprop -len 100000000 -id "$window" _NET_WM_ICON | { grep -o 'Icon ([0-9]* x [0-9]*)' || true; } | tr '\n' ' ')
echo "its icon: $icons"
for n in 16 24 32 48 64 128 256; do
    grep -q "Icon ($n x $n)" <<<"$icons" || fail "the window icon has no $n x $n image"
done
xprop -id "$window" WM_CLASS | grep -q '"graphe"' || fail "WM_CLASS is not graphe: $(xprop -id "$window" WM_CLASS)"
echo "package check: all passed"
