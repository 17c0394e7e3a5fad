#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velomark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds Velomark, its bank, its tests and its benchmarks in
# build/. Further arguments go to CMake's configure step, e.g.
# -DVELOMARK_TESTS=OFF -DVELOMARK_BENCH=OFF for the program alone.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELOMARK_TESTS=ON -DVELOMARK_BENCH=ON "$@" >/dev/null
cmake --build "$root/build" -j"$(nproc)"
