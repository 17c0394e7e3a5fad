#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velomark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what running needs when it is missing, builds the program alone
# (no tests, no benchmarks), and starts Velomark on the bundled bank through
# the command velomark, as the desktop's menu entry does: the learner's bank
# lives in the per-user data folder and is copied there only when none is
# there yet, since the wrong-question book lives in it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Velomark needs a graphical desktop: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
  exit 1
fi

"$root/scripts/deps.sh" run
"$root/scripts/build.sh" -DVELOMARK_TESTS=OFF -DVELOMARK_BENCH=OFF
cmake --install "$root/build" --prefix "$root/build/stage" >/dev/null
exec "$root/build/stage/bin/velomark" "$@"
