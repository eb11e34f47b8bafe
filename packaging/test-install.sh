#!/bin/sh
# Installs the Release build (build/, built first if needed) into a temporary
# DESTDIR, starts the installed launcher, validates the desktop entry and the
# metadata, uninstalls and checks that nothing is left, then builds the Debian
# package and checks its file list and dependencies.
# Usage: test-install.sh SOURCE_FOLDER
set -eu
source=$(cd "$1" && pwd)
# Started from "make test": the inner make runs on its own.
unset MAKEFLAGS MFLAGS MAKELEVEL
id=org.tarnwick.Tarnwick

dest=$(mktemp -d)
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
  rm -rf "$dest" "$runtime"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

make -C "$source" --no-print-directory install DESTDIR="$dest" PREFIX=/usr >"$dest.log" 2>&1 \
  || { cat "$dest.log"; rm -f "$dest.log"; fail "make install"; }
rm -f "$dest.log"

program="$dest/usr/lib/tarnwick"
[ -x "$program/tarnwick" ] || fail "no program in $program"
[ -x "$program/tarnwick-builder" ] || fail "no builder in $program"
datasets=$(find "$program" -maxdepth 1 -name '*.dll' | wc -l)
[ "$datasets" -eq 29 ] || fail "$datasets data files beside the program, not 29"

# The launcher starts the program from its folder; it waits at its splash.
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" "$dest/usr/bin/tarnwick" >/dev/null 2>&1 &
pid=$!
sleep 2
kill -0 "$pid" 2>/dev/null || fail "the installed program did not keep running"
[ "$(readlink -f /proc/$pid/exe)" = "$(readlink -f "$program/tarnwick")" ] \
  || fail "the launcher did not start the program in its folder"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=

for size in 16 32 48 64 128 256; do
  [ -s "$dest/usr/share/icons/hicolor/${size}x$size/apps/$id.png" ] || fail "no $size pixel icon"
done
[ -s "$dest/usr/share/man/man6/tarnwick.6.gz" ] || fail "no manual page"
desktop-file-validate "$dest/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$dest/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"

make -C "$source" --no-print-directory uninstall >/dev/null || fail "make uninstall"
left=$(find "$dest" -mindepth 1)
[ -z "$left" ] || fail "uninstall left behind: $left"

rm -f "$source"/build/tarnwick_*.deb
make -C "$source" --no-print-directory package >/dev/null 2>&1 || fail "make package"
deb=$(ls "$source"/build/tarnwick_*.deb)
contents=$(dpkg-deb --contents "$deb")
for path in ./usr/lib/tarnwick/tarnwick ./usr/lib/tarnwick/tarnwick-builder ./usr/lib/tarnwick/alpha.dll \
            ./usr/lib/tarnwick/surp.dll ./usr/bin/tarnwick ./usr/share/applications/$id.desktop \
            ./usr/share/icons/hicolor/48x48/apps/$id.png ./usr/share/icons/hicolor/256x256/apps/$id.png \
            ./usr/share/metainfo/$id.metainfo.xml ./usr/share/man/man6/tarnwick.6.gz; do
  echo "$contents" | grep -q " $path\( \|$\)" || fail "$path is not in the package"
done
packaged=$(echo "$contents" | grep -c '/usr/lib/tarnwick/.*\.dll$')
[ "$packaged" -eq 29 ] || fail "$packaged data files in the package, not 29"
depends=$(dpkg-deb --field "$deb" Depends)
for dependency in libqt6widgets6 libc6 fonts-liberation qt6-qpa-plugins; do
  echo "$depends" | grep -q "$dependency" || fail "Depends lacks $dependency: $depends"
done
echo "installed, started, validated, uninstalled and packaged: $deb"
