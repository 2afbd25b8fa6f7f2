#!/usr/bin/env bash
# Fuzzes every reader at once for the given number of seconds:
#   fuzz/run-all.sh SECONDS [BUILD_FOLDER]
# The harnesses must be built first (see docs/fuzzing.md). The inputs a run finds go to
# BUILD_FOLDER/fuzz-work/<harness>/, findings to BUILD_FOLDER/fuzz-findings/<harness>/, the logs
# to BUILD_FOLDER/fuzz-logs/; the seeds in fuzz/corpus/ are only read. FUZZ_WORKERS (default 1)
# sets how many processes each harness forks.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: fuzz/run-all.sh SECONDS [BUILD_FOLDER]}
build=${2:-build-asan}
workers=${FUZZ_WORKERS:-1}

pids=()
for corpus in fuzz/corpus/*/; do
    name=$(basename "$corpus")
    harness="$build/fuzz/${name}Fuzz"
    [ -x "$harness" ] || { echo "missing $harness: build the target fuzzers first" >&2; exit 1; }
    mkdir -p "$build/fuzz-work/$name" "$build/fuzz-findings/$name" "$build/fuzz-logs"
    # Fork mode keeps fuzzing past a finding, so one run reports all it finds.
    "$harness" -fork="$workers" -ignore_crashes=1 -ignore_ooms=1 -ignore_timeouts=1 \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
        -artifact_prefix="$build/fuzz-findings/$name/" \
        "$build/fuzz-work/$name" "$corpus" >"$build/fuzz-logs/$name.log" 2>&1 &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
    wait "$pid" || status=1
done

findings=$(find "$build/fuzz-findings" -type f | wc -l)
echo "fuzzed $(ls -d fuzz/corpus/*/ | wc -l) readers for $seconds s: $findings finding(s)" \
    "in $build/fuzz-findings"
[ "$findings" -eq 0 ] && [ "$status" -eq 0 ]
