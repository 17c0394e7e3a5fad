#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velomark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages, velomark and velomark-data, and checks their
# files, their dependencies, the hardening of the program and what lintian
# says of them; then installs them into a folder of their own, and over them
# a next version whose bundled bank is a newer edition, and checks that the
# learner's bank takes the new questions and keeps its wrong-question book.
# Usage: package_test.sh BUILD_DIR hardened|other
# The hardening and lintian are checked only on a hardened build, as the
# packages are made from; a sanitized or Debug build is not.
set -euo pipefail
build=$1
kind=$2
out=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$out"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/velomark_*_amd64.deb)
data_deb=$(ls "$out"/velomark-data_*_all.deb)
version=$(dpkg-deb -f "$deb" Version)
[ "$(dpkg-deb -f "$data_deb" Version)" = "$version" ] || fail "the two packages' versions differ"
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/velomark ./usr/libexec/velomark/velomark \
         ./usr/share/applications/org.example.velomark.desktop \
         ./usr/share/metainfo/org.example.velomark.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/org.example.velomark.svg \
         ./usr/share/icons/hicolor/48x48/apps/org.example.velomark.png \
         ./usr/share/man/man1/velomark.1.gz ./usr/share/doc/velomark/copyright \
         ./usr/share/doc/velomark/changelog.gz; do
  grep -qx "$f" <<<"$files" || fail "velomark lacks $f"
done
grep -q '/tests\?/\|gtest\|vqbuild\|iconpng\|drv2013' <<<"$files" && fail "velomark holds build tools, tests or the bank"
[ "$(dpkg-deb -c "$data_deb" | awk '!/\/$/ {print $6}' | sort)" = "$(printf '%s\n' ./usr/share/doc/velomark-data/changelog.gz \
   ./usr/share/doc/velomark-data/copyright ./usr/share/velomark/drv2013.db)" ] || fail "velomark-data: $(dpkg-deb -c "$data_deb")"
[ "$(dpkg-deb -f "$data_deb" Architecture)" = all ] || fail "velomark-data is not for every architecture"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in "velomark-data (= $version)" libqt6widgets6 libqt6svg6 libqt6texttospeech6 libsqlite3-0 libjpeg62-turbo fonts-wqy-microhei \
           qt6-qpa-plugins qt6-translations-l10n; do
  grep -qF "$lib" <<<"$depends" || fail "Depends names no $lib"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
for p in qt6-speech-speechd-plugin speech-dispatcher-espeak-ng; do
  grep -qF "$p" <<<"$recommends" || fail "Recommends names no $p"
done
grep -qx "/usr/bin/velomark" <<<"$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/org.example.velomark.desktop | sed -n 's/^Exec=//p')" \
  || fail "the menu entry does not start the installed command"
cmp -s <(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/velomark/copyright) "$build/packaging/copyright" \
  || fail "velomark's copyright file is not the one built"
echo "ok: the packages' files and dependencies"

if [ "$kind" = hardened ]; then
  # The program is built as Debian builds its packages: position-independent,
  # read-only relocations bound at start, stack protector, fortified calls.
  dpkg-deb -x "$deb" "$out/check"
  program="$out/check/usr/libexec/velomark/velomark"
  header=$(readelf -h "$program"); segments=$(readelf -lW "$program"); dynamic=$(readelf -dW "$program")
  symbols=$(readelf --dyn-syms -W "$program")
  grep -q 'Type: *DYN' <<<"$header" || fail "the program is not position-independent"
  grep -q GNU_RELRO <<<"$segments" || fail "no read-only relocations"
  grep -q 'FLAGS_1.*NOW.*PIE' <<<"$dynamic" || fail "not bound at start, or no PIE flag"
  grep -q __stack_chk_fail <<<"$symbols" || fail "no stack protector"
  grep -q '__[a-z]*_chk@' <<<"$symbols" || fail "no fortified calls"
  echo "ok: the program is hardened"

  # lintian: no error, warning, informational or pedantic tag. A tag that
  # had to stay would be overridden, with its reason, in a file installed as
  # /usr/share/lintian/overrides/velomark; none has to today.
  if ! lintian --display-info --pedantic --fail-on error,warning,info,pedantic --tag-display-limit 0 \
         "$deb" "$data_deb" >"$out/lintian" 2>&1; then
    cat "$out/lintian"
    fail "lintian"
  fi
  cat "$out/lintian"
  echo "ok: lintian"
