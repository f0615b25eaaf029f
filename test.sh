#!/usr/bin/env bash
# Installs what is missing, builds the program and its tests, and runs the
# whole suite (windows on Qt's offscreen platform: no display needed).
#   ./test.sh             in build/
#   ./test.sh --sanitize  in build-sanitize/, every target built with ASan and
#                         UBSan and the strict warnings as errors; the logic
#                         tests' random cases shrink to a tenth
set -euo pipefail
cd "$(dirname "$0")"
case "${1:-}" in
    "") mode=test dir=build ;;
    --sanitize) mode=sanitize dir=build-sanitize
                export GRAPHE_TEST_SCALE=${GRAPHE_TEST_SCALE:-0.1} ;;
    *) echo "usage: ./test.sh [--sanitize]" >&2; exit 2 ;;
esac
scripts/setup.sh "$mode"
export QT_QPA_PLATFORM=offscreen
cd "$dir"
ctest --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
