#!/usr/bin/env bash
# Packs the web page as orvanta-web-<version>.zip: the folder as it is served (web-folder.sh),
# in one folder of the archive's name, ready for any static host. Every member has the date of
# the latest entry of the Debian changelog, as the Debian package's files do
# (packaging/source-date-epoch.sh; SOURCE_DATE_EPOCH when it is set), fixed modes and a sorted
# order, so the same sources give the same zip.
# Usage: packaging/web-zip.sh [WASM_BUILD_DIR] [OUT_DIR]   (defaults: build/wasm, WASM_BUILD_DIR)
# Needs zip and dpkg-parsechangelog (dpkg-dev).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build/wasm}" && pwd)
out=${2:-$build}
version=$(sed -n 's/^project(Orvanta VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")
[[ -n $version ]] || { echo "web-zip: no project version in CMakeLists.txt" >&2; exit 1; }
epoch=${SOURCE_DATE_EPOCH:-$("$root/packaging/source-date-epoch.sh")}

name=orvanta-web-$version
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$root/packaging/web-folder.sh" "$build" "$work/$name" >/dev/null

mkdir -p "$out"
zip=$(cd "$out" && pwd)/$name.zip
rm -f "$zip.part"
# zip -X leaves out the extra fields with the files' owners and access and change times; the
# times it keeps are the members' modification times, all set to the one time, in UTC. The modes
# are set here too, so the caller's umask does not reach the archive. Folders come before their
# files, each level sorted by name in the C locale.
find "$work/$name" -type d -exec chmod 755 {} +
find "$work/$name" -type f -exec chmod 644 {} +
find "$work/$name" -exec touch -h -d "@$epoch" {} +
(cd "$work" && find "$name" | LC_ALL=C sort | TZ=UTC zip -X -q -D "$zip.part" -@)
mv "$zip.part" "$zip"
echo "web-zip: $zip ($(stat -c %s "$zip") bytes)"
