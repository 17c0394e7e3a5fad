#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velomark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each libFuzzer harness.
#   scripts/fuzz.sh [SECONDS-EACH] [HARNESS...]   random inputs for a bounded time
#                                                 (default: 60 s, every harness)
#   scripts/fuzz.sh --fixed [HARNESS...]          the test stage's run: seed 1 and a fixed
#                                                 number of inputs each (FUZZ_RUNS, or
#                                                 each harness's own, below), from the
#                                                 seed corpus alone, so the same commit
#                                                 always gives the same result
# Builds build-asan/ first when a harness is missing. A random run starts from
# the seed corpus in fuzz/corpus/HARNESS and keeps what it learns in
# build-asan/fuzz/corpus/HARNESS; a fixed run keeps nothing. A finding is
# saved under build-asan/fuzz/findings/ and makes the script fail; turn it into
# a test case in the ordinary suite before fixing it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
fixed=0
if [ "${1:-}" = "--fixed" ]; then
  fixed=1
  shift
else
  seconds="${1:-60}"
  shift || true
fi
harnesses=("$@")
[ ${#harnesses[@]} -gt 0 ] || harnesses=(fuzz_gridkeys fuzz_jpeg fuzz_gbk fuzz_query)

build="$root/build-asan"
for h in "${harnesses[@]}"; do
  [ -x "$build/fuzz/$h" ] || { "$root/scripts/build-sanitized.sh"; break; }
done
source "$root/scripts/sanitizer-env.sh"

# A fixed run's inputs: about 20 s for the query harness, a few seconds for
# the others, on the 2-core build machine.
fixed_runs() {
  if [ -n "${FUZZ_RUNS:-}" ]; then echo "$FUZZ_RUNS"; return; fi
  case "$1" in
    fuzz_query) echo 6000 ;;
    *) echo 30000 ;;
  esac
}

max_len() {
  case "$1" in
    fuzz_query) echo 16384 ;;  # whole database files of a few pages
    fuzz_jpeg) echo 8192 ;;
    *) echo 512 ;;
  esac
}

failed=0
mkdir -p "$build/fuzz/findings" "$build/fuzz/logs"
for h in "${harnesses[@]}"; do
  log="$build/fuzz/logs/$h.log"
  if [ "$fixed" -eq 1 ]; then
    # What a run learns goes to a fresh folder that is thrown away, so that
    # every run starts from the same inputs.
    corpus="$(mktemp -d)"
    # Inputs are not made from the values the code compares: those include
    # random names of temporary files and addresses, which would make the
    # inputs differ from run to run. Qt's hash tables get a fixed seed too.
    limit=(-seed=1 -runs="$(fixed_runs "$h")" -use_cmp=0 -use_memmem=0)
    export QT_HASH_SEED=0
  else
    corpus="$build/fuzz/corpus/$h"
    mkdir -p "$corpus"
    limit=(-max_total_time="$seconds")
  fi
  status=0
  start=$SECONDS
  "$build/fuzz/$h" "$corpus" "$root/fuzz/corpus/$h" "${limit[@]}" \
    -max_len="$(max_len "$h")" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/fuzz/findings/$h-" >"$log" 2>&1 || status=$?
  executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  if [ "$fixed" -eq 1 ]; then
    rm -rf "$corpus"
    echo "$h: seed 1, ${executed:-?} executions in $((SECONDS - start)) s, exit $status"
  else
    echo "$h: ${seconds} s, ${executed:-?} executions, $(ls "$corpus" | wc -l) corpus entries, exit $status"
  fi
  if [ "$status" -ne 0 ]; then
    failed=1
    grep -E 'ERROR|SUMMARY|Test unit written|==[0-9]+==' "$log" | head -20 || true
  fi
done
exit "$failed"
