#!/usr/bin/env bash
# Makes the Debian package from a build folder and checks it as an installer
# and a desktop would see it: its control fields and files, lintian, the
# desktop entry and the metainfo through their validators, and the program
# unpacked from it, started offscreen and on a virtual X display until its
# menu shows.
# Usage: check_package.sh BUILD_DIR VERSION APP_ID
# No command's output is piped to one that may stop reading early: under
# pipefail the writer's SIGPIPE would fail the check at random.
set -euo pipefail
build=$1 version=$2 id=$3
here=$(cd "$(dirname "$0")" && pwd)
mapfile -t icon_sizes < <(grep -v '^#' "$here/../../packaging/icons/sizes.txt")

fail() {
    echo "package check: $*" >&2
    exit 1
}
for tool in cpack dpkg-deb dpkg-shlibdeps file desktop-file-validate appstreamcli Xvfb xdotool xprop; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh test installs it)"
done

. "$here/../../scripts/virtual_display.sh"

echo "== cpack -G DEB"
# The build is made already: CPack installs it (the install rules do not
# build all first), it does not build the folder again under the suite.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
deb="$work/out/graphe_${version}_amd64.deb"
[ -f "$deb" ] || fail "cpack made no $(basename "$deb"): $(ls "$work/out")"

echo "== dpkg-deb --info"
dpkg-deb --info "$deb"
[ "$(dpkg-deb --field "$deb" Package)" = graphe ] || fail "wrong package name"
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "wrong version"
maintainer=$(dpkg-deb --field "$deb" Maintainer)
[[ $maintainer =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "the maintainer has no address: $maintainer"
depends=$(dpkg-deb --field "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
# The first two are read at run time; the others come from the binary (Qt Svg
# for the picture copied as SVG, Graphviz's dot and its plugins for its layout).
for dep in fonts-liberation2 qt6-translations-l10n libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libgvc6 libcgraph6 \
    libstdc++6 libc6; do
    grep -qxF "$dep" <<<"$names" || fail "Depends lacks $dep: $depends"
done
description=$(dpkg-deb --field "$deb" Description)
grep -q "graphes orientés" <<<"$description" || fail "the description is not the French one"

echo "== dpkg-deb --contents"
contents=$(dpkg-deb --contents "$deb")
printf '%s\n' "$contents"
expected=(./usr/bin/graphe
          ./usr/share/man/man1/graphe.1.gz
          "./usr/share/applications/$id.desktop"
          "./usr/share/metainfo/$id.metainfo.xml"
          "./usr/share/icons/hicolor/scalable/apps/$id.svg"
          ./usr/share/doc/graphe/copyright
          ./usr/share/doc/graphe/changelog.gz
          ./usr/share/lintian/overrides/graphe)
for n in "${icon_sizes[@]}"; do expected+=("./usr/share/icons/hicolor/${n}x${n}/apps/$id.png"); done
files=$(awk '$1 !~ /^d/ {print $6}' <<<"$contents" | sort)
[ "$files" = "$(printf '%s\n' "${expected[@]}" | sort)" ] ||
    fail "the package's files are not the expected ones:"$'\n'"$(diff <(printf '%s\n' "${expected[@]}" | sort) - <<<"$files")"

if command -v lintian >/dev/null; then
    echo "== lintian --pedantic -I"
    # Its note about running as root is no finding.
    lintian --pedantic -I --fail-on error,warning "$deb" 2> >(grep -v 'running with root privileges' >&2) ||
        fail "lintian found an error or a warning"
else
    echo "== lintian: not installed, skipped"
fi

root="$work/root"
dpkg -x "$deb" "$root"
page=$(zcat "$root/usr/share/man/man1/graphe.1.gz")
for section in NOM SYNOPSIS DESCRIPTION CLAVIER FICHIERS; do
    grep -qx "\.SH $section" <<<"$page" || fail "the manual page has no section $section"
done
grep -q "graphe $version" <<<"$page" || fail "the manual page is not of version $version"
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
offscreen=${background_pids[-1]}
menu_or_end() { grep -q 'name="Menu..."' "$work/offscreen.log" || ! kill -0 "$offscreen" 2>/dev/null; }
wait_until menu_or_end || { cat "$work/offscreen.log"; fail "no menu shown offscreen within 60 s"; }
grep -q 'name="Menu..."' "$work/offscreen.log" || { cat "$work/offscreen.log"; fail "the program ended on the offscreen platform"; }
kill "$offscreen"
echo "menu shown"

echo "== $program, on Xvfb"
start_xvfb 1024x768 || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
QT_QPA_PLATFORM=xcb background "$program" >"$work/x.log" 2>&1
windows=$(timeout 60 xdotool search --sync --onlyvisible --name '^Menu\.\.\.$') ||
    { cat "$work/x.log"; fail "no window titled Menu... within 60 s"; }
window=${windows%%$'\n'*}
echo "window $window titled Menu..."
icon_property=$(xprop -len 100000000 -id "$window" _NET_WM_ICON)
icons=$(grep -o 'Icon ([0-9]* x [0-9]*)' <<<"$icon_property" | tr '\n' ' ' || true)
echo "its icon: $icons"
for n in "${icon_sizes[@]}"; do
    grep -q "Icon ($n x $n)" <<<"$icons" || fail "the window icon has no $n x $n image"
done
wm_class=$(xprop -id "$window" WM_CLASS)
grep -q '"graphe"' <<<"$wm_class" || fail "WM_CLASS is not graphe: $wm_class"
echo "package check: all passed"
