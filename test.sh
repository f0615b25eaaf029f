#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite (windows on
# Qt's offscreen platform: no display needed).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j "$(nproc)"
