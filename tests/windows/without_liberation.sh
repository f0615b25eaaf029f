#!/bin/sh
# Runs the given window tests with Liberation Sans and its metric-compatible
# twins hidden from fontconfig, after making sure they are.
set -eu
FONTCONFIG_FILE="$(cd "$(dirname "$0")" && pwd)/no_liberation_fonts.conf"
export FONTCONFIG_FILE
family=$(fc-match -f '%{family}' 'Liberation Sans')
case "$family" in
    *Liberation* | *Arimo* | *Arial* | *Nimbus* | *Helvetica*) echo "not hidden: $family" >&2; exit 1 ;;
esac
echo "captions measured with $family"
exec "$@"
