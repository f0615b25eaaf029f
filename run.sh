#!/usr/bin/env bash
# Installs what is missing, builds the program (no tests, preset release), and
# starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh run
exec build-release/graphe "$@"
