#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velomark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds Velomark, its bank and its tests in build/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j"$(nproc)"
