#!/usr/bin/env bash
# The keyboard run checked over AT-SPI (keyboard_run.py), on a virtual X
# display and a D-Bus session of its own, so that it neither needs nor
# disturbs a desktop. Exits 77 (skipped) when a tool it needs is missing:
# Xvfb, xdpyinfo, dbus-run-session, xdotool, python3 with pyatspi, the
# AT-SPI bus.
# Usage: tests/atspi/run.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")

missing=()
for tool in Xvfb xdpyinfo dbus-run-session xdotool /usr/bin/python3 /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || missing+=(pyatspi)
if [ ${#missing[@]} -gt 0 ]; then
    echo "atspi: skipped, missing: ${missing[*]}"
    exit 77
fi

. "$here/../../scripts/virtual_display.sh"
start_xvfb 1280x1024 || { echo "atspi: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
# The session's messages about its own start are no result of the check.
dbus-run-session -- /usr/bin/python3 "$here/keyboard_run.py" "$program" 2> >(grep -v -e "^dbus-daemon" -e "SpiRegistry daemon" -e "^X connection to" >&2)
