#!/usr/bin/env bash
# Builds the libFuzzer targets of the core (in build-fuzz, with clang) and runs
# each for the given seconds (60 by default), the three at once. The corpus
# grows in build-fuzz/corpus from the committed seeds in fuzz/seeds; a
# finding is kept in build-fuzz/findings and makes the script fail.
#
#   scripts/fuzz.sh [seconds]
#   build-fuzz/fuzz/fuzz_entry build-fuzz/findings/<file>    # replay a finding
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
targets=(fuzz_valeur_texte fuzz_entry fuzz_analysis fuzz_dot_reader fuzz_graphml_reader)
declare -A max_len=([fuzz_valeur_texte]=128 [fuzz_entry]=512 [fuzz_analysis]=1024
                    [fuzz_dot_reader]=4096 [fuzz_graphml_reader]=4096)

compiler=""
for c in clang++-14 clang++; do
    if command -v "$c" >/dev/null; then compiler="$c"; break; fi
done
probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe/p.cpp"
if [ -z "$compiler" ] || ! "$compiler" -fsanitize=fuzzer "$probe/p.cpp" -o "$probe/p" 2>/dev/null; then
    echo "fuzz: skipped, no clang++ with libFuzzer (Debian: apt-get install clang-14 libclang-rt-14-dev)"
    exit 0
fi

cmake --preset fuzz -DCMAKE_CXX_COMPILER="$compiler" >/dev/null
jobs=$(nproc)
cmake --build build-fuzz -j "$((jobs < 6 ? jobs : 6))" --target "${targets[@]}" >/dev/null

mkdir -p build-fuzz/logs build-fuzz/findings
declare -A pids
for t in "${targets[@]}"; do
    mkdir -p "build-fuzz/corpus/$t"
    # -timeout: an input takes milliseconds, so ten seconds is a hang.
    "build-fuzz/fuzz/$t" "build-fuzz/corpus/$t" "fuzz/seeds/$t" -dict="fuzz/$t.dict" \
        -max_len="${max_len[$t]}" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/findings/$t-" >"build-fuzz/logs/$t.log" 2>&1 &
    pids[$t]=$!
done

failed=0
for t in "${targets[@]}"; do
    log="build-fuzz/logs/$t.log"
    if wait "${pids[$t]}"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        last=$(grep -E '^#[0-9]+' "$log" | tail -1)
        cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
        ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
        corp=$(sed -n 's/.* corp: \([0-9]*\/[0-9]*[a-zA-Z]*\).*/\1/p' <<<"$last")
        echo "fuzz: $t: ${seconds} s, $runs runs, cov $cov, ft $ft, corpus $corp, no finding"
    else
        failed=1
        echo "fuzz: $t: FINDING (log: $log)"
        grep -E -A1 'rule broken|ERROR: |SUMMARY: ' "$log" | head -20 | sed 's/^/    /'
        grep -E '^(artifact_prefix|Test unit written to)' "$log" | sed 's/^/    /'
    fi
done
exit "$failed"