else
  echo "skipped: hardening and lintian, on a build the packages are not made from"
fi

# Version N+1 of the packages: the same, with a bundled bank of the next
# edition in which question 2 reads otherwise and question 902 is gone.
edition=$(sqlite3 "$build/bank/drv2013.db" "PRAGMA user_version")
bump() {  # package folder: the next version, its checksums made again
  sed -i "s/^Version: .*/Version: $version.1/; s/velomark-data (= $version)/velomark-data (= $version.1)/" "$1/DEBIAN/control"
  (cd "$1" && find usr -type f -exec md5sum {} + >DEBIAN/md5sums)
  dpkg-deb -b --root-owner-group "$1" "$1.deb" >/dev/null
}
dpkg-deb -R "$deb" "$out/next"
bump "$out/next"
dpkg-deb -R "$data_deb" "$out/next-data"
bank="$out/next-data/usr/share/velomark/drv2013.db"
sqlite3 "$bank" "update tb_test set question='第$((edition + 1))版的第2题' where id=2; delete from tb_test where id=902;
                 PRAGMA user_version=$((edition + 1))"
bump "$out/next-data"

# Installs a package's files into the folder the learner's programs come
# from (as dpkg would, without its database), then starts the installed
# command velomark until the program has said the line given, and ends it.
root="$out/root"
data="$out/home/.local/share/velomark"
install_and_start() {
  local package=$1 data_package=$2 line=$3 i
  dpkg-deb -x "$package" "$root"
  dpkg-deb -x "$data_package" "$root"
  : >"$out/log"
  env -u XDG_DATA_HOME HOME="$out/home" QT_QPA_PLATFORM=offscreen "$root/usr/bin/velomark" >"$out/log" 2>&1 &
  pid=$!
  for i in $(seq 150); do
    grep -qF "$line" "$out/log" && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$out/log")"
    sleep 0.1
  done
  grep -qF "$line" "$out/log" || fail "the program did not say '$line': $(cat "$out/log")"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  pid=
}

install_and_start "$deb" "$data_deb" "Copied the bundled question bank to $data"
[ "$(sqlite3 "$data/drv2013.db" "PRAGMA user_version")" = "$edition" ] || fail "the first copy is not of edition $edition"
sqlite3 "$data/drv2013.db" "update tb_test set easyWrong='Y' where id in (2, 7, 902)"

install_and_start "$out/next.deb" "$out/next-data.deb" "题库已更新到第$((edition + 1))版，错题本已保留（2题）。错题本中有1题在新版题库中已经没有了"
[ "$(sqlite3 "$data/drv2013.db" "PRAGMA user_version")" = "$((edition + 1))" ] || fail "the learner's bank was not upgraded"
[ "$(sqlite3 "$data/drv2013.db" "select question from tb_test where id=2")" = "第$((edition + 1))版的第2题" ] \
  || fail "the learner's bank lacks the new question"
[ "$(sqlite3 "$data/drv2013.db" "select group_concat(id) from tb_test where easyWrong='Y'")" = "2,7" ] \
  || fail "the wrong-question book was not carried over"
[ "$(sqlite3 "$data/drv2013.db.edition$edition.bak" "select group_concat(id) from tb_test where easyWrong='Y'")" = "2,7,902" ] \
  || fail "no backup of the old bank with its book"
echo "ok: version N+1 with a newer bank edition keeps the learner's book"
echo "1 passed, 0 failed"
