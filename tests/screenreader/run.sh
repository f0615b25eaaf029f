#!/usr/bin/env bash
# The typical run heard through a real screen reader: Orca in French, its
# speech through speech-dispatcher and espeak-ng (played to libao's null
# driver), on a virtual X display under openbox and a D-Bus session of their
# own. orca_run.py drives the program by the keyboard alone and reads what
# Orca said from its debug log. Exits 77 (skipped) when Orca is not installed.
# Usage: tests/screenreader/run.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")

if ! command -v orca >/dev/null; then
    echo "screenreader: skipped, orca is not installed"
    exit 77
fi

. "$here/../../scripts/virtual_display.sh"
start_xvfb 1280x1024 || { echo "screenreader: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }

# A home of its own: Orca's settings as installed (French from the locale),
# speech-dispatcher's configuration, the sound to nowhere.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
echo "default_driver=null" >"$HOME/.libao"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
AudioOutputMethod "libao"
LogLevel 2
LogDir "$work"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "fr"
EOF
export LANG=C.UTF-8 LANGUAGE=fr_FR:fr
# The program on the display as a student runs it, nothing forced on.
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
export QT_QPA_PLATFORM=xcb

# The session's messages about its own start are no result of the check.
dbus-run-session -- /usr/bin/python3 "$here/orca_run.py" "$program" "$work" \
    2> >(grep -v -e "^dbus-daemon" -e "SpiRegistry daemon" -e "^X connection to" >&2)
