#!/usr/bin/env bash
# Runs CI on a busy machine: a fresh clone of the given branch (of this
# repository, or of the given folder), one `yes > /dev/null` per core kept
# running the whole time, and `bash .ci/run` N times in a row (3 by default).
# Prints each run's time and result; fails when a run fails. The clone and
# the busy processes are gone when the script ends, however it ends.
#   scripts/ci_busy.sh [BRANCH_OR_FOLDER] [N]
# e.g. scripts/ci_busy.sh main 3, scripts/ci_busy.sh /work/other-clone 1
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source=${1:-$(git -C "$here" rev-parse --abbrev-ref HEAD)}
runs=${2:-3}

clone=$(mktemp -d)
busy=()
end() {
    for p in "${busy[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$clone"
}
trap end EXIT
trap 'exit 130' INT TERM

if [ -d "$source" ]; then
    git clone -q "$source" "$clone/graphe"
else
    git clone -q --branch "$source" "$here" "$clone/graphe"
fi
echo "ci_busy: $(git -C "$clone/graphe" log -1 --format='%h %s'), $runs run(s), $(nproc) busy cores"

for _ in $(seq "$(nproc)"); do
    yes >/dev/null &
    busy+=($!)
done

failed=0
for i in $(seq "$runs"); do
    start=$SECONDS
    rc=0
    (cd "$clone/graphe" && bash .ci/run) >"$clone/run-$i.log" 2>&1 || rc=$?
    took=$((SECONDS - start))
    if [ $rc -eq 0 ]; then
        printf 'ci_busy: run %d passed in %d min %02d s\n' "$i" $((took / 60)) $((took % 60))
    else
        failed=1
        printf 'ci_busy: run %d FAILED (exit %d) in %d min %02d s; its end:\n' "$i" "$rc" $((took / 60)) $((took % 60))
        tail -40 "$clone/run-$i.log" | sed 's/^/    /'
        cp "$clone/run-$i.log" "/tmp/ci_busy-run-$i.log" && echo "    whole log: /tmp/ci_busy-run-$i.log"
    fi
    # The next run starts from the same clean clone.
    git -C "$clone/graphe" clean -qfdx
done
exit "$failed"
