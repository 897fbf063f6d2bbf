#!/usr/bin/env bash
# Builds, tests and packs what Windows users download, from the checkout it is run in (a clean
# clone is what it is meant for): installs the packages, builds Qt for MinGW from Debian's source
# (build-qt-mingw.sh, which finds its cached folder complete after the first time), configures and
# builds the mingw64-gui preset, runs its tests under Wine (the window's, on the offscreen plug-in
# and on Xvfb through the windows plug-in, and the installer's), then makes the window program's
# zip and installer twice and checks that both times give the same bytes. The same commit gives
# the same bytes in any clean clone: the build's only time, that of the resources, is the
# changelog's, and the build's paths do not reach the stripped programs.
# Takes a few minutes once Qt is built (half an hour on 2 cores the first time); not part of CI.
# Usage: packaging/build-windows.sh [OUT_DIR]   (default OUT_DIR: build/windows of the checkout)
#   Leaves in OUT_DIR orvanta-<version>-windows-x86_64.zip, orvanta-<version>-windows-x86_64-
#   setup.exe, their SHA256SUMS and the tests' log (ctest-mingw64-gui.log). The last line says
#   "build-windows: ZIP and SETUP in OUT_DIR after N s", or FAIL and the step.
#   ORVANTA_JOBS   build and test jobs (default: the processors it may run on, nproc)
#   Installs its packages as root or through sudo (scripts/install-packages).
set -euo pipefail
project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)
if (($# > 1)) || [[ ${1:-} == -* ]]; then echo "usage: $0 [OUT_DIR]" >&2; exit 2; fi
out=${1:-$project/build/windows}
mkdir -p "$out"
out=$(cd "$out" && pwd -P)
jobs=${ORVANTA_JOBS:-$(nproc)}
export ORVANTA_JOBS=$jobs
cd "$project"
# The time of the resources compiled into orvanta.exe (rcc takes it from SOURCE_DATE_EPOCH), as
# of the zip's members and the installer's files: the caller's, or the changelog's date, as for
# the Debian package (check-package.sh).
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(packaging/source-date-epoch.sh)}
export SOURCE_DATE_EPOCH

start=$SECONDS
current=
step() { current=$1; echo "== $1 (at $((SECONDS - start)) s)"; }
trap 'echo "build-windows: FAIL: $current (after $((SECONDS - start)) s)"' ERR

step "Qt for MinGW (packaging/build-qt-mingw.sh)"
packaging/build-qt-mingw.sh

step "The packages, and the mingw64-gui preset's build"
scripts/setup --tests mingw64-gui

step "The tests under Wine (ctest --preset mingw64-gui)"
log=$out/ctest-mingw64-gui.log
if ! ctest --preset mingw64-gui -j "$jobs" >"$log" 2>&1; then
  grep -E -A30 '^The following tests FAILED|tests failed out of' "$log" || tail -n 40 "$log"
  false
fi
grep -E 'tests passed|tests failed out of|Total Test time' "$log"

step "The zip and the installer"
build=$project/build/mingw64-gui
packaging/windows-zip.sh --window "$build" "$out"
packaging/windows-installer.sh "$build" "$out"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zip=orvanta-$version-windows-x86_64.zip
setup=orvanta-$version-windows-x86_64-setup.exe
(cd "$out" && sha256sum "$zip" "$setup" >SHA256SUMS && cat SHA256SUMS)

step "The same again: the same bytes"
again=$(mktemp -d)
trap 'rm -rf "$again"' EXIT
packaging/windows-zip.sh --window "$build" "$again" >/dev/null
packaging/windows-installer.sh "$build" "$again" >/dev/null
if ! (cd "$again" && sha256sum --check --quiet "$out/SHA256SUMS"); then
  current="the zip or the installer made again differs"
  false
fi

echo "build-windows: $zip and $setup in $out after $((SECONDS - start)) s"
