#!/usr/bin/env bash
# Installs what is missing, builds the program and its tests, and runs the
# whole suite (windows on Qt's offscreen platform: no display needed).
#   ./test.sh [CTEST_ARGUMENTS...]             in build/ (preset ci)
#   ./test.sh --sanitize [CTEST_ARGUMENTS...]  in build-sanitize/ (preset
#                         sanitize), every target built in Debug with ASan and
#                         UBSan and the strict warnings as errors; the logic
#                         tests' random cases shrink to a tenth
# CTEST_ARGUMENTS select tests, e.g. -L package or -LE soak.
set -euo pipefail
cd "$(dirname "$0")"
mode=test preset=ci
if [ "${1:-}" = --sanitize ]; then
    shift
    mode=sanitize preset=sanitize
    export GRAPHE_TEST_SCALE=${GRAPHE_TEST_SCALE:-0.1}
fi
scripts/setup.sh "$mode"
ctest --preset "$preset" -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" "$@"
