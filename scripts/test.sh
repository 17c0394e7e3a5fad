#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velomark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test, in three stages:
#   1. the ordinary build in build/ and its whole test suite;
#   2. the libFuzzer harnesses, each from its seed corpus with a fixed seed
#      and a fixed number of inputs (FUZZ_RUNS, see scripts/fuzz.sh --fixed),
#      so that the same commit always gives the same result;
#   3. the same suite built with clang, AddressSanitizer and
#      UndefinedBehaviorSanitizer in build-asan/ (any report fails a test),
#      the seed corpora run once each among them.
# Each step's duration is printed as it ends. Longer, random fuzzing is
# scripts/fuzz.sh SECONDS, for maintainers.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh" test
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

step() {
  local name="$1" start=$SECONDS
  shift
  echo "== $name"
  "$@"
  echo "== $name: $((SECONDS - start)) s"
}

step "build" "$root/scripts/build.sh"
step "tests" ctest --test-dir "$root/build" --output-on-failure --timeout 300
step "sanitized build" "$root/scripts/build-sanitized.sh"
step "fuzzing" "$root/scripts/fuzz.sh" --fixed
step "sanitized tests" bash -c "source '$root/scripts/sanitizer-env.sh' &&
  ctest --test-dir '$root/build-asan' --output-on-failure --timeout 600"
