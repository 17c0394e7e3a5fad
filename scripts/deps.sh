#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velomark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Velomark needs, when any is missing. Uses sudo
# when not run as root.
#   scripts/deps.sh run    what building and running the program needs
#   scripts/deps.sh test   that, and what building and running every test needs
set -euo pipefail

# dpkg-dev: the build takes its hardening flags from dpkg-buildflags;
# python3: the build makes the packages' copyright file and changelog;
# the speech-dispatcher plugin of Qt TextToSpeech and espeak-ng's voices for
# speech-dispatcher read questions aloud in Mandarin (installed without
# recommendations, so named one by one); the tests run espeak-ng itself.
run_packages=(
  build-essential cmake pkg-config dpkg-dev python3
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-charts-dev libqt6charts6 libqt6opengl6-dev
  libsqlite3-dev libjpeg-dev libfontconfig-dev
  fonts-dejavu-core fonts-wqy-microhei fonts-arphic-ukai qt6-translations-l10n
  qt6-speech-dev qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
)
test_packages=(
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick sqlite3 file desktop-file-utils appstream
  lintian reuse groff man-db
  clang libclang-rt-dev llvm
)

case "${1:-test}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
