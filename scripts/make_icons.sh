#!/usr/bin/env bash
# Renders the application icon's PNG sizes from its SVG (needs rsvg-convert,
# from librsvg2-bin). Run it after changing the SVG and commit the PNGs: the
# build uses them as they are, so it never needs the converter.
set -euo pipefail
cd "$(dirname "$0")/../packaging/icons/hicolor"
id=org.example.graphe
for n in $(grep -v '^#' ../sizes.txt); do
    mkdir -p "${n}x${n}/apps"
    rsvg-convert -w "$n" -h "$n" "scalable/apps/$id.svg" -o "${n}x${n}/apps/$id.png"
done
