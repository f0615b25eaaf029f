#!/bin/sh
# Runs the given test program under LANG and LC_ALL fr_FR.UTF-8, where the
# decimal separator is a comma and the texts are French: the program must
# read and show the same. The set-up generates the locale; without it the
# run would silently be in C, so its absence fails.
set -eu
if ! locale -a 2>/dev/null | grep -qix 'fr_FR\.utf-\{0,1\}8'; then
    echo "the locale fr_FR.UTF-8 is missing (apt-get install locales; uncomment fr_FR.UTF-8 in /etc/locale.gen; locale-gen)" >&2
    exit 1
fi
LANG=fr_FR.UTF-8
LC_ALL=fr_FR.UTF-8
export LANG LC_ALL
if [ "$(locale decimal_point 2>&1)" != "," ]; then
    echo "LC_ALL=fr_FR.UTF-8 gives no French numbers here: $(locale decimal_point 2>&1)" >&2
    exit 1
fi
echo "in $LC_ALL"
exec "$@"
