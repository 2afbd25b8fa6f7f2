#!/usr/bin/env bash
# Runs every seed of fuzz/corpus/ once through its harness, without fuzzing:
#   fuzz/replay.sh [BUILD_FOLDER]
# Any crash, sanitizer report, broken promise or hang fails the replay.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-asan}
# Logs in a folder of this run's own, so that two replays at once keep apart.
logs=$(mktemp -d "${TMPDIR:-/tmp}/terravik-replay.XXXXXX")
trap 'rm -rf "$logs"' EXIT
status=0
for corpus in fuzz/corpus/*/; do
    name=$(basename "$corpus")
    harness="$build/fuzz/${name}Fuzz"
    if ! "$harness" -runs=0 -timeout=10 -rss_limit_mb=2048 "$corpus" >"$logs/$name.log" 2>&1; then
        echo "replay of $corpus failed:" >&2
        tail -n 40 "$logs/$name.log" >&2
        status=1
    else
        echo "replayed $(ls "$corpus" | wc -l) inputs through ${name}Fuzz"
    fi
done
exit "$status"
