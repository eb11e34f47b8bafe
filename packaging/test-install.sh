#!/bin/sh
# Installs the Release build (build/, built first if needed) into a temporary
# DESTDIR, starts the installed launcher, validates the desktop entry and the
# metadata, uninstalls and checks that nothing is left, then builds the Debian
# package, checks its file list and dependencies, starts its launcher and has
# lintian check it.
# Usage: test-install.sh SOURCE_FOLDER
set -eu
source=$(cd "$1" && pwd)
# Started from "make test": the inner make runs on its own.
unset MAKEFLAGS MFLAGS MAKELEVEL
id=org.tarnwick.Tarnwick

dest=$(mktemp -d)
unpacked=$(mktemp -d)
runtime=$(mktemp -d)
chmod 700 "$runtime"
pid=
# A real "make install" from this tree keeps its record for "make uninstall".
record="$source/build/packaging/installed.txt"
saved=
if [ -f "$record" ]; then saved=$(mktemp); cp "$record" "$saved"; fi
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  if [ -n "$saved" ]; then mv "$saved" "$record"; fi
  rm -rf "$dest" "$unpacked" "$runtime"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

make -C "$source" --no-print-directory install DESTDIR="$dest" PREFIX=/usr >"$dest.log" 2>&1 \
  || { cat "$dest.log"; rm -f "$dest.log"; fail "make install"; }
rm -f "$dest.log"

program="$dest/usr/lib/tarnwick"
[ -x "$program/tarnwick" ] || fail "no program in $program"
[ -x "$program/tarnwick-builder" ] || fail "no builder in $program"
[ -x "$program/tarnwick-cli" ] || fail "no command line in $program"
datasets=$(find "$program" -maxdepth 1 -name '*.dll' | wc -l)
[ "$datasets" -eq 29 ] || fail "$datasets data files beside the program, not 29"

# A launcher starts the program from its folder; it waits at its splash.
# starts LAUNCHER PROGRAM_FOLDER
starts() {
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" "$1" >/dev/null 2>&1 &
  pid=$!
  sleep 2
  kill -0 "$pid" 2>/dev/null || fail "$1 did not keep running"
  [ "$(readlink -f /proc/$pid/exe)" = "$(readlink -f "$2/tarnwick")" ] \
    || fail "$1 did not start the program in $2"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
}
starts "$dest/usr/bin/tarnwick" "$program"
# The command line's launcher answers from the data set of its program folder.
"$dest/usr/bin/tarnwick-cli" way "New London" Magellan | grep -q "New London → Manchester" \
  || fail "the installed tarnwick-cli does not answer"
[ -s "$dest/usr/share/man/man1/tarnwick-cli.1.gz" ] || fail "no manual page of tarnwick-cli"
[ -s "$dest/usr/share/bash-completion/completions/tarnwick-cli" ] || fail "no bash completion of tarnwick-cli"

for size in 16 32 48 64 128 256; do
  [ -s "$dest/usr/share/icons/hicolor/${size}x$size/apps/$id.png" ] || fail "no $size pixel icon"
done
[ -s "$dest/usr/share/man/man6/tarnwick.6.gz" ] || fail "no manual page"
[ -s "$dest/usr/share/doc/tarnwick/copyright" ] || fail "no copyright file"
gzip -t "$dest/usr/share/doc/tarnwick/changelog.gz" || fail "no compressed changelog"
desktop-file-validate "$dest/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
# Pedantic: the one note left is the upper-case letters of our id, which we keep.
metainfo="$dest/usr/share/metainfo/$id.metainfo.xml"
notes=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || { echo "$notes"; fail "appstreamcli validate"; }
notes=$(echo "$notes" | grep '^[A-Z]: ' | grep -v "^P: $id:[0-9]*: cid-contains-uppercase-letter $id\$" || true)
[ -z "$notes" ] || fail "appstreamcli validate --pedantic: $notes"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "the metadata names no licence"
version=$(sed -n '1s/^tarnwick (\([^)]*\)).*/\1/p' "$source/packaging/changelog")
grep -q "<release version=\"$version\" date=\"[0-9-]*\">" "$metainfo" || fail "the metadata names no release $version"

make -C "$source" --no-print-directory uninstall >/dev/null || fail "make uninstall"
left=$(find "$dest" -mindepth 1)
[ -z "$left" ] || fail "uninstall left behind: $left"

rm -f "$source"/build/tarnwick_*.deb
make -C "$source" --no-print-directory package >/dev/null 2>&1 || fail "make package"
deb=$(ls "$source"/build/tarnwick_*.deb)
contents=$(dpkg-deb --contents "$deb")
for path in ./usr/lib/tarnwick/tarnwick ./usr/lib/tarnwick/tarnwick-builder ./usr/lib/tarnwick/alpha.dll \
            ./usr/lib/tarnwick/surp.dll ./usr/games/tarnwick ./usr/games/tarnwick-builder \
            ./usr/share/applications/$id.desktop ./usr/share/doc/tarnwick/copyright \
            ./usr/share/doc/tarnwick/changelog.gz \
            ./usr/share/icons/hicolor/48x48/apps/$id.png ./usr/share/icons/hicolor/256x256/apps/$id.png \
            ./usr/share/metainfo/$id.metainfo.xml ./usr/share/man/man6/tarnwick.6.gz \
            ./usr/lib/tarnwick/tarnwick-cli ./usr/games/tarnwick-cli ./usr/share/man/man1/tarnwick-cli.1.gz \
            ./usr/share/bash-completion/completions/tarnwick-cli; do
  echo "$contents" | grep -q " $path\( \|$\)" || fail "$path is not in the package"
done
packaged=$(echo "$contents" | grep -c '/usr/lib/tarnwick/.*\.dll$')
[ "$packaged" -eq 29 ] || fail "$packaged data files in the package, not 29"
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "the package's version is not the changelog's $version"
depends=$(dpkg-deb --field "$deb" Depends)
for dependency in libqt6widgets6 libc6 fonts-liberation qt6-qpa-plugins; do
  echo "$depends" | grep -q "$dependency" || fail "Depends lacks $dependency: $depends"
done
# Debian keeps games' launchers in /usr/games and nothing in /usr/bin; the
# desktop entry's command is the launcher there.
echo "$contents" | grep -q ' \./usr/bin/' && fail "the package installs into /usr/bin"
dpkg-deb -x "$deb" "$unpacked"
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$unpacked/usr/share/applications/$id.desktop")
[ -L "$unpacked/usr/games/$command" ] || fail "the desktop entry's $command is not in /usr/games"
starts "$unpacked/usr/games/$command" "$unpacked/usr/lib/tarnwick"

# Debian's package checker: no error and no warning.
findings=$(lintian --fail-on error,warning --no-tag-display-limit "$deb" 2>&1) \
  || fail "lintian:
$(echo "$findings" | grep '^[EW]: ' || echo "$findings")"
echo "installed, started, validated, uninstalled, packaged and checked: $deb"
