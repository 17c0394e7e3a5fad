#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velomark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each libFuzzer harness for a bounded time.
#   scripts/fuzz.sh [SECONDS-EACH] [HARNESS...]     (default: 60 s, every harness)
# Builds build-asan/ first when a harness is missing. Each harness starts from
# its seed corpus in fuzz/corpus/HARNESS and keeps what it learns in
# build-asan/fuzz/corpus/HARNESS. A finding is saved under
# build-asan/fuzz/findings/ and makes the script fail; turn it into a test
# case in the ordinary suite before fixing it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
harnesses=("$@")
[ ${#harnesses[@]} -gt 0 ] || harnesses=(fuzz_gridkeys fuzz_jpeg fuzz_gbk fuzz_query)

build="$root/build-asan"
for h in "${harnesses[@]}"; do
  [ -x "$build/fuzz/$h" ] || { "$root/scripts/build-sanitized.sh"; break; }
done
source "$root/scripts/sanitizer-env.sh"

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
  corpus="$build/fuzz/corpus/$h"
  log="$build/fuzz/logs/$h.log"
  mkdir -p "$corpus"
  status=0
  "$build/fuzz/$h" "$corpus" "$root/fuzz/corpus/$h" \
    -max_total_time="$seconds" -max_len="$(max_len "$h")" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/fuzz/findings/$h-" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  echo "$h: ${seconds} s, ${runs:-?} executions, $(ls "$corpus" | wc -l) corpus entries, exit $status"
  if [ "$status" -ne 0 ]; then
    failed=1
    grep -E 'ERROR|SUMMARY|Test unit written|==[0-9]+==' "$log" | head -20 || true
  fi
done
exit "$failed"
